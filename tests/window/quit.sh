# q, Q and Esc each quit with exit code 0, also as the very first key; so does the close button.
source "$(dirname "$0")/lib.sh"
startx
CLOSEWINDOW=$(dirname "$MOLSPIN")/tests/closewindow

for k in q Q Escape; do
  startviewer
  sleep 0.5
  key "$k"
  waitviewer
  [ "$RC" = 0 ] || fail "$k as first key: exit code $RC"
done

startviewer
sleep 0.5
key x 6 Tab
key Escape
waitviewer; [ "$RC" = 0 ] || fail "Escape after commands"

for state in picture frames; do
  startviewer
  sleep 0.5
  [ "$state" = frames ] && key x && sleep 0.3
  "$CLOSEWINDOW" "molspin" || fail "no viewer window to close"
  waitviewer
  [ "$RC" = 0 ] || fail "close button while showing $state: exit code $RC"
done
echo "quit: 6 passed, 0 failed"
