# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034
# The Debian 12 packages of the game, the routine that installs those that
# are missing, and the compiler cache. Sourced by play.sh, test.sh and
# package.sh.

# Building and playing.
DORVANTA_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config ccache qt6-base-dev qt6-qpa-plugins
    libgl-dev libjpeg-dev fonts-liberation2 fontconfig)
# Testing, on top: the test framework and the validators of the menu entry
# and the AppStream data.
DORVANTA_TEST_PACKAGES=(libgtest-dev desktop-file-utils appstream)
# Making the Debian package, on top: the library dependency finder and the
# package checker.
DORVANTA_PACKAGE_PACKAGES=(dpkg-dev file lintian)

# install_packages PACKAGE...: installs those of the packages that are not
# installed yet. Root installs them directly; anyone else through sudo, which
# is the only thing the scripts ask sudo for.
install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing the Debian packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing and sudo is not installed: ask the administrator" >&2
            echo "to install them, or run this script as root once." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Compiler cache: every clone of the repository on this computer shares the
# user's cache (~/.cache/ccache), with paths inside the clone taken relative
# to it so that another clone of the same sources finds the same objects.
use_compiler_cache() {
    export CCACHE_BASEDIR="$PWD"
    export CCACHE_NOHASHDIR=true
    DORVANTA_CACHE_OPTION=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}
