# Installs the Debian 12 packages the game needs to build, run and be tested,
# unless they are all there already. Sourced by play.sh and test.sh.
DORVANTA_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
    libjpeg-dev libgtest-dev libbenchmark-dev fonts-liberation2 fontconfig xvfb xauth"

install_dependencies() {
    local missing=()
    for p in $DORVANTA_PACKAGES; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}
