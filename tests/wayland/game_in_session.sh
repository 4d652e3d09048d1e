#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game as a player's Wayland session starts it, under the Weston
# of under_weston.sh: WAYLAND_DISPLAY and a Wayland session type, no
# platform named, with a fresh home. Weston's scene graph then tells on which
# platform the game's window came up:
#   wayland  no DISPLAY: the game's own top-level window on the compositor,
#            782 pixels wide as designed;
#   x11      DISPLAY names Weston's Xwayland: the window comes up through
#            Xwayland, and the game has no Wayland window of its own.
#
#   under_weston.sh [--xwayland] game_in_session.sh <executable> wayland|x11
set -euo pipefail
game=$(realpath "$1")
expected=$2
caption="  Mastermind Dorvanta 2.1"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
command -v weston-debug >/dev/null || fail "weston-debug is missing (Debian package weston)"

# shellcheck source=tests/support/work_folder.sh
. "$(dirname "$0")/../support/work_folder.sh"

(
    cd "$work/home"
    exec env -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_SESSION_TYPE=wayland "$game"
) >"$work/game.log" 2>&1 &
work_pid=$!

# The scene graph names every window: the game's Wayland window by its
# role, the game's process and its application id; a window that comes
# through Xwayland by its caption only.
found=""
for _ in $(seq 1 300); do
    kill -0 "$work_pid" 2>/dev/null || { cat "$work/game.log"; fail "the game ended at start"; }
    weston-debug scene-graph >"$work/scene" 2>/dev/null || true
    if grep -qF "top-level window '$caption'" "$work/scene"; then
        found=yes
        break
    fi
    sleep 0.1
done
[ -n "$found" ] || { cat "$work/scene" "$work/game.log"; fail "no window of the game in 30 s"; }

view=$(grep -F -A 2 "top-level window '$caption'" "$work/scene")
own="role xdg_toplevel, PID $work_pid, .*top-level window '$caption' of example.dorvanta.Dorvanta"
case $expected in
wayland)
    echo "$view" | grep -q "$own" || { echo "$view"; fail "the window is not the game's own on Wayland"; }
    # The part of the window the game draws, without the decorations Qt
    # draws around it: opaque, and as wide as the design's client area.
    opaque=$(echo "$view" | sed -n 's/.*\[opaque: (\([0-9-]*\), [0-9-]*) -> (\([0-9-]*\), .*/\1 \2/p')
    read -r left right <<<"$opaque"
    [ $((right - left)) -eq 782 ] || { echo "$view"; fail "the window is $((right - left)) pixels wide, not 782"; }
    ;;
x11)
    if echo "$view" | grep -q "$own"; then
        echo "$view"
        fail "the game came up on Wayland although Xwayland is there"
    fi
    ;;
*)
    fail "unknown platform $expected"
    ;;
esac
echo "the game's window came up on $expected"
