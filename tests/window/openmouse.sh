# molspin-open's mouse in a window: a drag turns as the matching keys do, the wheel moves the
# camera as - and +, clicks highlight the atom under the pointer and the status line names it and
# the distance, empty space clears it, p keeps the screen as a PNG, and an unwritable folder is
# said on standard error.
source "$(dirname "$0")/lib.sh"
WATER=$FIXTURES/water.xyz
startx

startopen() {
  (cd "${FOLDER:-$WORK}" && exec "$@" "$OPEN" "$WATER" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
  for _ in $(seq 400); do
    xdotool search --name "^molspin-open - " >/dev/null 2>&1 && break
    sleep 0.05
  done
}

# Where the first frame draws water's atoms: "N X Y" lines.
declare -A ATX ATY
while read -r n x y; do ATX[$n]=$x; ATY[$n]=$y; done < <("${PROBE[@]}" places "$WATER")
[ -n "${ATX[1]:-}" ] && [ -n "${ATX[2]:-}" ] || fail "no atom places from the probe"

# The distance between two atoms of the XYZ file, as the status line gives it.
distance() {
  awk -v a="$1" -v b="$2" 'NR == a + 2 { x = $2; y = $3; z = $4 }
    NR == b + 2 { u = $2; v = $3; w = $4 }
    END { printf "%.2f", sqrt((x - u)^2 + (y - v)^2 + (z - w)^2) }' "$WATER"
}
SCENE="water | H2O | 3 atoms"

# 1. Keys: 16 turns each of 6 and 2, the screen kept.
startopen
waitstatus "$SCENE$OPENLOOK"
shoot
cp "$WORK/shot.png" "$WORK/first.png"
# shellcheck disable=SC2046
keysdrawn $(printf '6 %.0s' $(seq 16)) $(printf '2 %.0s' $(seq 16))
cp "$WORK/shot.png" "$WORK/keys.png"
[ "$(differing565 "$WORK/keys.png" "$WORK/first.png")" != 0 ] || fail "the keys turned nothing"
key q
waitviewer

# 2. The same turn by one drag: 225 pixels right and 225 up are 72 table steps each, 16 keys.
startopen
waitstatus "$SCENE$OPENLOOK"
xdotool mousemove 200 400 mousedown 1
for i in $(seq 1 15); do xdotool mousemove $((200 + i * 15)) $((400 - i * 15)); sleep 0.02; done
xdotool mouseup 1
waitscreen "the drag" "$WORK/keys.png"
passed=1

# 3. The wheel: two notches up bring the camera nearer (more of the screen lit), + twice takes it
# back to the drag's picture.
xdotool click 4 click 4
keyslit=$(litpixels "$WORK/keys.png")
for _ in $(seq 100); do
  shoot
  [ "$(litpixels "$WORK/shot.png")" -gt "$keyslit" ] && break
  sleep 0.1
done
[ "$(litpixels "$WORK/shot.png")" -gt "$keyslit" ] || fail "the wheel did not come nearer"
key KP_Add KP_Add
waitscreen "wheel then + +" "$WORK/keys.png"
passed=$((passed + 1))
key q
waitviewer

# 4. Clicks: the oxygen, then a hydrogen with the distance, then empty space.
startopen
waitstatus "$SCENE$OPENLOOK"
xdotool mousemove "${ATX[1]}" "${ATY[1]}" click 1
waitstatus "$SCENE | atom 1: O oxygen$OPENLOOK"
xdotool mousemove "${ATX[2]}" "${ATY[2]}" click 1
waitstatus "$SCENE | atom 2: H hydrogen | $(distance 2 1) Å from atom 1$OPENLOOK"
passed=$((passed + 1))

# 5. p keeps the screen, status line and all, under the first free name.
key p
for _ in $(seq 200); do [ -s "$WORK/water-1.png" ] && grep -q wrote "$WORK/stdout" && break; sleep 0.1; done
grep -qx "molspin-open: wrote water-1.png" "$WORK/stdout" || fail "p: $(cat "$WORK/stdout")"
shoot
[ "$(differing565 "$WORK/shot.png" "$WORK/water-1.png")" = 0 ] || fail "water-1.png is not the screen"
key p
for _ in $(seq 200); do grep -q water-2 "$WORK/stdout" && break; sleep 0.1; done
grep -qx "molspin-open: wrote water-2.png" "$WORK/stdout" || fail "second p: $(cat "$WORK/stdout")"
passed=$((passed + 1))

xdotool mousemove 20 20 click 1
waitstatus "$SCENE$OPENLOOK"
passed=$((passed + 1))
key q
waitviewer
[ "$RC" = 0 ] || fail "q: exit code $RC"

# 6. A folder the program may not write to: one line on standard error, nothing else changes.
# As root, permissions do not stop writes, so the program runs as nobody there.
FOLDER="$WORK/readonly"
mkdir "$FOLDER"
chmod 555 "$FOLDER"
chmod 755 "$WORK"
if [ "$(id -u)" = 0 ]; then
  startopen setpriv --reuid=65534 --regid=65534 --clear-groups
else
  startopen
fi
waitstatus "$SCENE$OPENLOOK"
key p
for _ in $(seq 200); do [ -s "$WORK/stderr" ] && grep -q cannot "$WORK/stderr" && break; sleep 0.1; done
grep -qx "molspin-open: cannot write water-1.png: Permission denied" "$WORK/stderr" ||
  fail "unwritable folder: $(cat "$WORK/stderr")"
[ -z "$(ls "$FOLDER")" ] || fail "files in the unwritable folder: $(ls "$FOLDER")"
waitstatus "$SCENE$OPENLOOK"
passed=$((passed + 1))
key q
waitviewer
echo "openmouse: $passed passed, 0 failed"
