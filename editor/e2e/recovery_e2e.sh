#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The recovery copy with the real Quarredit on its own Xvfb display under a window manager, from a
# folder whose name is not valid UTF-8: the window is centred with its frame and shows its pictures; an edit (cells, a name, a number) reaches the recovery copy;
# the editor is killed with SIGKILL; the next start asks once, Yes brings the edit back under the
# set's old name and path (checked by saving it with Ctrl+F2), and after another kill No removes
# the copy.
#
# usage: recovery_e2e.sh BIN_DIR SCRATCH_DIR   (BIN_DIR holds Quarredit, quarrlvl, editor/)
set -euo pipefail
bin=$1
source "$(dirname "$0")/e2e_session.sh"
e2e_session "$2" "$bin"
copy=$scratch/home/data/quarrion/Quarredit.recovery
# The editor lies in a folder whose name is not valid UTF-8: it must find its pictures all the same.
game=$scratch/caves$'\xff\xfe'
mv "$scratch/game" "$game"

make_set > "$scratch/caves.txt"
"$bin/quarrlvl" encode "$scratch/caves.txt" "$scratch/caves.lvl"

start_display
openbox >/dev/null 2>&1 &
wm=$!
editor=
cleanup() {
  [ -n "$editor" ] && kill -9 "$editor" 2>/dev/null || true
  kill "$wm" "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 20 wm_running || fail "no window manager"

window=
start_editor() {  # start_editor TITLE [ARGS...]: starts it and waits for a window of that title
  local title=$1; shift
  "$game/Quarredit" "$@" 2>>"$scratch/editor.log" &
  editor=$!
  wait_for 20 xdotool search --onlyvisible --name "^$title\$" || fail "no window '$title'"
  window=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
}
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; menu=$((HEIGHT - 478)); }
click() { geometry; xdotool mousemove --window "$window" "$1" $(($2 + menu)) click 1; }
click_cell() { click $(($1 * 33 + 16)) $((48 + $2 * 33 + 16)); }
level_button() { click $((617 + 6 + 24 * (($1 - 1) % 5) + 11)) $((51 + 19 + 24 * (($1 - 1) / 5) + 11)); }
kill_editor() { kill -9 "$editor"; wait "$editor" 2>/dev/null || true; editor=; }
plain_copy() { "$bin/quarrlvl" decode "$copy"; }
# The question a start asks about a recovery copy, answered with the key given.
answer_question() {
  wait_for 20 xdotool search --onlyvisible --name '^Question$' || fail "no question about the recovery copy"
  local box
  box=$(xdotool search --onlyvisible --name '^Question$' | head -1)
  xdotool windowfocus --sync "$box"
  xdotool key "$1"
  wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Question\$'" || fail "the question stayed open"
}

start_editor 'Editor for Quarrion - caves' "$scratch/caves.lvl"
xdotool windowfocus --sync "$window"

# Centred with its frame, once the window manager has framed it: the extents come from it.
# (xdotool's position of a framed window counts the frame twice: xwininfo's is the client's own.)
frame_offset() {
  geometry
  local left right top bottom
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  frame="$((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top))"
  off_x=$((X - left + (WIDTH + left + right) / 2 - 512)) off_y=$((Y - top + (HEIGHT + top + bottom) / 2 - 384))
}
centred() { frame_offset; [ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 1 ]; }
wait_for 5 centred || fail "frame $frame is not centred (off by $off_x, $off_y)"

! grep -q 'missing' "$scratch/editor.log" || fail "the editor missed its pictures: $(cat "$scratch/editor.log")"

# An edit of cells, a name and a number on level 2; the start itself wrote no copy.
[ ! -e "$copy" ] || fail "a start with nothing changed wrote a recovery copy"
level_button 2
click 185 23                  # the palette's stone
click_cell 4 2
click $((617 + 4 + 60)) $((174 + 35 + 10))   # the name field
xdotool key End
xdotool type --delay 20 ' kept'
click $((617 + 76 + 20)) $((174 + 130 + 10))  # the time field
xdotool key ctrl+a
xdotool type --delay 20 '135'
xdotool key Tab
holds_edit() { plain_copy | grep -qx 'LEVEL E2E cave 2 kept' && plain_copy | grep -q '^TIME=135 '; }
wait_for 10 holds_edit || fail "the recovery copy never held the edit: $(plain_copy 2>&1 | head -3)"
kill_editor

# Yes: the edit comes back under the set's name and path, and Ctrl+F2 saves it there.
"$game/Quarredit" 2>>"$scratch/editor.log" &
editor=$!
answer_question y
wait_for 10 xdotool search --onlyvisible --name '^Editor for Quarrion - caves$' || fail "the copy was not restored as caves"
window=$(xdotool search --onlyvisible --name '^Editor for Quarrion - caves$' | head -1)
xdotool windowfocus --sync "$window"
active() { [ "$(xdotool getactivewindow)" = "$window" ]; }
wait_for 10 active || fail "the restored editor never became active"
before=$(cksum < "$scratch/caves.lvl")
# The window takes events a moment after the question has gone: the pointer is moved over a cell
# until the status line's "Mouse position:" value changes; then a click on a border cell, which
# paints nothing, gives the grid the keys again.
status_line() {  # the status line's picture, as text
  local sx sy
  sx=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  sy=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  import -window root -crop "615x21+$((sx + 1))+$((sy + menu + 454))" +repage ppm:- 2>/dev/null | cksum
}
geometry
quiet=$(status_line)
responds() { xdotool mousemove --window "$window" $((3 * 33 + 16)) $((menu + 48 + 10 * 33 + 16)); [ "$(status_line)" != "$quiet" ]; }
wait_for 10 responds || fail "the restored editor does not follow the pointer"
click_cell 0 10
xdotool key ctrl+F2
saved() { [ "$(cksum < "$scratch/caves.lvl")" != "$before" ]; }
wait_for 10 saved || fail "Ctrl+F2 did not save the restored set"
"$bin/quarrlvl" decode "$scratch/caves.lvl" > "$scratch/saved.txt"
row() { sed -n "$(($1 + 1))p" "$scratch/saved.txt"; }
[ "$(row 22)" = "LEVEL E2E cave 2 kept" ] || fail "level 2 name line is '$(row 22)'"
[ "$(row 23)" = "TIME=135 COST=05 COSTADD=10 JUVCVOT=03 " ] || fail "level 2 numbers are '$(row 23)'"
[ "$(row 26 | cut -c1-8)" = "#...*..." ] || fail "level 2 row 2 is '$(row 26)'"

# No: after another edit and kill, the copy is removed and a new document shown.
click_cell 6 6                # a hole: the palette starts at hole in every session
holds_second_edit() { [ "$(plain_copy | sed -n 37p | cut -c7)" = " " ]; }  # level 2, row 6, x = 6
wait_for 10 holds_second_edit || fail "the second edit never reached the copy"
kill_editor
"$game/Quarredit" 2>>"$scratch/editor.log" &
editor=$!
answer_question n
wait_for 5 test ! -e "$copy" || fail "No left the recovery copy"
wait_for 10 xdotool search --onlyvisible --name '^Editor for Quarrion - Untitled$' || fail "No did not leave a new document"
kill -TERM "$editor"
wait "$editor" 2>/dev/null || true
editor=
echo "PASS"
