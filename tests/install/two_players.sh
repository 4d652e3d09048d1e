#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Players with accounts of their own exchange records through one shared
# folder with the rights the installation gives it (mode 1777): each can
# update the records the other shared, neither can remove the other's files,
# and a link one of them plants cannot make the other's game write into the
# other's own files. A record another user forged is taken only when its
# game bears it out; an exchange that could not read or write the shared
# files is reported as a failure (message 12 in the window), a lock another
# user keeps makes the exchange give up, and it never holds up the start of
# the window. Needs root to act as the players; skipped otherwise.
#
#     two_players.sh EXCHANGE_HELPER WINDOW_HELPER
set -u
helper=$1
window=$2
# shellcheck source=tests/install/other_users.sh
. "$(dirname "$0")/other_users.sh"
other_users_root "$helper" helper
cp "$window" "$root/window" && chmod 755 "$root/window"
fail() { echo "FAIL: $*"; exit 1; }

# The folder of all users as the installation makes it.
install -d -m 755 "$root/allusers" "$root/allusers/Tolvex"
shared=$root/allusers/Tolvex/Dorvanta.dat
install -d -m 1777 "$shared"
one=61001
two=61002
three=61003
for uid in $one $two $three; do install -d -m 700 -o $uid -g $uid "$root/data$uid"; done

as() { # as UID COMMAND...
    local uid=$1; shift
    env -u XDG_DATA_HOME -u XDG_RUNTIME_DIR HOME="$root/data$uid" \
        setpriv --reuid="$uid" --regid="$uid" --clear-groups "$@"
}
play() { # play UID RUNS: the player's game stores records and exchanges them
    as "$1" timeout 60 "$root/helper" "$shared" "$root/data$1" "${1: -1}" "$2" >/dev/null
}
once() { # once UID: one exchange; prints "RESULT SCORE HOLDER" of game 30
    as "$1" timeout 60 "$root/helper" once "$shared" "$root/data$1"
}
game() { # game UID: the window helper, on the offscreen platform
    as "$1" env QT_QPA_PLATFORM=offscreen timeout 60 "$root/window" "$root/allusers" 2>/dev/null
}
forge() { # forge UID NAME: the player writes a forged record of game 30
    as "$1" "$root/helper" forge "$shared" "$2" || fail "could not forge $2"
}
own() { # own UID: the player's own record file and archive
    cat "$root/data$1/Dorvanta.ldt" "$root/data$1/Dorvanta.lar" | sha256sum
}
# reported UID WHAT: the player's exchange fails (the window shows message
# 12) and leaves the player's own files as they were.
reported() {
    local before out status
    before=$(own "$1")
    out=$(once "$1")
    status=$?
    [ $status -eq 1 ] || fail "$2: the exchange was not reported as failed ($status: $out)"
    [ "$(own "$1")" = "$before" ] || fail "$2: the player's own files changed"
}

play $one 3 || fail "the first player's exchanges failed"
for f in Dorvanta.ldt Dorvanta.lar; do
    [ "$(stat -c '%u %a' "$shared/$f")" = "$one 666" ] ||
        fail "$f is not the first player's with mode 666: $(stat -c '%u %a' "$shared/$f")"
done
play $two 6 || fail "the second player could not update the shared records"
as $two rm -f "$shared/Dorvanta.ldt" 2>/dev/null
[ -f "$shared/Dorvanta.ldt" ] || fail "the second player removed the first player's file"

# The first player plants a link to the second player's own record file:
# the second player's exchange cannot replace it, writes nothing through it
# and says so.
as $one rm -f "$shared/Dorvanta.ldt"
as $one ln -s "$root/data$two/Dorvanta.ldt" "$shared/Dorvanta.ldt"
reported $two "a link planted at the record file"
[ -L "$shared/Dorvanta.ldt" ] || fail "the first player's link was removed"
as $one rm -f "$shared/Dorvanta.ldt"
once $one >/dev/null || fail "the first player could not make the record file again"

# Records of game 30 the first player forged: none is taken by the second
# player, who then takes one that every rule bears out.
before=$(own $two)
for name in escape-name minute-61 difficulty row-1-of-6 code-cube-twice number-twice \
    row-cube-twice markers early-win no-win score-8612; do
    forge $one $name
    out=$(once $two) || fail "$name: the exchange failed ($out)"
    case $out in
    "exchanged "*) ;;
    *) fail "$name: $out" ;;
    esac
    [ "$(own $two)" = "$before" ] || fail "the forged record $name was taken: $out"
done
forge $one won
[ "$(once $two)" = "exchanged 7200 Eva" ] || fail "a record its game bears out was not taken"

# Exchanges that cannot read or write the shared files are failures. The
# second player holds a better game 30 to send.
as $two "$root/helper" store "$root/data$two" 30 8000 Two || fail "no record to send"
as $one chmod 000 "$shared/Dorvanta.ldt"
reported $two "a shared file of mode 000"
# The window says so with message 12.
out=$(game $two)
grep -q '^message .*nie je možné uložiť' <<<"$out" || fail "the window showed no message 12: $out"
as $one chmod 666 "$shared/Dorvanta.ldt"

for plant in fifo folder link; do
    as $one rm -f "$shared/Dorvanta.lar"
    case $plant in
    fifo) as $one mkfifo -m 666 "$shared/Dorvanta.lar" ;;
    folder) as $one mkdir -m 777 "$shared/Dorvanta.lar" ;;
    link) as $one ln -s /etc/passwd "$shared/Dorvanta.lar" ;;
    esac
    reported $two "a $plant planted at the archive"
    as $one rm -rf "$shared/Dorvanta.lar"
    once $one >/dev/null || fail "the first player could not make the archive again"
done

forge $one won
chmod 555 "$shared"
chmod 444 "$shared/Dorvanta.ldt" "$shared/Dorvanta.lar"
sums=$(cat "$shared/Dorvanta.ldt" "$shared/Dorvanta.lar" | sha256sum)
reported $two "a read-only shared folder"
[ "$(cat "$shared/Dorvanta.ldt" "$shared/Dorvanta.lar" | sha256sum)" = "$sums" ] ||
    fail "the read-only shared files changed"
chmod 1777 "$shared"
chmod 666 "$shared/Dorvanta.ldt" "$shared/Dorvanta.lar"

# A lock the first player keeps: the exchange gives up, without a failure.
hold() { # hold: the first player keeps the lock until $root/release exists
    rm -f "$root/release" "$root/held"
    as $one "$root/helper" hold "$shared" "$root/release" >"$root/held" &
    holder=$!
    for _ in $(seq 1 300); do
        grep -q held "$root/held" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "the first player could not take the lock"
}
hold
out=$(once $two)
status=$?
[ $status -eq 3 ] || fail "the exchange did not give up on a held lock ($status: $out)"
touch "$root/release"
wait $holder

# The lock kept while a third player's game starts: the window is shown at
# once with the exchange at start still waiting, and the exchange runs once
# the lock is free.
forge $one won
hold
game $three >"$root/window.out" &
third=$!
for _ in $(seq 1 300); do
    grep -q '^shown' "$root/window.out" && break
    sleep 0.1
done
shown=$(grep '^shown' "$root/window.out")
touch "$root/release"
wait $holder
wait $third || fail "the third player's game failed: $(cat "$root/window.out")"
[ "$shown" = "shown waiting" ] ||
    fail "the window was not shown while the lock was held: $(cat "$root/window.out")"
grep -qx 'record 7200 Eva' "$root/window.out" ||
    fail "the exchange did not run once the lock was free: $(cat "$root/window.out")"
if grep '^message' "$root/window.out" | grep -v 'úspešne uložené'; then
    fail "the start showed a message"
fi
echo "two players exchanged records"
