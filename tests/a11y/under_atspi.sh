#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on a virtual X server of its own with a session bus and
# AT-SPI's accessibility bus, as a desktop with a screen reader runs it, and
# reads it there with tests/a11y/read_the_game.py. The game runs with a
# fresh home in a temporary folder, so that nobody's own settings are
# touched. Skips (77) with a message where Xvfb, the session bus, AT-SPI,
# pyatspi or xdotool is missing or cannot start; otherwise ends with the
# reader's status.
#
#   under_atspi.sh GAME
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: under_atspi.sh GAME" >&2; exit 2; }
game=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIPPED: $*"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
command -v dbus-run-session >/dev/null ||
    skip "the session bus is not installed (Debian package dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    skip "AT-SPI's bus is not installed (Debian package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    skip "pyatspi is not installed (Debian package python3-pyatspi)"
command -v xdotool >/dev/null || skip "xdotool is not installed (Debian package xdotool)"

# shellcheck source=tests/support/work_folder.sh
. "$(dirname "$0")/../support/work_folder.sh"

# The X server writes the number of the display it took.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
work_pid=$!
display=""
for _ in $(seq 1 100); do
    display=$(tr -dc 0-9 <"$work/display")
    [ -n "$display" ] && break
    kill -0 "$work_pid" 2>/dev/null || { cat "$work/xvfb.log"; skip "Xvfb could not start"; }
    sleep 0.1
done
[ -n "$display" ] || skip "Xvfb took no display in 10 s"

# Inside a session bus of its own: the game, then the reader. The
# accessibility bus is started by the session bus when the game asks for
# it; Qt's bridge is told to talk to it whether or not a reader runs.
status=0
env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    DISPLAY=":$display" LANG=C.UTF-8 \
    dbus-run-session -- bash -c '
        QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
            "$1" >"$3/game.log" 2>&1 &
        game=$!
        status=0
        /usr/bin/python3 "$2/read_the_game.py" || status=$?
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        exit $status' reader "$game" "$here" "$work" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "--- the game's output:"
    cat "$work/game.log" 2>/dev/null || true
fi
exit "$status"
