# Shared by the editor's end-to-end scripts (sourced, with $scratch set): failing with a picture
# of the screen, polling instead of sleeping, and a display of their own.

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

# Ends the editor ($editor, once the script has started it) and the display, however the script ends.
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
