# Under a window manager the viewer is an ordinary window: titled, 800x600 on screens larger and
# smaller than it, holding no keyboard or pointer grab, and closed by the manager with exit code 0.
source "$(dirname "$0")/lib.sh"
GRABCHECK=$(dirname "$MOLSPIN")/tests/grabcheck
[ -x "$GRABCHECK" ] || fail "no grab helper at $GRABCHECK"

# The full-screen driver covers the screen, so a window of the screen's own size proves nothing
# there; the larger and the smaller screen show the size is the viewer's.
SCREENS="800x600x24 1920x1080x24 640x480x24"

# Waits until the manager lists the window: it has taken it over, frame and all.
waitmanaged() {
  for _ in $(seq 400); do
    wmctrl -l | grep -q ' molspin - methane$' && return 0
    sleep 0.05
  done
  fail "the manager lists no 'molspin - methane': $(wmctrl -l)"
}

runcase() {
  startx "$1"
  startwm
  startviewer
  waitwindow
  waitmanaged
  local size
  size=$(xwininfo -id "$WINDOWID" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  [ "$size" = 800x600 ] || fail "window is $size, not 800x600"
  # A managed window is reparented into the manager's frame; the full-screen one is not.
  xwininfo -id "$WINDOWID" -tree | grep -q 'Parent window id: .*(the root window)' &&
    fail "the window sits on the root window, unmanaged"
  "$GRABCHECK" 2>"$WORK/grab.err" || fail "another client cannot grab: $(cat "$WORK/grab.err")"
  key x
  # Methane's carbon at the window's centre, wherever the manager placed it: drawing.
  local x y
  read -r x y < <(xwininfo -id "$WINDOWID" |
    awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x + 400, y + 300 }')
  waitpixel "$x" "$y" iscarbon
  "$GRABCHECK" 2>"$WORK/grab.err" || fail "drawing, another client cannot grab: $(cat "$WORK/grab.err")"
  wmctrl -c molspin || fail "wmctrl found no molspin window"
  exitswithin 3000 || fail "still running after the manager closed it"
  waitviewer
  [ "$RC" = 0 ] || fail "closed by the manager: exit code $RC"
  stopx
}

passed=0
for screen in $SCREENS; do
  runcase "$screen"
  passed=$((passed + 1))
done
echo "desktop: $passed passed, 0 failed"
