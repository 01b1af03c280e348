#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak run of the real game: headless under Xvfb with the dummy audio driver, it plays the Demo of
# every shipped set, one set after the other, again and again through the real menus, and samples
# the game's resident memory every minute.
#   bench/soak.sh [MINUTES] [GAME_FOLDER]     defaults: 60 minutes, build/bin
# Prints one line per sample and per finished demo, then
#   soak: MINUTES min, demos N, rss start A kB end B kB
# where MINUTES is the time it played and A the sample after the first minute. At the end the game is
# closed as a window manager would close it (a sanitizer build then checks for leaks); exit 1 if it died,
# did not end cleanly, or a sanitizer reported.
set -euo pipefail
minutes=${1:-60}
game_folder=$(cd "${2:-$(dirname "$0")/../build/bin}" && pwd)
for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "soak: $tool is missing (./run.sh installs it)" >&2; exit 2; }
done
[ -x "$game_folder/Quarrgame" ] || { echo "soak: no game in $game_folder" >&2; exit 2; }
sets=("$game_folder"/levels/*.lvl)
[ -e "${sets[0]}" ] || { echo "soak: no level sets in $game_folder/levels" >&2; exit 2; }

# The game writes its settings and scores into its folder: play a copy of it.
work=$(mktemp -d)
xvfb_pid='' game_pid=''
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$game_folder/Quarrgame" "$game_folder/pictures" "$game_folder/sounds" "$game_folder/levels" "$work/"
# Windowed, so the window is the whole 640x480 screen; fastest speed.
first_set=$(basename "${sets[0]}" .lvl)
printf 'Quarrion settings\nFullScreen:0\nSound:1\nMidi:1\nLevels:%s\nspeed:3\n' "${first_set^}" |
  "$game_folder/quarrlvl" encode - "$work/setload.qrn"

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -noreset -screen 0 640x480x24 >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display <&"$display_fd" || { echo "soak: Xvfb did not start" >&2; exit 2; }
export DISPLAY=:$display

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$work/Quarrgame" >"$work/game.log" 2>&1 &
game_pid=$!

# A game that has ended stays a zombie until it is waited for, so its state is read, not just its pid.
alive() { [ -r "/proc/$game_pid/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$game_pid/status"; }
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }
press() {  # press KEY [PAUSE]: held long enough for a 100 ms menu tick to see it
  xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep "${2:-0.4}"
}
logo() { import -window root -crop 100x100+18+50 "$1" 2>/dev/null; }
at_title() {
  logo "$work/now.png" || return 1
  [ "$(compare -metric AE "$work/title.png" "$work/now.png" null: 2>&1 || true)" = 0 ]
}

for _ in $(seq 100); do xdotool search --name Quarrion >/dev/null 2>&1 && break; sleep 0.1; done
xdotool mousemove 320 240
sleep 2  # the title's first ticks
logo "$work/title.png"

start=$(date +%s)
deadline=$((start + minutes * 60))
next_sample=$((start + 60))
samples=() demos=0 set_index=0 failed=0
sample_if_due() {
  local now
  now=$(date +%s)
  while [ "$now" -ge "$next_sample" ]; do
    samples+=("$(rss)")
    echo "soak: minute $(((next_sample - start) / 60)) rss ${samples[-1]} kB"
    next_sample=$((next_sample + 60))
  done
}

while [ "$(date +%s)" -lt "$deadline" ] && alive; do
  press Return 0.6              # PLAY GAME
  press Right; press Right      # the start-level menu's Demo
  press Return 3
  until at_title; do
    alive || break 2
    [ "$(date +%s)" -lt "$deadline" ] || break 2  # time is up in the middle of a demo
    sample_if_due
    sleep 2
  done
  demos=$((demos + 1))
  echo "soak: demo $demos of $(basename "${sets[set_index]}") done"
  sample_if_due
  if [ ${#sets[@]} -gt 1 ]; then  # SETUP, LEVELS: the next set; Escape back to the title
    press Down; press Return 1.5; press Return 0.6; press Escape 1.5
    set_index=$(((set_index + 1) % ${#sets[@]}))
  fi
done

alive && sample_if_due
first=0 last=0
[ ${#samples[@]} -gt 0 ] && first=${samples[0]} last=${samples[-1]}
if alive; then
  last=$(rss)
  # Closed as a window manager would close it, so the game ends its own way and a leak check runs.
  kill -TERM "$game_pid"
  for _ in $(seq 150); do alive || break; sleep 0.1; done
  if alive; then
    echo "soak: the game did not end within 15 s of being closed" >&2
    failed=1
  elif ! wait "$game_pid"; then
    echo "soak: the game ended with an error when closed" >&2
    failed=1
  fi
else
  echo "soak: the game ended after $demos demos" >&2
  failed=1
fi
game_pid=''
if grep -qE 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer' "$work/game.log"; then
  echo "soak: sanitizer report:" >&2
  cat "$work/game.log" >&2
  failed=1
fi
echo "soak: $((($(date +%s) - start) / 60)) min, demos $demos, rss start $first kB end $last kB"
exit "$failed"
