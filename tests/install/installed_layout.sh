#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game: installs the build into a staging folder as the Debian
# package lays it out (prefix /usr), checks the layout and its metadata, and
# starts the installed launcher from an unrelated folder as an ordinary user
# with a fresh home, on the offscreen platform. The game must find its
# program folder there: its first start seeds the player's archive from the
# installed Dorvanta.zar.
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

# Start the game as a player would: through the launcher, from a folder of
# the player's own that even holds a file named like the executable, with a
# fresh home, and with a program folder the player cannot write. Root runs
# it as nobody, since root could write the program folder anyway.
chmod -R a-w "$programs"
home=$work/home
elsewhere=$work/elsewhere
runtime=$work/runtime
mkdir -p "$home" "$elsewhere" "$runtime"
touch "$elsewhere/Dorvanta"
chmod 0700 "$runtime"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$home" "$elsewhere" "$runtime"
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
(
    cd "$elsewhere"
    exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u DISPLAY -u WAYLAND_DISPLAY \
        HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
        "${as_player[@]}" "$launcher"
) >"$work/game.log" 2>&1 &
game=$!

seeded=$home/.local/share/Tolvex/Dorvanta.dat/Dorvanta.lar
for _ in $(seq 1 300); do
    [ -f "$seeded" ] && break
    if ! kill -0 "$game" 2>/dev/null; then
        cat "$work/game.log"
        fail "the game ended before it seeded the player's archive"
    fi
    sleep 0.1
done
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=""

[ -f "$seeded" ] || { cat "$work/game.log"; fail "no archive in the player's data folder"; }
cmp -s "$seeded" "$programs/Dorvanta.zar" ||
    fail "the player's archive is not the installed Dorvanta.zar"
[ "$(ls -A "$elsewhere")" = Dorvanta ] || fail "the game wrote into the folder it was started from"
echo "installed layout: ok"
