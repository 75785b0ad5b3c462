# A lesson of four lines, one of them naming a file that is not there: three scenes show, each
# with its caption across the top, space and Backspace step through them, and the bad line is
# named with its number on standard error.
source "$(dirname "$0")/lib.sh"
startx

mkdir "$WORK/class"
cp "$FIXTURES/water.xyz" "$FIXTURES/butane-anti.xyz" "$WORK/class/"
cat >"$WORK/class/lesson.txt" <<'LESSON'
# molecules for the first lesson
water.xyz | Water: the angle at the oxygen
missing.sdf | A file that is not there

butane-anti.xyz | Butane, anti: the carbons' dihedral | style=cartoon colour=chain
smiles:CCO | Ethanol, built from its SMILES
LESSON

# Polls until the top rows of the screen show the caption as the probe draws it.
waitcaption() {
  "${PROBE[@]}" caption "$1" "$WORK/caption.png" || fail "probe could not draw the caption"
  waitrows "$WORK/caption.png" 800x14+0+0 "the caption is not '$1'"
}

(cd "$WORK" && exec "$OPEN" class/lesson.txt >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waitwindow
waitcaption "Water: the angle at the oxygen"
key space
waitcaption "Butane, anti: the carbons' dihedral"
key space
waitcaption "Ethanol, built from its SMILES"
waittitle "molspin-open - CCO (3/3)"
passed=1
key BackSpace
waitcaption "Butane, anti: the carbons' dihedral"
key BackSpace BackSpace
waitcaption "Ethanol, built from its SMILES"
passed=$((passed + 1))
key q
waitviewer
[ "$RC" = 0 ] || fail "q: exit code $RC"
grep -q "^molspin-open: class/lesson.txt:3: missing.sdf: " "$WORK/stderr" ||
  fail "the bad line is not named: $(cat "$WORK/stderr")"
[ "$(wc -l <"$WORK/stderr")" = 1 ] || fail "more than the bad line said: $(cat "$WORK/stderr")"
passed=$((passed + 1))
echo "openlesson: $passed passed, 0 failed"
