# Console messages: no joystick on the test machine, and no display at all.
source "$(dirname "$0")/lib.sh"

# Without a display: the graphics message and exit code 1.
out=$(cd "$WORK" && env -u DISPLAY "$MOLSPIN") && rc=0 || rc=$?
[ "$rc" = 1 ] || fail "no display: exit code $rc"
case "$out" in
  "Error setting graphics mode"*) ;;
  *) fail "no display: message was: $out" ;;
esac

startx
startviewer
sleep 0.8
key q
waitviewer; [ "$RC" = 0 ] || fail "exit code not 0"
printf '\nError: joystick not found\n\n' >"$WORK/expected"
grep -qzF -f "$WORK/expected" "$WORK/stdout" || fail "no joystick message: $(cat -A "$WORK/stdout")"
echo "messages: 2 passed, 0 failed"
