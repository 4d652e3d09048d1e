#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game: installs the build into a staging folder as the Debian
# package lays it out (prefix /usr), checks the layout and its metadata, and
# starts the installed launcher from an unrelated folder with a fresh home,
# on the offscreen platform: once by whoever runs the test with a program
# folder they can write, which must stay as installed, and once by an
# ordinary user who cannot write it. The game must find its program folder
# each time: its first start seeds the player's archive from the installed
# Dorvanta.zar.
#
#   installed_layout.sh <build folder> <source folder> <version> [cmake]
set -euo pipefail
build=$1
source=$2
version=$3
cmake=${4:-cmake}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

work=$(mktemp -d)
game=""
cleanup() {
    if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
chmod 0755 "$work"

stage=$work/stage
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install"; }

programs=$stage/usr/lib/games/dorvanta
launcher=$stage/usr/games/dorvanta

# The program folder holds the executable and everything of programfolder/.
[ -x "$programs/Dorvanta" ] || fail "no executable in $programs"
[ -x "$launcher" ] || fail "no launcher $launcher"
(cd "$source/programfolder" && find . -type f ! -name .keep) | while read -r f; do
    cmp -s "$source/programfolder/$f" "$programs/$f" || fail "programfolder/$f not installed"
done
[ ! -e "$programs/.keep" ] || fail "the placeholder .keep is installed"
# Beside them the PDF documents the build typesets.
for pdf in Quick_EN Quick_SK Mastermind_structure_EN Mastermind_struktura_SK; do
    [ "$(head -c 5 "$programs/$pdf.pdf" 2>/dev/null)" = "%PDF-" ] || fail "$pdf.pdf not installed"
done

# Menu entry, AppStream data, icons, manual page, documents.
desktop=$stage/usr/share/applications/example.dorvanta.Dorvanta.desktop
metainfo=$stage/usr/share/metainfo/example.dorvanta.Dorvanta.metainfo.xml
for f in "$desktop" "$metainfo" "$stage/usr/share/man/man6/dorvanta.6.gz" \
    "$stage/usr/share/doc/dorvanta/copyright" "$stage/usr/share/doc/dorvanta/changelog.gz"; do
    [ -f "$f" ] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$stage/usr/share/icons/hicolor/${size}x${size}/apps/dorvanta.png
    [ -f "$icon" ] || fail "missing $icon"
done
grep -qx 'Exec=dorvanta' "$desktop" || fail "the menu entry does not start the launcher"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate is not installed: menu entry not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
    echo "appstreamcli is not installed: AppStream data not validated"
fi

# The package's version is the project's in every place that names it.
zcat "$stage/usr/share/doc/dorvanta/changelog.gz" | head -n 1 | grep -qF "dorvanta ($version)" ||
    fail "the changelog's newest entry is not version $version"
grep -qF "<release version=\"$version\"" "$metainfo" ||
    fail "the AppStream data's releases do not name version $version"

# The folder shared by all users: open to every user, with the sticky bit.
shared=$stage/var/games/Tolvex/Dorvanta.dat
[ "$(stat -c %a "$stage/var/games/Tolvex")" = 755 ] || fail "Tolvex is not 0755"
[ "$(stat -c %a "$shared")" = 1777 ] || fail "the shared folder is not 1777"
[ "$(stat -c %a "$shared/Data")" = 1777 ] || fail "the shared Data folder is not 1777"

# What the program folder holds, to the byte, with every mode and owner and
# the folders' times, which any file made or removed there would change.
program_folder_state() {
    (
        cd "$programs"
        find . -printf '%y %m %u %g %s %p\n' | sort
        find . -type d -printf '%T@ %p\n' | sort
        find . -type f -exec sha256sum {} + | sort
    )
}

# Starts the installed launcher as a player would: from a folder of the
# player's own that even holds a file named like the executable, with a
# fresh home. Waits until the first start has seeded the player's archive,
# ends the game and checks that the archive is the installed Dorvanta.zar and
# that the game wrote nothing into the folder it was started from.
#   start_game <name> [command that runs the launcher as another user...]
start_game() {
    local name=$1
    shift
    local home=$work/$name/home elsewhere=$work/$name/elsewhere runtime=$work/$name/runtime
    mkdir -p "$home" "$elsewhere" "$runtime"
    touch "$elsewhere/Dorvanta"
    chmod 0700 "$runtime"
    if [ $# -gt 0 ]; then chown -R nobody "$home" "$elsewhere" "$runtime"; fi
    (
        cd "$elsewhere"
        exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u DISPLAY -u WAYLAND_DISPLAY \
            HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
            "${private_shared[@]}" "$@" "$launcher"
    ) >"$work/$name.log" 2>&1 &
    game=$!

    local seeded=$home/.local/share/Tolvex/Dorvanta.dat/Dorvanta.lar
    for _ in $(seq 1 300); do
        [ -f "$seeded" ] && break
        if ! kill -0 "$game" 2>/dev/null; then
            cat "$work/$name.log"
            fail "$name: the game ended before it seeded the player's archive"
        fi
        sleep 0.1
    done
    # The launcher's shell has become the game (exec), so this ends the game.
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=""

    [ -f "$seeded" ] || { cat "$work/$name.log"; fail "$name: no archive in the player's data folder"; }
    cmp -s "$seeded" "$programs/Dorvanta.zar" ||
        fail "$name: the player's archive is not the installed Dorvanta.zar"
    [ "$(ls -A "$elsewhere")" = Dorvanta ] ||
        fail "$name: the game wrote into the folder it was started from"
}

# Run as root, the game would set up the machine's own shared folder when
# /var/games exists: the starts then see the staged one in its place, in a
# mount namespace of their own.
private_shared=()
if [ "$(id -u)" -eq 0 ] && [ -d /var/games ]; then
    if unshare --mount true 2>/dev/null; then
        private_shared=(unshare --mount --propagation private
            sh -c 'mount --bind "$0" /var/games && exec "$@"' "$stage/var/games")
    else
        echo "no mount namespace for a start as root: the starts are not run"
        echo "installed layout: ok"
        exit 0
    fi
fi

# A program folder that whoever starts the game can write (root after the
# install, or the owner of a build tree) is only read: it stays byte for
# byte as installed.
installed=$(program_folder_state)
start_game writable
[ "$(program_folder_state)" = "$installed" ] || {
    diff <(echo "$installed") <(program_folder_state) || true
    fail "the game changed its program folder"
}

# A program folder the player cannot write. Root runs the game as nobody,
# since root could write the program folder anyway.
chmod -R a-w "$programs"
if [ "$(id -u)" -eq 0 ]; then
    start_game readonly setpriv --reuid=nobody --regid=nogroup --clear-groups --
else
    start_game readonly
fi
echo "installed layout: ok"
