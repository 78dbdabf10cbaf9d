#!/bin/bash
# Runs the desktop program on a virtual X display of its own and drives it as a player would.
# Usage: real_window_test.sh window|no-display|second-copy STELVANE CLOSE_WINDOW
set -u
case_name=$1
program=$2
close_window=$3

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  exit 1
}

# Xvfb picks a free display number itself and writes it to the given descriptor.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "the virtual display did not start"
  export DISPLAY=":$(head -1 "$work/display")"
}

# Prints the game's window once it is shown, as the shell assignments WINDOW, X, Y, WIDTH and HEIGHT (a loaded
# machine may take a while to start it). A window found may be gone by the time it is asked about, as the window
# system settles; it is then looked for again.
find_window() {
  local window geometry
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Stelvane$' 2>/dev/null | head -1)
    if [ -n "$window" ] && geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) &&
      [[ "$geometry" == *WIDTH=* ]]; then
      echo "$geometry"
      return 0
    fi
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits up to 30 s for the game to end and sets `status` to its exit status. Not for a subshell: only this
# shell can wait for its child.
wait_for_exit() {
  for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && return 1
  wait "$game_pid"
  status=$?
  game_pid=""
}

# The colour of one pixel of the display, as six hex digits.
pixel_at() {
  ffmpeg -loglevel error -f x11grab -draw_mouse 0 -video_size 1x1 -i "$DISPLAY+$1,$2" -frames:v 1 -f rawvideo -pix_fmt rgb24 - |
    od -An -tx1 | tr -d ' \n'
}

start_game() {
  "$program" --data-dir "$work/player" --log info >"$work/game.log" 2>&1 &
  game_pid=$!
}

# The game opens, draws, takes a click, keeps running, and a close of its window ends it with status 0.
run_window() {
  start_display
  start_game
  geometry=$(find_window) || fail "no window of the game appeared"
  eval "$geometry"
  window=$WINDOW
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1 || fail "xdotool could not click"
  sleep 1
  kill -0 "$game_pid" 2>/dev/null || fail "the game stopped after a click"
  # The game has drawn its first screen; a window left black or white would show nothing drawn.
  colour=$(pixel_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))
  [ -n "$colour" ] && [ "$colour" != "000000" ] && [ "$colour" != "ffffff" ] ||
    fail "the window's centre is #$colour: nothing was drawn there"
  "$close_window" "$window" || fail "could not ask the window to close"
  wait_for_exit || fail "the game did not end after its window was closed"
  [ "$status" = 0 ] || fail "the game ended with status $status after its window was closed"
  [ -s "$work/player/data/preferences.db" ] || fail "the game saved nothing in its data folder on the way out"
}

# With no display at all, the program says so and fails rather than run blind.
run_no_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --data-dir "$work/player" >"$work/game.log" 2>&1
  status=$?
  [ "$status" != 0 ] || fail "the program exited with 0 with no display"
  grep -qi "display" "$work/game.log" || fail "the program did not say that there is no display"
}

# A second copy on the same saves refuses to start and leaves the first one running.
run_second_copy() {
  start_display
  start_game
  geometry=$(find_window) || fail "no window of the game appeared"
  eval "$geometry"
  window=$WINDOW
  "$program" --data-dir "$work/player" >"$work/second.log" 2>&1
  status=$?
  [ "$status" != 0 ] || fail "a second copy on the same saves started"
  grep -q "another copy" "$work/second.log" || fail "the second copy did not say why it refused"
  kill -0 "$game_pid" 2>/dev/null || fail "the first copy stopped"
  "$close_window" "$window" || fail "could not ask the window to close"
  wait_for_exit || fail "the first copy did not end after its window was closed"
  [ "$status" = 0 ] || fail "the first copy ended with status $status"
}

case "$case_name" in
  window) run_window ;;
  no-display) run_no_display ;;
  second-copy) run_second_copy ;;
  *) fail "unknown case $case_name" ;;
esac
echo "PASS: $case_name"
