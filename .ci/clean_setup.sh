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

root=$(mktemp -d /var/tmp/dorvanta-clean-root.XXXXXX)
mounted=()
cleanup() {
    local m
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
tar -C "$root" -xf "$base"
chmod 0755 "$root"
for m in proc dev dev/pts; do
    case $m in
    proc) mount -t proc proc "$root/proc" ;;
    dev/pts) mount -t devpts devpts "$root/dev/pts" ;;
    *) mount --bind "/$m" "$root/$m" ;;
    esac && mounted+=("$root/$m")
done
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# An ordinary user with sudo, who owns a copy of this working tree.
chroot "$root" useradd --create-home --shell /bin/bash player
echo 'player ALL=(ALL) NOPASSWD:ALL' >"$root/etc/sudoers.d/player"
chmod 0440 "$root/etc/sudoers.d/player"
git ls-files -z --cached --others --exclude-standard |
    tar --null -T - -cf - | tar -C "$root/home/player" --one-top-level=dorvanta -xf -
chroot "$root" chown -R player:player /home/player/dorvanta

as_player() {
    chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 DORVANTA_SETUP_ONLY=1 \
        bash -c "cd /home/player/dorvanta && $1"
}
start=$SECONDS
for script in play.sh test.sh package.sh; do
    if ! as_player "bash tools/$script" >"$root/setup-$script.log" 2>&1; then
        tail -n 40 "$root/setup-$script.log"
        say "FAILED: tools/$script did not set up on a minimal Debian 12"
        exit 1
    fi
    tail -n 1 "$root/setup-$script.log"
done
say "ok: play.sh, test.sh and package.sh set up on a minimal Debian 12 in $((SECONDS - start)) s"
