# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the editor's end-to-end scripts (sourced, not run, with $scratch set or made by
# e2e_session): a scratch home and game folder for the editor, failing with a picture of the screen,
# polling instead of fixed sleeps, a set of 20 playable levels, and an Xvfb display of its own.
#
# e2e_session SCRATCH BIN: empties SCRATCH, points the user's folders into it and copies the editor
# with its pictures from BIN into SCRATCH/game.
e2e_session() {
  scratch=$1
  rm -rf "$scratch"
  mkdir -p "$scratch/game/editor" "$scratch/home/config" "$scratch/home/cache" "$scratch/home/runtime" "$scratch/home/data"
  chmod 700 "$scratch/home/runtime"
  export XDG_CONFIG_HOME=$scratch/home/config XDG_CACHE_HOME=$scratch/home/cache
  export XDG_RUNTIME_DIR=$scratch/home/runtime XDG_DATA_HOME=$scratch/home/data
  unset QT_QPA_PLATFORM
  cp "$2/Quarredit" "$scratch/game/"
  cp "$2"/editor/*.png "$scratch/game/editor/"
}

fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$scratch/failure.png" 2>/dev/null && echo "screen: $scratch/failure.png" >&2
  exit 1
}

wait_for() {  # wait_for SECONDS COMMAND... : polls until the command succeeds
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# A set of 20 playable levels: granite ring, Tobbin at (1,1), an exit at (2,1), sand elsewhere.
make_set() {
  local ring inner n y
  ring=$(printf '#%.0s' $(seq 40))
  inner="#$(printf '.%.0s' $(seq 38))#"
  for n in $(seq 20); do
    echo "LEVEL E2E cave $n"
    echo "TIME=100 COST=05 COSTADD=10 JUVCVOT=03 "
    echo "$ring"
    echo "#0E$(printf '.%.0s' $(seq 36))#"
    for y in $(seq 2 18); do echo "$inner"; done
    echo "$ring"
  done
}

# Ends the editor ($editor, once the script has started it) and the display, however the script
# ends; a script with more to end defines its own after start_display.
cleanup() {
  [ -n "${editor:-}" ] && kill "$editor" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}

# The display: Xvfb picks a free number itself and tells it on a pipe. Sets DISPLAY and xvfb (its
# process id); cleanup runs at the script's end.
start_display() {
  local fd number
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 30 -u "$fd" number || fail "Xvfb did not start"
  export DISPLAY=:$number
  editor=
  trap cleanup EXIT
}
