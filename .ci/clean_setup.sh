#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up of a fresh Debian 12 machine, proved on one: makes a minimal
# Debian 12 root (debootstrap's minbase with sudo, git and ca-certificates
# only), copies this working tree into it as the home of an ordinary user
# with sudo, and there runs the package installation and the CMake configure
# of the three set-up scripts, in the order play.sh, test.sh, package.sh (so
# that play.sh meets a machine with nothing of the project's). A package
# missing from tools/deps.sh fails here in a few minutes.
#
#   .ci/clean_setup.sh          the set-up only (what CI runs)
#   .ci/clean_setup.sh --full   the README's commands in full, timed: in one
#       root test.sh in a first clone, then play.sh in a second; in another
#       root play.sh, then test.sh in a third clone (takes an hour or more)
#
# Needs root (for the root's mounts and chroot) and the Debian mirror. When
# either is missing it says so in one line and ends successfully: the test
# command that follows still runs. Anything that fails once the root exists
# fails the check.
#
# The minimal root is kept as a tar file in the compiler-cache folder of the
# user and made anew after a week, so that a CI machine that keeps its cache
# spends its time on the project's packages, not on debootstrap.
set -euo pipefail
cd "$(dirname "$0")/.."
full=0
[ "${1:-}" = --full ] && full=1

say() { echo "clean-machine set-up: $*"; }

if [ "$(id -u)" -ne 0 ]; then
    say "skipped, it needs root (to make and enter a Debian root)"
    exit 0
fi
mirror=http://deb.debian.org/debian
if ! command -v debootstrap >/dev/null; then
    if ! { apt-get update -q && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends debootstrap; } >/tmp/dorvanta-debootstrap-install.log 2>&1; then
        say "skipped, debootstrap could not be installed (no Debian mirror?)"
        exit 0
    fi
fi

cache=${XDG_CACHE_HOME:-$HOME/.cache}/dorvanta-ci
base=$cache/bookworm-minbase.tar
mkdir -p "$cache"
if [ ! -f "$base" ] || [ -n "$(find "$base" -mtime +6)" ]; then
    fresh=$(mktemp -d /var/tmp/dorvanta-base.XXXXXX)
    if ! debootstrap --variant=minbase --include=sudo,git,ca-certificates \
        bookworm "$fresh" "$mirror" >"$cache/debootstrap.log" 2>&1; then
        rm -rf "$fresh"
        if [ -f "$base" ]; then
            say "debootstrap failed (see $cache/debootstrap.log); using the older minimal root"
        else
            say "skipped, debootstrap could not reach $mirror (see $cache/debootstrap.log)"
            exit 0
        fi
    else
        tar -C "$fresh" -cf "$base.new" . && mv "$base.new" "$base"
        rm -rf "$fresh"
    fi
fi

roots=()
mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
    for r in "${roots[@]}"; do rm -rf --one-file-system "$r"; done
    [ -z "${snapshot:-}" ] || rm -f "$snapshot" "$snapshot.tests"
}
trap cleanup EXIT

# make_root: a fresh minimal root in $root, with an ordinary user "player"
# who may use sudo.
make_root() {
    root=$(mktemp -d /var/tmp/dorvanta-clean-root.XXXXXX)
    roots+=("$root")
    tar -C "$root" -xf "$base"
    chmod 0755 "$root"
    local m
    for m in proc dev dev/pts; do
        case $m in
        proc) mount -t proc proc "$root/proc" ;;
        dev/pts) mount -t devpts devpts "$root/dev/pts" ;;
        *) mount --bind "/$m" "$root/$m" ;;
        esac && mounted+=("$root/$m")
    done
    # Downloaded packages are kept between runs beside the minimal root: a
    # package is still installed afresh, only not fetched again.
    mkdir -p "$cache/apt-archives/partial"
    mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives" &&
        mounted+=("$root/var/cache/apt/archives")
    cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    chroot "$root" useradd --create-home --shell /bin/bash player
    echo 'player ALL=(ALL) NOPASSWD:ALL' >"$root/etc/sudoers.d/player"
    chmod 0440 "$root/etc/sudoers.d/player"
}

# The working tree as it is now, so that every clone holds the same files
# however long the run takes.
snapshot=$(mktemp /var/tmp/dorvanta-tree.XXXXXX)
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf "$snapshot"

# add_clone NAME: a copy of that working tree in the player's home.
add_clone() {
    tar -C "$root/home/player" --one-top-level="$1" -xf "$snapshot"
    chroot "$root" chown -R player:player "/home/player/$1"
}

# run CLONE SCRIPT: runs tools/SCRIPT in the clone as the player, with a
# log in the root; fails the check when the script fails.
run() {
    local setup_only=$((1 - full)) began=$SECONDS
    local log=$root/$1-$2.log
    if ! chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 DORVANTA_SETUP_ONLY=$setup_only \
        bash -c "cd /home/player/$1 && bash tools/$2" >"$log" 2>&1; then
        tail -n 40 "$log"
        say "FAILED: tools/$2 in $1 did not run through on a minimal Debian 12"
        exit 1
    fi
    tail -n 1 "$log"
    say "tools/$2 in $1 took $((SECONDS - began)) s"
}

start=$SECONDS
if [ "$full" = 0 ]; then
    # play.sh first, so that it meets a machine with nothing of the project's.
    make_root
    add_clone dorvanta
    for script in play.sh test.sh package.sh; do run dorvanta "$script"; done
    say "ok: play.sh, test.sh and package.sh set up on a minimal Debian 12 in $((SECONDS - start)) s"
    exit 0
fi

make_root
add_clone first
add_clone second
run first test.sh
# The tests left nothing in the player's home but the compiler cache.
left=$(cd "$root/home/player" && find .config .local .cache .cmake -mindepth 1 -maxdepth 1 \
    ! -path .cache/ccache 2>/dev/null || true)
[ -z "$left" ] || { say "FAILED: the test command left in the home: $left"; exit 1; }
run second play.sh
first_tests=$root/home/player/first/build-test/tests-run
cp "$first_tests" "$snapshot.tests"
make_root
add_clone third
run third play.sh
run third test.sh
diff "$snapshot.tests" "$root/home/player/third/build-test/tests-run" ||
    { say "FAILED: the two test runs ran different tests"; exit 1; }
rm -f "$snapshot.tests"
say "ok: the README's commands ran in full in both orders in $((SECONDS - start)) s"
