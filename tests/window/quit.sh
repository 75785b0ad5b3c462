# q, Q and Esc each quit with exit code 0, also as the very first key; so does the close button,
# and both within a second when a long burst of typed commands is still queued ahead of them.
source "$(dirname "$0")/lib.sh"
startx
CLOSEWINDOW=$(dirname "$MOLSPIN")/tests/closewindow

for k in q Q Escape; do
  startviewer
  waitwindow
  key "$k"
  waitviewer
  [ "$RC" = 0 ] || fail "$k as first key: exit code $RC"
done

startviewer
waitwindow
key x 6 Tab
key Escape
waitviewer; [ "$RC" = 0 ] || fail "Escape after commands"

for state in picture frames; do
  startviewer
  waitwindow
  [ "$state" = frames ] && key x && waitpixel 400 300 iscarbon
  "$CLOSEWINDOW" "molspin" || fail "no viewer window to close"
  waitviewer
  [ "$RC" = 0 ] || fail "close button while showing $state: exit code $RC"
done
# Two thousand turns queue up two thousand frames, half a minute of drawing nobody would see.
BURST=$(printf '6 %.0s' $(seq 2000))
for ending in q Escape closebutton; do
  startviewer
  waitwindow
  key x
  waitpixel 400 300 iscarbon
  # shellcheck disable=SC2086
  if [ "$ending" = closebutton ]; then
    xdotool key --delay 0 $BURST
    "$CLOSEWINDOW" "molspin" || fail "no viewer window to close"
  else
    xdotool key --delay 0 $BURST "$ending"
  fi
  exitswithin 1000 || fail "$ending after a burst: still running a second later"
  waitviewer
  [ "$RC" = 0 ] || fail "$ending after a burst: exit code $RC"
done
echo "quit: 9 passed, 0 failed"
