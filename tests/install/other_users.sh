# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the tests that run programs as other users share; sourced by them.
#
# other_users_root PROGRAM NAME: skips the test (exit 77) unless it runs as
# root with setpriv; otherwise makes a temporary folder every user can reach,
# removed when the test ends, copies PROGRAM into it as NAME, and sets `root`
# to that folder. Skips as well where the folder cannot hold programs.
other_users_root() {
    if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
        echo "skipped: acting as other users needs root and setpriv"
        exit 77
    fi
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    chmod 755 "$root"
    if findmnt -no OPTIONS -T "$root" 2>/dev/null | tr ',' '\n' | grep -qx noexec; then
        echo "skipped: the temporary folder $root cannot hold programs (noexec)"
        exit 77
    fi
    cp "$1" "$root/$2" && chmod 755 "$root/$2"
}
