#!/bin/bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
install_dependencies
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVANTA_TESTS=OFF
cmake --build build --target Dorvanta
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Dorvanta is built (build/Dorvanta), but this session has no graphical display"
    echo "(neither DISPLAY nor WAYLAND_DISPLAY is set), so the game cannot open its window."
    echo "Start it from a desktop session, or on a virtual display: xvfb-run -a build/Dorvanta"
    exit 1
fi
exec build/Dorvanta
