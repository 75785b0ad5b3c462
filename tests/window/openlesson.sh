# A lesson of five lines, one of them naming a file that is not there and one a colour scheme
# there is none of: three scenes show, each with its caption across the top, space and Backspace
# step through them, a scene's settings hold for it alone, and the bad lines are named with their
# numbers on standard error.
source "$(dirname "$0")/lib.sh"
startx

mkdir "$WORK/class"
cp "$FIXTURES/water.xyz" "$FIXTURES/butane-anti.xyz" "$WORK/class/"
cat >"$WORK/class/lesson.txt" <<'LESSON'
# molecules for the first lesson
water.xyz | Water: the angle at the oxygen
missing.sdf | A file that is not there

butane-anti.xyz | Butane, anti: the carbons' dihedral | style=spacefill colour=chain
smiles:CCO | Ethanol, built from its SMILES
water.xyz | Water in a scheme of no name | colour=cpk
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
waitstatus "water | H2O | 3 atoms$OPENLOOK"
key space
waitcaption "Butane, anti: the carbons' dihedral"
waitstatus "butane anti | C4 | 4 atoms | spacefill, chain"
key space
waitcaption "Ethanol, built from its SMILES"
waittitle "molspin-open - CCO (3/3)"
waitstatus "CCO | C2H6O | 9 atoms$OPENLOOK"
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
  fail "the missing file's line is not named: $(cat "$WORK/stderr")"
grep -qx "molspin-open: class/lesson.txt:7: no colour named 'cpk'" "$WORK/stderr" ||
  fail "the bad setting's line is not named: $(cat "$WORK/stderr")"
[ "$(wc -l <"$WORK/stderr")" = 2 ] || fail "more than the bad lines said: $(cat "$WORK/stderr")"
passed=$((passed + 1))
echo "openlesson: $passed passed, 0 failed"
