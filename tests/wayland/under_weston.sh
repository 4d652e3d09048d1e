#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under a Wayland compositor of its own: Weston with its
# headless backend and a screen of 1024 x 768, in a runtime folder of mode
# 0700 that nobody else uses (as root too). The command finds the
# compositor's socket by its full path in WAYLAND_DISPLAY, and with
# --xwayland Weston's X server in DISPLAY. Skips (77) with a message where
# Weston, or with --xwayland Xwayland, is not installed or cannot start;
# otherwise ends with the command's status. Weston's debugging protocol is
# on: weston-debug shows its scene graph, weston-screenshooter takes
# pictures of its screen.
#
#   under_weston.sh [--xwayland] COMMAND...
#
# With DORVANTA_WAYLAND_SCREENSHOTS set to a folder, the window tests under
# Wayland put a picture of every window they show there.
set -euo pipefail

xwayland=()
if [ "${1:-}" = --xwayland ]; then
    xwayland=(--xwayland)
    shift
fi
[ $# -gt 0 ] || { echo "usage: under_weston.sh [--xwayland] COMMAND..." >&2; exit 2; }

skip() {
    echo "SKIPPED: $*"
    exit 77
}
command -v weston >/dev/null ||
    skip "Weston is not installed (Debian package weston): the game is not tried under Wayland"
if [ ${#xwayland[@]} -gt 0 ] && ! command -v Xwayland >/dev/null; then
    skip "Xwayland is not installed (Debian package xwayland)"
fi

# shellcheck source=tests/support/work_folder.sh
. "$(dirname "$0")/../support/work_folder.sh"
runtime=$work/runtime

if [ -n "${DORVANTA_WAYLAND_SCREENSHOTS:-}" ]; then mkdir -p "$DORVANTA_WAYLAND_SCREENSHOTS"; fi
socket=dorvanta-weston
# Weston reads no weston.ini and no home but its own.
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_RUNTIME_DIR="$runtime" \
    XDG_CONFIG_HOME="$work/home/.config" \
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --no-config --idle-time=0 --socket="$socket" --debug "${xwayland[@]}" \
    >"$work/weston.log" 2>&1 &
work_pid=$!

display=""
for _ in $(seq 1 300); do
    if ! kill -0 "$work_pid" 2>/dev/null; then
        work_pid=""
        cat "$work/weston.log"
        skip "Weston could not start (its log is above)"
    fi
    if [ -S "$runtime/$socket" ]; then
        [ ${#xwayland[@]} -eq 0 ] && break
        display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
        [ -n "$display" ] && break
    fi
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$work/weston.log"; skip "Weston made no socket in 30 s"; }
if [ ${#xwayland[@]} -gt 0 ] && [ -z "$display" ]; then
    cat "$work/weston.log"
    skip "Weston started no X server in 30 s"
fi

status=0
if [ -n "$display" ]; then
    WAYLAND_DISPLAY=$runtime/$socket DISPLAY=$display "$@" || status=$?
else
    env -u DISPLAY WAYLAND_DISPLAY="$runtime/$socket" "$@" || status=$?
fi
if ! kill -0 "$work_pid" 2>/dev/null; then
    work_pid=""
    cat "$work/weston.log"
    echo "FAILED: Weston ended while the command ran (its log is above)" >&2
    exit 1
fi
exit "$status"
