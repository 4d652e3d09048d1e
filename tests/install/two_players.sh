#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two players with accounts of their own exchange records through one shared
# folder with the rights the installation gives it (mode 1777): each can
# update the records the other shared, neither can remove the other's files,
# and a link one of them plants cannot make the other's game write into the
# other's own files. Needs root to act as two users; skipped otherwise.
#
#     two_players.sh EXCHANGE_HELPER
set -u
helper=$1
# shellcheck source=tests/install/other_users.sh
. "$(dirname "$0")/other_users.sh"
other_users_root "$helper" helper
fail() { echo "FAIL: $*"; exit 1; }

shared=$root/shared
install -d -m 1777 "$shared"
one=61001
two=61002
for uid in $one $two; do install -d -m 700 -o $uid -g $uid "$root/data$uid"; done

as() { # as UID COMMAND...
    local uid=$1; shift
    HOME=$root/data$uid setpriv --reuid=$uid --regid=$uid --clear-groups "$@"
}
play() { # play UID RUNS: the player's game stores records and exchanges them
    as "$1" timeout 60 "$root/helper" "$shared" "$root/data$1" "${1: -1}" "$2" >/dev/null
}

play $one 3 || fail "the first player's exchanges failed"
for f in Dorvanta.ldt Dorvanta.lar; do
    [ "$(stat -c '%u %a' "$shared/$f")" = "$one 666" ] ||
        fail "$f is not the first player's with mode 666: $(stat -c '%u %a' "$shared/$f")"
done
play $two 6 || fail "the second player could not update the shared records"
as $two rm -f "$shared/Dorvanta.ldt" 2>/dev/null
[ -f "$shared/Dorvanta.ldt" ] || fail "the second player removed the first player's file"

# The first player plants a link to the second player's own record file.
own=$root/data$two/Dorvanta.ldt
before=$(sha256sum < "$own")
as $one rm -f "$shared/Dorvanta.ldt"
as $one ln -s "$own" "$shared/Dorvanta.ldt"
play $two 1 2>/dev/null
[ "$(sha256sum < "$own")" = "$before" ] || fail "the second player's own records were written"
[ -L "$shared/Dorvanta.ldt" ] || fail "the first player's link was removed"
echo "two players exchanged records"
