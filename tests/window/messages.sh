# Console messages: no joystick on the test machine, no display at all, no start-up picture.
source "$(dirname "$0")/lib.sh"

# Without a display: the graphics message, a reason that says what to do (the library gives
# none), an empty line, exit code 1. Each case: how DISPLAY is set, and words the reason holds.
NODISPLAY=(
  "unset|DISPLAY"
  "empty|DISPLAY"
  ":4711|:4711"
)
for entry in "${NODISPLAY[@]}"; do
  how=${entry%%|*}
  words=${entry##*|}
  case $how in
    unset) out=$(cd "$WORK" && env -u DISPLAY "$MOLSPIN"; echo "rc=$?") ;;
    empty) out=$(cd "$WORK" && DISPLAY= "$MOLSPIN"; echo "rc=$?") ;;
    *) out=$(cd "$WORK" && DISPLAY=$how "$MOLSPIN"; echo "rc=$?") ;;
  esac
  [ "$(printf '%s\n' "$out" | tail -n1)" = rc=1 ] || fail "display $how: $out"
  [ "$(printf '%s\n' "$out" | wc -l)" = 4 ] || fail "display $how: not three lines: $out"
  [ "$(printf '%s\n' "$out" | sed -n 1p)" = "Error setting graphics mode" ] ||
    fail "display $how: message was: $out"
  reason=$(printf '%s\n' "$out" | sed -n 2p)
  case "$reason" in
    *"$words"*) ;;
    *) fail "display $how: the reason '$reason' does not name $words" ;;
  esac
  [ -z "$(printf '%s\n' "$out" | sed -n 3p)" ] || fail "display $how: no empty line after the reason"
done

startx
startviewer
waitwindow
key q
waitviewer; [ "$RC" = 0 ] || fail "exit code not 0"
printf '\nError: joystick not found\n\n' >"$WORK/expected"
grep -qzF -f "$WORK/expected" "$WORK/stdout" || fail "no joystick message: $(cat -A "$WORK/stdout")"
[ ! -s "$WORK/stderr" ] || fail "with its picture, something on standard error: $(cat "$WORK/stderr")"
echo "messages: 5 passed, 0 failed"
