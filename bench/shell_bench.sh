#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game shell's benchmarks in a desktop-like session: an Xvfb display of their own with a
# window manager (openbox; SDL waits on it where a desktop's would answer), SDL's software
# renderer (as the game runs under Xvfb), dummy audio.
#   bench/shell_bench.sh [BUILD_DIR [BENCHMARK OPTIONS...]]   (default: build, a Release build)
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
for b in frame_bench startup_bench; do
  [ -x "$build/bench/$b" ] || { echo "no $build/bench/$b: build a Release tree first" >&2; exit 2; }
done

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
wm=
trap 'kill $wm $xvfb 2>/dev/null; rm -f "$fifo"' EXIT
read -r display <"$fifo"

export DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
export SDL_AUDIODRIVER=dummy
openbox >/dev/null 2>&1 &
wm=$!
# A window mapped while the window manager is still starting may never be shown: wait for
# openbox's own window first (the display has no other).
for _ in $(seq 600); do
  xdotool search --classname . >/dev/null 2>&1 && break
  sleep 0.05
done
"$build/bench/frame_bench" "${@:2}"
"$build/bench/startup_bench" "${@:2}"
