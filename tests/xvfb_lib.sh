# Shell helpers for the tests that run a program in a real window under Xvfb.
# Source it after setting `work` (a scratch folder the caller removes).

# xvfb_start GEOMETRY: starts Xvfb on a display it chooses itself, waits until it
# answers and exports DISPLAY; the server is stopped when the shell exits. The
# server's own messages are kept in $work/xvfb.log and shown when something fails.
xvfb_start() {
  # -noreset: the server must not reset when the readiness probe disconnects as its last
  # client, or the program connecting right after it may find no server.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 300); do
    [ -n "$(head -n 1 "$work/display" 2>/dev/null)" ] && break
    kill -0 $xvfb_pid 2>/dev/null || xvfb_fail "Xvfb ended before it chose a display"
    sleep 0.1
  done
  local number
  number=$(head -n 1 "$work/display")
  [ -n "$number" ] || xvfb_fail "Xvfb did not start"
  export DISPLAY=:$number
  # Programs are started only once the server takes connections.
  for _ in $(seq 300); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    kill -0 $xvfb_pid 2>/dev/null || xvfb_fail "Xvfb ended"
    sleep 0.1
  done
  xdotool getdisplaygeometry >/dev/null 2>&1 || xvfb_fail "Xvfb on $DISPLAY takes no connections"
  # The window must come up on this server and nowhere else.
  export SDL_VIDEODRIVER=x11
  unset WAYLAND_DISPLAY
}

# xvfb_fail MESSAGE: reports, shows the server's messages and ends the test.
xvfb_fail() {
  echo "$1"
  [ -s "$work/xvfb.log" ] && { echo "--- Xvfb:"; cat "$work/xvfb.log"; }
  exit 1
}

# xvfb_window NAME PID: waits for a window whose name contains NAME and sets `win`;
# a program that ends first fails the test at once with its status.
xvfb_window() {
  win=""
  for _ in $(seq 300); do
    win=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$win" ] && return 0
    if ! kill -0 "$2" 2>/dev/null; then
      wait "$2"
      xvfb_fail "the program ended with status $? before its window came up"
    fi
    sleep 0.1
  done
  kill "$2"
  xvfb_fail "no window"
}

# xvfb_escape_ends PID: Escape into `win` must end the program with status 0.
xvfb_escape_ends() {
  xdotool windowfocus --sync "$win" key Escape
  for _ in $(seq 300); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then kill "$1"; xvfb_fail "still running after Escape"; fi
  wait "$1"
  local status=$?
  [ $status -eq 0 ] || xvfb_fail "status $status"
}
