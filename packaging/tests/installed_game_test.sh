#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An installed copy keeps its folder untouched: its game folder is read-only to the player, so the
# game and quarrlvl must put what they write under $XDG_DATA_HOME/quarrion.
#   installed_game_test.sh PREFIX SCRATCH
# PREFIX holds an install (the packaging.install test makes it). The programs run as an ordinary
# user: as root, uid 65534 through setpriv, since root ignores permission bits.
set -euo pipefail
prefix=$(cd "$1" && pwd) scratch=$2
game="$prefix/lib/quarrion"
fail() { echo "FAIL: $*" >&2; [ -f "$scratch/game.log" ] && cat "$scratch/game.log" >&2; exit 1; }
reachable=''
trap '[ -n "$reachable" ] && rm -rf "$reachable"' EXIT

rm -rf "$scratch"
mkdir -p "$scratch/data"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # The build may lie where that user cannot go (a checkout under /root): the player gets a copy
  # of the install, its own data folder and the leak suppressions in a folder it can reach.
  reachable=$(mktemp -d /tmp/quarrion-installed.XXXXXX)
  chmod 755 "$reachable"
  cp -a "$prefix" "$reachable/prefix"
  prefix=$reachable/prefix game=$reachable/prefix/lib/quarrion scratch=$reachable/player
  mkdir -p "$scratch/data"
  chown -R 65534:65534 "$scratch"
  if [[ "${LSAN_OPTIONS:-}" == suppressions=* ]]; then
    cp "${LSAN_OPTIONS#suppressions=}" "$reachable/lsan.supp"
    chmod 644 "$reachable/lsan.supp"
    export LSAN_OPTIONS=suppressions=$reachable/lsan.supp
  fi
else
  chmod -R a-w "$game"
  trap 'chmod -R u+w "$game"' EXIT
fi
run_as_player() {
  "${as_player[@]}" env HOME="$scratch" XDG_DATA_HOME="$scratch/data" "$@"
}
run_as_player test ! -w "$game" || fail "the installed game folder is writable for the player"
before=$(cd "$game" && find . -printf '%p %s %T@\n' | sort)

# The installed quarrlvl reads the installed sets and writes where it is told.
run_as_player "$prefix/bin/quarrlvl" info "$game/levels/beginer.lvl" >/dev/null || fail "quarrlvl info"
run_as_player "$prefix/bin/quarrlvl" decode "$game/levels/beginer.lvl" >"$scratch/set.txt" || fail "quarrlvl decode"
head -n 22 "$scratch/set.txt" | run_as_player "$prefix/bin/quarrlvl" encode - "$scratch/one.lv1" || fail "quarrlvl encode"

# The installed game plays that level as a test run; Escape ends it.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -noreset -screen 0 640x480x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${player:-}" ] && kill $player 2>/dev/null || true; [ -n "${reachable:-}" ] && rm -rf "$reachable"' EXIT
read -r -t 20 display <&"$display_fd" || fail "Xvfb did not start"
export DISPLAY=:$display
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
  run_as_player "$prefix/bin/quarrion" "$scratch/one.lv1" >"$scratch/game.log" 2>&1 &
player=$!
for _ in $(seq 900); do xdotool search --name Quarrion >/dev/null 2>&1 && break; kill -0 $player 2>/dev/null || break; sleep 0.1; done
xdotool search --name Quarrion >/dev/null 2>&1 || fail "no game window"
xdotool mousemove 320 240
# The test-run wait screen comes first; Escape during play ends the run and the program.
for _ in $(seq 300); do
  kill -0 $player 2>/dev/null || break
  xdotool keydown Escape; sleep 0.1; xdotool keyup Escape; sleep 0.3
done
kill -0 $player 2>/dev/null && fail "the game did not end on Escape"
wait $player || fail "the game ended with status $?"
player=''

for file in setload.qrn scores.scs; do
  [ -s "$scratch/data/quarrion/$file" ] || fail "$file not written to the per-user folder"
done
after=$(cd "$game" && find . -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the installed folder changed: $(diff <(echo "$before") <(echo "$after"))"
echo "per-user files: $(ls "$scratch/data/quarrion" | tr '\n' ' ')"
