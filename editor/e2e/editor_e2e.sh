#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Quarredit on its own Xvfb display, driven with real mouse and key events: it opens a set
# named on its command line, paints with the palette, the mouse and the element keys, takes a name
# typed into the name field without painting, saves with Ctrl+F2 and test-runs with F9. The saved
# set and the test file are decoded and checked cell by cell; a screenshot of the window is kept
# for a person to look at and its grid is compared pixel for pixel with the element pictures.
#
# With GAME_DIR (a folder holding a built Quarrgame with its pictures and sounds), F9 starts that
# real game on the level, which is looked at and given up with Escape; without it, a stand-in
# records how the editor started it.
#
# usage: editor_e2e.sh BIN_DIR SCRATCH_DIR [GAME_DIR]   (BIN_DIR holds Quarredit, quarrlvl, editor/)
set -euo pipefail
bin=$1
game_dir=${3:-}
convert=/usr/bin/convert
source "$(dirname "$0")/e2e_session.sh"
e2e_session "$2" "$bin"

# A game folder of its own, so that the test file never lands in the build's: the editor, its
# pictures, and a game that records how it was started (the editor's side of the test run).
cat > "$scratch/game/Quarrgame" <<'GAME'
#!/bin/sh
{ pwd; printf '%s\n' "$@"; } > started.txt
GAME
chmod +x "$scratch/game/Quarrgame"
if [ -n "$game_dir" ]; then
  rm "$scratch/game/Quarrgame"
  cp -r "$game_dir/Quarrgame" "$game_dir/pictures" "$game_dir/sounds" "$game_dir/levels" "$scratch/game/"
  export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
fi

make_set > "$scratch/caves.txt"
"$bin/quarrlvl" encode "$scratch/caves.txt" "$scratch/caves.lvl"

start_display

"$scratch/game/Quarredit" "$scratch/caves.lvl" 2>"$scratch/editor.log" &
editor=$!
wait_for 20 xdotool search --name '^Editor for Quarrion - caves$' || fail "no editor window"
window=$(xdotool search --name '^Editor for Quarrion - caves$' | head -1)
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
[ "$WIDTH" = 750 ] || fail "window is $WIDTH wide"
menu=$((HEIGHT - 478))  # the 750x478 client area lies below the menu bar
[ $menu -gt 10 ] && [ $menu -lt 60 ] || fail "odd menu bar height $menu"

at() { xdotool mousemove --window "$window" "$1" $(($2 + menu)); }           # client coordinates
click() { at "$1" "$2"; xdotool click 1; }
cell() { echo $(($1 * 33 + 16)) $((48 + $2 * 33 + 16)); }                  # centre of a grid cell
click_cell() { read -r cx cy < <(cell "$1" "$2"); click "$cx" "$cy"; }
palette() { click $(($1 + 2 + 18)) $((1 + 4 + 18)); }                      # a palette button by x
level_button() { click $((617 + 6 + 24 * (($1 - 1) % 5) + 11)) $((51 + 19 + 24 * (($1 - 1) / 5) + 11)); }

# Level 2: a stone painted with the mouse, a diamond and a wall with the keys, a typed name.
level_button 2
palette 165                     # stone
click_cell 4 2
click_cell 6 3
xdotool key d
click_cell 7 3
xdotool key w
xdotool key shift+h ctrl+shift+z  # modifiers that must do nothing
click $((617 + 4 + 60)) $((174 + 35 + 10))  # the name field
xdotool key End
xdotool type --delay 20 ' HSB'    # letters go into the field, not onto the grid
click_cell 8 3                    # the release paints the palette's stone here too
before=$(cksum < "$scratch/caves.lvl")
xdotool key ctrl+F2
saved() { [ "$(cksum < "$scratch/caves.lvl")" != "$before" ]; }
wait_for 10 saved || fail "Ctrl+F2 did not save"
"$bin/quarrlvl" decode "$scratch/caves.lvl" > "$scratch/saved.txt"
row() { sed -n "$(($1 + 1))p" "$scratch/saved.txt"; }     # line of the decoded set
[ "$(row 22)" = "LEVEL E2E cave 2 HSB" ] || fail "level 2 name line is '$(row 22)'"
[ "$(row $((22 + 2 + 2)) | cut -c1-10)" = "#...*....." ] || fail "level 2 row 2: $(row 26)"
[ "$(row $((22 + 2 + 3)) | cut -c1-10)" = "#.....+o*." ] || fail "level 2 row 3 (typing must not paint): $(row 27)"
cmp -s <(sed -n '3,22p' "$scratch/caves.txt") <(sed -n '3,22p' "$scratch/saved.txt") || fail "level 1 changed"

# Screenshot while level 2 is shown; its grid must show the element pictures pixel for pixel.
at 616 300                       # the window between grid and panels: the "Mouse position:" value empties
sleep 0.3
shot=/tmp/quarredit-e2e-$$.png
import -window root "$shot"
echo "screenshot: $shot"
crop_matches() {  # crop_matches CELL_X CELL_Y PICTURE
  read -r cx cy < <(cell "$1" "$2")
  local left=$((X + cx - 16)) top=$((Y + menu + cy - 16))
  $convert "$shot" -crop "32x32+$left+$top" +repage "$scratch/crop.png"
  [ "$(compare -metric AE "$scratch/crop.png" "$3" null: 2>&1)" = 0 ]
}
crop_matches 4 2 "$scratch/game/editor/04.png" || fail "stone cell differs from its picture"
crop_matches 6 3 "$scratch/game/editor/05.png" || fail "diamond cell differs from its picture"
crop_matches 1 1 "$scratch/game/editor/00.png" && fail "level 2 should hold sand at (1,1)"

# F9: the test file is written beside the editor, and the game started there with "~.lv1".
xdotool key F9
wait_for 10 test -s "$scratch/game/~.lv1" || fail "F9 wrote no test file"
"$bin/quarrlvl" decode "$scratch/game/~.lv1" > "$scratch/test-level.txt"
[ "$(wc -l < "$scratch/test-level.txt")" = 22 ] || fail "test file is not one level"
cmp -s <(sed -n '23,44p' "$scratch/saved.txt") "$scratch/test-level.txt" || fail "test file is not level 2"
if [ -z "$game_dir" ]; then
  wait_for 10 test -s "$scratch/game/started.txt" || fail "F9 started no game"
  [ "$(cat "$scratch/game/started.txt")" = "$(printf '%s\n%s' "$scratch/game" '~.lv1')" ] ||
    fail "game started as: $(cat "$scratch/game/started.txt")"
else
  wait_for 20 xdotool search --onlyvisible --class '^Quarrgame$' || fail "F9 showed no game window"
  game_window=$(xdotool search --onlyvisible --class '^Quarrgame$' | head -1)
  game_pid=$(xdotool getwindowpid "$game_window")
  tr '\0' ' ' < "/proc/$game_pid/cmdline" | grep -q -- ' ~.lv1 $' || fail "game not started with ~.lv1"
  [ "$(readlink "/proc/$game_pid/cwd")" = "$scratch/game" ] || fail "game not started in the editor's folder"
  # The level plays after its intro: the picture is taken once the window holds neither the
  # black intro nor the editor's light panels beneath it, but the cave.
  game_shot=/tmp/quarredit-e2e-game-$$.png
  eval "$(xdotool getwindowgeometry --shell "$game_window" | sed 's/^/GAME_/')"
  shows_cave() {
    import -window root -crop "${GAME_WIDTH}x${GAME_HEIGHT}+${GAME_X}+${GAME_Y}" +repage "$game_shot" 2>/dev/null &&
      [ "$($convert "$game_shot" -format '%[fx:mean>0.15]' info:)" = 1 ] &&
      [ "$($convert "$game_shot" -crop 60x60+570+100 +repage -format '%[fx:mean<0.6]' info:)" = 1 ]
  }
  wait_for 20 shows_cave || fail "the game never showed the level"
  echo "game screenshot: $game_shot"
  xdotool windowfocus --sync "$game_window"
  ends_on_escape() { xdotool key Escape; sleep 0.5; ! kill -0 "$game_pid"; }
  wait_for 30 ends_on_escape || { kill "$game_pid"; fail "Escape did not end the test run"; }
  xdotool windowfocus --sync "$window"
fi

xdotool key alt+x
wait_for 10 sh -c "! kill -0 $editor" || fail "Alt+X did not close the editor"
editor=
echo "PASS"
