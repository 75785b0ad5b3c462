# molspin-open in a window: the first molecule at once, space steps and wraps, the title names
# each molecule, bad files are said and skipped, --smiles, h shows the key card, Tab, and q, Esc
# and the close button quit with 0.
source "$(dirname "$0")/lib.sh"
FIXTURES=$(cd "$(dirname "$0")/../fixtures/molecules" && pwd)
CLOSEWINDOW=$(dirname "$MOLSPIN")/tests/closewindow
startx

startopen "$FIXTURES/water.xyz" "$FIXTURES/missing.sdf" "$FIXTURES/four.sdf" "$FIXTURES/notes.txt"
waittitle "molspin-open - water (1/5)"
waitpixel 400 300 true  # a capture
for _ in $(seq 30); do shoot; [ "$(litpixels)" -gt 2000 ] && break; sleep 0.1; done
[ "$(litpixels)" -gt 2000 ] || fail "no molecule on the screen before any key"
cp "$WORK/shot.png" "$WORK/water.png"
for expected in "water (2/5)" "ammonium (3/5)" "acetate (4/5)" "benzene (5/5)" "water (1/5)"; do
  key space
  waittitle "molspin-open - $expected"
done
grep -qx "molspin-open: $FIXTURES/missing.sdf: no such file" "$WORK/stderr" || fail "no line for the missing file: $(cat "$WORK/stderr")"
grep -qx "molspin-open: $FIXTURES/notes.txt: not a molecule format" "$WORK/stderr" || fail "no line for notes.txt"
[ "$(wc -l <"$WORK/stderr")" = 2 ] || fail "other lines: $(cat "$WORK/stderr")"

# h shows the key card until the next key, which does nothing else (space would step on).
key h
waitpicture "$(dirname "$MOLSPIN")/keyb.bmp"
key space
for _ in $(seq 30); do shoot; showspicture "$WORK/water.png" && break; sleep 0.1; done
showspicture "$WORK/water.png" || fail "the key after the card did not bring back water"
[ "$(title)" = "molspin-open - water (1/5)" ] || fail "the key after the card stepped on: $(title)"

# Tab makes cubes: flat faces of a few tones each, where the lit spheres are shaded through many;
# a second Tab spheres again.
spheretones=$(convert "$WORK/shot.png" -format %k info:)
[ "$spheretones" -gt 200 ] || fail "lit spheres: only $spheretones colours"
key Tab
for _ in $(seq 100); do
  shoot
  cubetones=$(convert "$WORK/shot.png" -format %k info:)
  [ "$cubetones" -lt $((spheretones / 4)) ] && break
  sleep 0.1
done
[ "$cubetones" -lt $((spheretones / 4)) ] || fail "Tab: $cubetones colours against $spheretones for spheres"
key Tab
for _ in $(seq 30); do shoot; showspicture "$WORK/water.png" && break; sleep 0.1; done
showspicture "$WORK/water.png" || fail "second Tab did not bring the spheres back"
key q
waitviewer
[ "$RC" = 0 ] || fail "q: exit code $RC"
passed=5

# --smiles: a molecule built from the string, titled with it; Esc quits.
startopen --smiles "C#N"
waittitle "molspin-open - C#N (1/1)"
key Escape
waitviewer
[ "$RC" = 0 ] || fail "Esc: exit code $RC"
passed=$((passed + 1))

# h as the very first key, then the close button while the card shows.
startopen "$FIXTURES/ethanol.sdf"
waittitle "molspin-open - ethanol (1/1)"
key F1
waitpicture "$(dirname "$MOLSPIN")/keyb.bmp"
"$CLOSEWINDOW" "molspin-open" || fail "no window to close"
waitviewer
[ "$RC" = 0 ] || fail "close button: exit code $RC"
passed=$((passed + 1))
echo "openscenes: $passed passed, 0 failed"
