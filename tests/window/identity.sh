# The viewer's window tells a window manager who it is: WM_CLASS "molspin", "molspin" (as its
# desktop entry's StartupWMClass says) and the committed icon in WM_HINTS, with its mask.
source "$(dirname "$0")/lib.sh"
IDENTITY=$(dirname "$MOLSPIN")/tests/windowidentity
startx
startviewer

rc=3
for _ in $(seq 60); do
  rc=0
  "$IDENTITY" molspin molspin >"$WORK/identity" 2>&1 || rc=$?
  [ "$rc" = 3 ] || break
  sleep 0.1
done
[ "$rc" = 3 ] && fail "no viewer window with its hints: $(cat "$WORK/identity")"
[ "$rc" = 0 ] || fail "window identity: $(cat "$WORK/identity")"

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code $RC, not 0"
echo "identity: 1 passed, 0 failed"
