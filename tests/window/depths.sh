# Every X screen depth shows what the 24-bit screen shows, as exactly as its own colour bits
# allow; an 8-bit screen, which the library cannot serve rightly, is refused with a reason.
source "$(dirname "$0")/lib.sh"

# Cuts a capture to the bits each channel keeps at a depth: 5-6-5 at 16, 5-5-5 at 15.
cutto() {
  case $1 in
    16) convert "$2" -channel R,B -evaluate And 63488 -channel G -evaluate And 64512 +channel -depth 8 "$3" ;;
    15) convert "$2" -evaluate And 63488 -depth 8 "$3" ;;
    *) convert "$2" -depth 8 "$3" ;;
  esac
}

# The start-up picture and methane after a key, captured into $WORK/$1-picture.png and
# $WORK/$1-methane.png.
capture() {
  startx "800x600x$1"
  startviewer
  waitpicture "$WORK/keyb.bmp"  # near enough at any depth: 16-bit steps are allowed for
  cp "$WORK/shot.png" "$WORK/$1-picture.png"
  key x
  waitpixel 400 300 iscarbon
  cp "$WORK/shot.png" "$WORK/$1-methane.png"
  key q
  waitviewer
  [ "$RC" = 0 ] || fail "depth $1: exit code $RC"
  stopx
}

capture 24
cp "$WORK/24-picture.png" "$WORK/shot.png"
showspicture "$(dirname "$MOLSPIN")/keyb.bmp" || fail "24-bit screen: no start-up picture"
cp "$WORK/24-methane.png" "$WORK/shot.png"
# shellcheck disable=SC2046
iscarbon $(pixel 400 300) || fail "24-bit screen: no methane"
passed=1
for depth in 16 15; do
  capture "$depth"
  for stage in picture methane; do
    cutto "$depth" "$WORK/24-$stage.png" "$WORK/expected.png"
    cutto "$depth" "$WORK/$depth-$stage.png" "$WORK/got.png"
    differing=$(compare -metric AE "$WORK/expected.png" "$WORK/got.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "depth $depth, $stage: $differing pixels differ from the 24-bit screen"
  done
  passed=$((passed + 1))
done

# Colours the 8-bit screen cannot show: a clear refusal on standard output, no window.
startx 800x600x8
out=$(cd "$WORK" && "$MOLSPIN") && rc=0 || rc=$?
[ "$rc" = 1 ] || fail "8-bit screen: exit code $rc"
first=$(printf '%s\n' "$out" | sed -n 1p)
reason=$(printf '%s\n' "$out" | sed -n 2p)
[ "$first" = "Error setting graphics mode" ] || fail "8-bit screen: message was: $out"
case "$reason" in
  *15*) ;;
  *) fail "8-bit screen: the reason does not say what depth works: $reason" ;;
esac
passed=$((passed + 1))
stopx
echo "depths: $passed passed, 0 failed"
