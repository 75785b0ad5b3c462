# Keys typed far faster than frames are drawn all run, in order: the settled screen is the
# headless snapshot of the same key codes.
source "$(dirname "$0")/lib.sh"
SNAPSHOT=$(dirname "$MOLSPIN")/tools/snapshot
[ -x "$SNAPSHOT" ] || fail "no snapshot tool at $SNAPSHOT"
RETRACEHZ=70  # the viewer draws at most this many frames a second, one key per frame at best

source "$(dirname "$0")/../../tools/keycodes.sh"

# Every command key once per scene, selection moves whose order matters, then on to the next
# scene; nine rounds reach the title scene, where a last round leaves a picture that shows
# whether any key was lost (turns, a shape toggle, a selection and camera steps that add up).
ROUND=(Return s a s 6 6 8 9 Tab 1 2 3 4 5 7 0 period k i KP_Add Left Up g t slash
       j m minus Right Down f v KP_Multiply Tab space)
LAST=(Return s s s 6 6 6 6 6 6 6 6 6 6 6 6 8 8 8 8 8 8 9 9 9 9 period period Tab Left i minus g t)
KEYS=()
for _ in $(seq 9); do KEYS+=("${ROUND[@]}"); done
KEYS+=("${LAST[@]}")
CODES=()
for k in "${KEYS[@]}"; do CODES+=("${KEYCODE[$k]}"); done
NBKEYS=${#KEYS[@]}
[ "$NBKEYS" -ge 200 ] || fail "only $NBKEYS keys in the burst"

# Both pictures are 16-bit content; the screen and the PNG writer widen it to 24 bits with
# different rounding of the low bits, so both are cut back to 5-6-5 bits and compared exactly.

"$SNAPSHOT" "$WORK/expected.png" "${CODES[@]}" || fail "snapshot failed"
to565 "$WORK/expected.png" "$WORK/expected565.png"

startx
startviewer
waitpicture "$WORK/keyb.bmp"

# The whole burst while the start-up picture waits for its first key.
started=$(date +%s%N)
xdotool key --delay 0 "${KEYS[@]}"
typedms=$(( ($(date +%s%N) - started) / 1000000 ))
framesms=$(( NBKEYS * 1000 / RETRACEHZ ))
[ "$typedms" -lt "$framesms" ] ||
  fail "typing took $typedms ms, not faster than the $framesms ms of one frame per key"

# One frame per key: the screen settles after NBKEYS frames; allow four times that and more.
settled=""
deadline=$(( $(date +%s) + NBKEYS * 4 / RETRACEHZ + 10 ))
while [ "$(date +%s)" -lt "$deadline" ]; do
  shoot
  to565 "$WORK/shot.png" "$WORK/shot565.png"
  if [ "$(differing "$WORK/shot565.png" "$WORK/expected565.png")" = 0 ]; then
    sleep 0.5
    shoot
    to565 "$WORK/shot.png" "$WORK/shot565.png"
    [ "$(differing "$WORK/shot565.png" "$WORK/expected565.png")" = 0 ] && settled=yes
    break
  fi
  sleep 0.25
done

if [ -z "$settled" ]; then
  # Lost keys usually include spaces: the window title then names an earlier scene.
  title=$(xdotool search --name "^molspin" getwindowname 2>/dev/null | head -n1 || true)
  fail "the screen differs from the snapshot in $(differing "$WORK/shot565.png" \
    "$WORK/expected565.png") pixels; the window title is '$title', all $NBKEYS keys end on the title scene"
fi
xdotool search --name "molspin - title scene" >/dev/null || fail "title does not name the title scene"

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code $RC"
echo "burst: $NBKEYS keys typed in $typedms ms, all executed in order; 1 passed, 0 failed"
