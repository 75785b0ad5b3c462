# A joystick through the library's own Linux driver: the preloaded scripted joystick on js0 turns
# the molecule and its two buttons act, and each time the screen settles on the headless snapshot
# of the keys the same commands have.
source "$(dirname "$0")/lib.sh"
SNAPSHOT=$(dirname "$MOLSPIN")/tools/snapshot
FAKEJOYSTICK=$(dirname "$MOLSPIN")/tests/libfakejoystick.so
[ -x "$SNAPSHOT" ] || fail "no snapshot tool at $SNAPSHOT"
[ -f "$FAKEJOYSTICK" ] || fail "no scripted joystick at $FAKEJOYSTICK"

# A sanitized viewer needs the sanitizer's runtime loaded before any other library.
ASANRUNTIME=$(ldd "$MOLSPIN" | awk '/libasan/ { print $3 }')
PRELOAD="${ASANRUNTIME:+$ASANRUNTIME:}$FAKEJOYSTICK"

# Each step: the joystick's lines, one per poll and so one per frame, and the keys whose commands
# the frames must show. Axis 0 is x, axis 1 is y; buttons 0 and 1 are the driver's "A" and "B",
# 2 and 3 have no command. The stick turns once when x changes and every frame y is off centre; a
# button acts only in a frame the stick is not idle, and the frame after it only clears the key.
# clang-format off
STEPLINES=(
  'a1=-32767|||a1=0'                     # y up for three frames: 2 three times
  'a0=32767|a0=0|a0=-32767|a0=0'         # x right, then left: 6 and 4 once each
  'b0=1|b0=0|b1=1|b1=0'                  # buttons of a stick at rest: nothing
  'a1=32767 b0=1|b0=0|a1=0'              # down with A: 8, then Tab
  'a1=-32767 b2=1 b3=1|a1=0 b2=0 b3=0'   # up with the two buttons that have no command: 2
  'a1=32767 b0=1||||a1=0 b0=0'           # down, A held: 8 Tab, a clearing frame, 8 Tab, clearing
  'a0=-32767 b1=1|b1=0|a0=0'             # left with B: 4, then the next scene
  'a1=-32767 b0=1 b1=1|a1=0 b0=0 b1=0'   # up with both: 2, and the later button's space wins
  'a0=32767||a0=0 b0=1|b0=0'             # right: 6 once, idle, then A while x returns: Tab
)
STEPKEYS=(
  '2 2 2'
  '6 4'
  ''
  '8 Tab'
  '2'
  '8 Tab 8 Tab'
  '4 space'
  '2 space'
  '6 Tab'
)
# clang-format on
source "$(dirname "$0")/../../tools/keycodes.sh"

mkfifo "$WORK/joystick"
startx
cp "$(dirname "$MOLSPIN")/keyb.bmp" "$WORK/keyb.bmp"
(cd "$WORK" && MOLSPIN_JOYSTICK="$WORK/joystick" LD_PRELOAD="$PRELOAD" \
  exec "$MOLSPIN" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waitpicture "$WORK/keyb.bmp"
key x  # ends the start-up picture; the frames, and the joystick's polls, start
CODES=("${KEYCODE[x]}")
waitsnapshot "after x" "${CODES[@]}"

for step in "${!STEPLINES[@]}"; do
  # Opening the FIFO waits for its reader: a viewer that has gone would hang it.
  tr '|' '\n' <<<"${STEPLINES[$step]}" | timeout 10 tee "$WORK/joystick" >/dev/null ||
    fail "step $step: the viewer does not read the joystick"
  for k in ${STEPKEYS[$step]}; do CODES+=("${KEYCODE[$k]}"); done
  waitsnapshot "step $step ('${STEPLINES[$step]}')" "${CODES[@]}"
done
xdotool search --name "molspin - acetylene" >/dev/null || fail "title does not name acetylene"

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code $RC"
grep -q "joystick" "$WORK/stdout" && fail "a joystick message: $(cat "$WORK/stdout")"
[ -s "$WORK/stderr" ] && fail "the viewer or the scripted joystick wrote: $(cat "$WORK/stderr")"
echo "joystick: ${#STEPLINES[@]} steps of stick and buttons shown as their keys; 1 passed, 0 failed"
