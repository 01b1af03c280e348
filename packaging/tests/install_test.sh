#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a desktop and a player find there.
#   install_test.sh CMAKE BUILD PREFIX UPDATE_MIME_DATABASE
set -euo pipefail
cmake=$1 build=$2 prefix=$3 update_mime=$4
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
game="$prefix/lib/quarrion"

for file in quarrlvl pictures/000.png pictures/172.png editor/11.png sounds/01.wav \
            ../../share/applications/org.quarrion.Quarrion.desktop \
            ../../share/applications/org.quarrion.Quarredit.desktop \
            ../../share/metainfo/org.quarrion.Quarrion.metainfo.xml \
            ../../share/mime/packages/quarrion-levels.xml \
            ../../share/man/man6/quarrion.6.gz ../../share/man/man6/quarredit.6.gz \
            ../../share/man/man1/quarrlvl.1.gz ../../share/doc/quarrion/copyright \
            ../../share/doc/quarrion/changelog.gz; do
  [ -e "$game/$file" ] || fail "missing $file"
done
# The data the programs read through their folder lies under share/.
for folder in pictures editor sounds levels; do
  [ "$(readlink -f "$game/$folder")" = "$(readlink -f "$prefix/share/games/quarrion/$folder")" ] ||
    fail "$folder is not the shared data folder"
done
# Installing over an install that kept its data in the game folder keeps the player's sets found there.
rm "$game/levels" && mkdir "$game/levels" && echo mine >"$game/levels/mine.lvl"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[ -L "$game/levels" ] && [ "$(cat "$prefix/share/games/quarrion/levels/mine.lvl")" = mine ] ||
  fail "a set in the old levels folder did not move to the shared one"
for size in 16 32 48 64 128 256; do
  for icon in quarrion quarredit; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "missing $icon icon at $size"
  done
done
# Every program the build made is installed with its launcher, and the launcher reaches it.
for pair in quarrion:Quarrgame quarredit:Quarredit quarrlvl:quarrlvl; do
  launcher=${pair%%:*} program=${pair##*:}
  [ -x "$build/bin/$program" ] || continue
  [ -x "$game/$program" ] || fail "$program not installed"
  [ "$(readlink -f "$prefix/bin/$launcher")" = "$(readlink -f "$game/$program")" ] || fail "$launcher does not start $program"
done
[ -x "$build/bin/Quarrgame" ] && [ -n "$(ls "$game/levels/"*.lvl 2>/dev/null)" ] || [ ! -x "$build/bin/Quarrgame" ] || fail "no level sets installed"
"$prefix/bin/quarrlvl" --help >/dev/null || fail "quarrlvl --help through its launcher"

# The MIME database built from the installed types maps both level file kinds.
"$update_mime" "$prefix/share/mime"
grep -q 'application/x-quarrion-levels:\*\.lvl' "$prefix/share/mime/globs2" || fail "*.lvl not registered"
grep -q 'application/x-quarrion-level:\*\.lv1' "$prefix/share/mime/globs2" || fail "*.lv1 not registered"
echo "installed layout is complete"
