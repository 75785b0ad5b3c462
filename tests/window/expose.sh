# A window put over the viewer and taken away again leaves the viewer's picture as it was, though
# no frame is drawn while nothing is pressed: the library repaints what was covered.
source "$(dirname "$0")/lib.sh"
SNAPSHOT=$(dirname "$MOLSPIN")/tools/snapshot
source "$(dirname "$0")/../../tools/keycodes.sh"
startx
startviewer
waitpicture "$WORK/keyb.bmp"
key x 6 6
# The last turn's frame, not only the first: the picture covered is the one the viewer keeps.
waitsnapshot "after x 6 6" "${KEYCODE[x]}" "${KEYCODE[6]}" "${KEYCODE[6]}"
cp "$WORK/shot.png" "$WORK/before.png"

xlogo -geometry 500x400+100+100 &
cover=$!
for _ in $(seq 50); do
  shoot
  [ "$(distance "$WORK/before.png")" != 0 ] && break
  sleep 0.05
done
[ "$(distance "$WORK/before.png")" != 0 ] || fail "the covering window never showed"
kill "$cover"
wait "$cover" 2>/dev/null || true

for _ in $(seq 40); do
  shoot
  [ "$(distance "$WORK/before.png")" = 0 ] && break
  sleep 0.05
done
[ "$(distance "$WORK/before.png")" = 0 ] || fail "after the cover went, the screen differs: $(distance "$WORK/before.png")"

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code $RC"
echo "expose: covered and uncovered, the picture is whole again; 1 passed, 0 failed"
