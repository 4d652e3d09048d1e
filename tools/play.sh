#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and playing the game need, builds it as players get
# it (in build-play/, a folder of its own) and starts it. Run it as yourself:
# it asks sudo only to install missing Debian packages.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/deps.sh
. tools/deps.sh
install_packages "${DORVANTA_BUILD_PACKAGES[@]}"
use_compiler_cache

cmake -S . -B build-play -G Ninja "${DORVANTA_CACHE_OPTION[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DDORVANTA_TESTS=OFF -DDORVANTA_BENCHMARKS=OFF
setup_only_done ninja ccache
cmake --build build-play --target Dorvanta

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo
    echo "Dorvanta is built (build-play/Dorvanta), but this session has no graphical"
    echo "display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game is not started."
    echo "Start it from a desktop session with: build-play/Dorvanta"
    echo "or here on a virtual display (Debian packages xvfb, xauth): xvfb-run -a build-play/Dorvanta"
    exit 0
fi
exec build-play/Dorvanta
