# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the game or a server of their own: $work,
# a temporary folder that holds a runtime folder of mode 0700 ("runtime")
# and an empty home ("home"). At exit the process whose id $work_pid holds,
# when it holds one, is ended and waited for, and the folder removed.
work=$(mktemp -d)
work_pid=""
end_work() {
    if [ -n "$work_pid" ]; then
        kill "$work_pid" 2>/dev/null || true
        wait "$work_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap end_work EXIT
mkdir -m 0700 "$work/runtime"
mkdir "$work/home"
