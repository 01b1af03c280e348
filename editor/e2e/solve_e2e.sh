#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Find a solution" end to end: the real Quarredit on its own Xvfb display, with the real quarrlvl
# and Quarrgame beside it. A level is painted with the mouse, Ctrl+F9 finds its route, "Play the
# solution" (Alt+P) starts the game, whose replay must print "replay: finished" and exit 0; on a
# level whose exit is walled in, Cancel must end the running search at once. Screenshots of the
# progress dialog, the outcome and the replay are kept in SCRATCH_DIR/shots.
#
# usage: solve_e2e.sh GAME_DIR SCRATCH_DIR   (GAME_DIR holds Quarredit, quarrlvl, Quarrgame and their files)
set -euo pipefail
bin=$1
scratch=$2
shots=$scratch/shots

rm -rf "$scratch"
mkdir -p "$scratch/game" "$shots" "$scratch/home/config" "$scratch/home/cache" "$scratch/home/runtime" "$scratch/home/data"
chmod 700 "$scratch/home/runtime"
export XDG_CONFIG_HOME=$scratch/home/config XDG_CACHE_HOME=$scratch/home/cache
export XDG_RUNTIME_DIR=$scratch/home/runtime XDG_DATA_HOME=$scratch/home/data
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

# A game folder of its own. The game the editor starts is a wrapper that keeps the real game's
# arguments, output and exit status.
cp -r "$bin/Quarredit" "$bin/quarrlvl" "$bin/editor" "$bin/pictures" "$bin/sounds" "$bin/levels" "$scratch/game/"
cp "$bin/Quarrgame" "$scratch/game/Quarrgame.real"
cat > "$scratch/game/Quarrgame" <<'GAME'
#!/bin/sh
here=$(dirname "$0")
printf '%s\n' "$@" > "$here/replay-arguments.txt"
"$here/Quarrgame.real" "$@" > "$here/replay-output.txt" 2>&1
echo $? > "$here/replay-status.txt"
GAME
chmod +x "$scratch/game/Quarrgame"

source "$(dirname "$0")/e2e_session.sh"

start_display

"$scratch/game/Quarredit" 2>"$scratch/editor.log" &
editor=$!
wait_for 20 xdotool search --name '^Editor for Quarrion - Untitled$' || fail "no editor window"
window=$(xdotool search --name '^Editor for Quarrion - Untitled$' | head -1)
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
menu=$((HEIGHT - 478))

at() { xdotool mousemove --window "$window" "$1" $(($2 + menu)); }
click() { at "$1" "$2"; xdotool click 1; }
click_cell() { click $(($1 * 33 + 16)) $((48 + $2 * 33 + 16)); }
palette() { click $(($1 + 2 + 18)) $((1 + 4 + 18)); }
level_button() { click $((617 + 6 + 24 * (($1 - 1) % 5) + 11)) $((51 + 19 + 24 * (($1 - 1) / 5) + 11)); }
shot() { import -window root "$shots/$1.png"; echo "screenshot: $shots/$1.png"; }
dialog() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
searches() { pgrep -P "$editor" -x quarrlvl; }  # the editor's own search processes

# Level 1: Tobbin, a diamond under a stone and the exit, painted with the palette and the mouse.
palette 667; click_cell 2 2     # Tobbin
palette 205; click_cell 8 4     # diamond
palette 165; click_cell 8 3     # a stone on it: dug from the side it falls, from below it kills
palette 705; click_cell 16 10   # exit, far enough for the replay to last a few seconds

xdotool key ctrl+F9
wait_for 30 dialog 'Find a solution' || fail "no outcome of the search"
outcome=$(dialog 'Find a solution')
sleep 0.3
shot found
xdotool windowfocus --sync "$outcome"
xdotool key alt+p               # Play the solution
wait_for 20 test -s "$scratch/game/replay-arguments.txt" || fail "Play the solution started no game"
[ "$(sed -n 1p "$scratch/game/replay-arguments.txt")" = --replay ] || fail "game started without --replay"
[ "$(sed -n 3p "$scratch/game/replay-arguments.txt")" = '~.lv1' ] || fail "game not started on the test file"
wait_for 20 xdotool search --onlyvisible --class '^Quarrgame' || fail "no game window"
game_window=$(xdotool search --onlyvisible --class '^Quarrgame' | head -1)
eval "$(xdotool getwindowgeometry --shell "$game_window" | sed 's/^/GAME_/')"
game_mean() {  # how light the game window is
  import -window root -crop "${GAME_WIDTH}x${GAME_HEIGHT}+${GAME_X}+${GAME_Y}" +repage "$scratch/game-shot.png" 2>/dev/null &&
    /usr/bin/convert "$scratch/game-shot.png" -format '%[fx:mean]' info:
}
shows_intro() { [ "$(game_mean | cut -c1-3)" = 0.0 ]; }  # the black level intro has covered the editor
shows_cave() { awk "BEGIN { exit !($(game_mean) > 0.15) }" && cp "$scratch/game-shot.png" "$shots/replay.png"; }
wait_for 30 shows_intro || fail "no level intro"
wait_for 30 shows_cave && echo "screenshot: $shots/replay.png" || echo "the replay ended before a screenshot"
wait_for 60 test -s "$scratch/game/replay-status.txt" || fail "the replay never ended"
grep -qx 'replay: finished' "$scratch/game/replay-output.txt" ||
  fail "the replay did not finish: $(cat "$scratch/game/replay-output.txt")"
[ "$(cat "$scratch/game/replay-status.txt")" = 0 ] || fail "replay exit status $(cat "$scratch/game/replay-status.txt")"

# Level 2: the exit walled in with granite; the search is cancelled while it runs.
xdotool windowfocus --sync "$window"
level_button 2
palette 667; click_cell 2 2
palette 705; click_cell 12 2
palette 85
for c in "11 2" "13 2" "12 1" "12 3"; do click_cell $c; done
xdotool key ctrl+F9
wait_for 20 dialog 'Searching for a solution' || fail "no progress dialog"
progress=$(dialog 'Searching for a solution')
wait_for 10 searches || fail "no search process"
sleep 1.5                       # a few progress lines
shot progress
xdotool windowfocus --sync "$progress"
xdotool key Return              # the dialog's one button, Cancel, has the focus
wait_for 2 sh -c "! pgrep -P $editor -x quarrlvl" || fail "Cancel left the search running"
wait_for 2 sh -c "! xdotool search --onlyvisible --name '^Searching for a solution\$'" || fail "the dialog stayed open"

xdotool windowfocus --sync "$window"
xdotool key alt+x
wait_for 10 sh -c "! kill -0 $editor" || fail "Alt+X did not close the editor"
editor=
echo "PASS"
