# The numeric pad with Num Lock off, as a fresh X server starts: its keys have no character, and
# each acts as the digit or point printed on it. After every pad key the screen is the headless
# snapshot of the same digits typed on the main row.
source "$(dirname "$0")/lib.sh"
SNAPSHOT=$(dirname "$MOLSPIN")/tools/snapshot
[ -x "$SNAPSHOT" ] || fail "no snapshot tool at $SNAPSHOT"

source "$(dirname "$0")/../../tools/keycodes.sh"

# Each pad key by the keysym it has with Num Lock off, and the main-row key of its digit.
# clang-format off
PADKEYS=(KP_Insert KP_End KP_Down KP_Next KP_Left KP_Begin KP_Right KP_Home KP_Up KP_Prior KP_Delete)
DIGITS=(0         1      2       3       4       5        6        7       8     9        period)
# clang-format on

startx
xset q | grep -q "Num Lock: *off" || fail "Num Lock is not off: $(xset q | grep -o 'Num Lock: *[a-z]*')"
startviewer
waitpicture "$WORK/keyb.bmp"

# The first pad key also ends the start-up picture; all eleven turn and none moves the picture,
# the way the arrows on 2, 4, 6 and 8 would.
CODES=()
for i in "${!PADKEYS[@]}"; do
  key "${PADKEYS[$i]}"
  CODES+=("${KEYCODE[${DIGITS[$i]}]}")
  waitsnapshot "after ${PADKEYS[*]:0:$((i + 1))}" "${CODES[@]}"
done
xset q | grep -q "Num Lock: *off" || fail "Num Lock went on"

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code $RC"
echo "numpad: ${#PADKEYS[@]} pad keys with Num Lock off act as their digits; 1 passed, 0 failed"
