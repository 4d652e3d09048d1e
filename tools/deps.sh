# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034
# The Debian 12 packages of the game, the routine that installs those that
# are missing, and the compiler cache. Sourced by play.sh, test.sh and
# package.sh.

# Building and playing. Qt's platform plugins for X11 (on a Wayland desktop
# through its Xwayland) and the offscreen platform come with qt6-base-dev's
# libraries; the window is designed in Liberation Sans; Qt's own texts
# (standard buttons, file dialogs) follow the desktop's language with Qt's
# translations. The statistics window draws its charts with Qt Charts,
# whose CMake files need Qt OpenGL's, which Debian 12's qt6-charts-dev
# does not bring along.
DORVANTA_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config ccache qt6-base-dev
    libjpeg-dev fonts-liberation2 fontconfig qt6-translations-l10n
    qt6-charts-dev libqt6opengl6-dev)
# Testing, on top: the test framework, the benchmark library and the X
# damage events of the benchmarks the test command builds, the validators
# of the menu entry and the AppStream data, the PDF tools that read
# printouts back, strace, which kills the game's writes at every system
# call, and for the game under Wayland a compositor (Weston, with its
# Xwayland) and Qt's Wayland platform; for the game read by a screen
# reader's client, a virtual X server with its key sender, a session bus,
# AT-SPI's accessibility bus and its Python client.
DORVANTA_TEST_PACKAGES=(libgtest-dev libbenchmark-dev libxcb-damage0-dev desktop-file-utils
    appstream poppler-utils strace weston xwayland qt6-wayland
    xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi)
# Running the benchmarks, on top: the virtual X server they draw on, the
# instruction counter and the system-call counter.
DORVANTA_BENCH_PACKAGES=(xvfb valgrind strace)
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

# Compiler cache: the user's cache (~/.cache/ccache) serves every clone of
# the repository that this user builds, with paths inside the clone taken
# relative to it so that another clone of the same sources finds the same
# objects. Other users of the computer have caches of their own.
use_compiler_cache() {
    export CCACHE_BASEDIR="$PWD"
    export CCACHE_NOHASHDIR=true
    DORVANTA_CACHE_OPTION=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}

# setup_only_done COMMAND...: with DORVANTA_SETUP_ONLY=1 (the clean-machine
# check of CI) a script stops after installing its packages and configuring
# its build folders; this checks that the commands it would run afterwards
# are there and that the window's font is installed, then ends the script.
# Without that variable it does nothing.
setup_only_done() {
    [ "${DORVANTA_SETUP_ONLY:-0}" = 1 ] || return 0
    local c
    for c in "$@"; do
        command -v "$c" >/dev/null || { echo "missing command after set-up: $c" >&2; exit 1; }
    done
    fc-list : family | grep -q "Liberation Sans" ||
        { echo "missing font after set-up: Liberation Sans" >&2; exit 1; }
    echo "set-up of $(basename "$0"): packages installed and build folders configured"
    exit 0
}
