#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests never touch the home of whoever runs them: runs a window test
# program whose tests open the common file dialogs (Qt keeps a history of
# them in the user's configuration) with HOME at an empty folder and no XDG
# folder set, and fails when anything appears in that folder.
#
#   untouched_home.sh <test program> [gtest filter]
set -euo pipefail
program=$1
filter=${2:-*}

home=$(mktemp -d)
trap 'chmod -R u+w "$home"; rm -rf "$home"' EXIT

env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    -u XDG_RUNTIME_DIR HOME="$home" QT_QPA_PLATFORM=offscreen \
    "$program" --gtest_filter="$filter" >"$home.log" 2>&1 ||
    { cat "$home.log"; rm -f "$home.log"; echo "FAILED: $program" >&2; exit 1; }
rm -f "$home.log"

left=$(cd "$home" && find . -mindepth 1 | head -n 20)
if [ -n "$left" ]; then
    echo "FAILED: the test program wrote into its user's home:" >&2
    echo "$left" >&2
    exit 1
fi
echo "untouched home: ok"
