# molspin-open's labels: l puts the element's symbol above each of water's atoms in white, again
# names them, then takes them off; atoms y hides carry none; the highlighted atom keeps its label
# with none shown.
source "$(dirname "$0")/lib.sh"
WATER=$FIXTURES/water.xyz
startx

declare -A ATX ATY
while read -r n x y; do ATX[$n]=$x; ATY[$n]=$y; done < <("${PROBE[@]}" places "$WATER")
[ -n "${ATX[3]:-}" ] || fail "no atom places from the probe"

# White pixels (the labels' letters; no element is white in the molspin colours) in the box a label takes above an atom.
labelpixels() {
  convert "$WORK/shot.png" -crop "40x14+$((ATX[$1] - 20))+$((ATY[$1] - 12))" +repage \
    -fill black +opaque white -fill white -opaque white -format "%[fx:int(mean*w*h+0.5)]" info:
}
allwhite() {
  convert "$WORK/shot.png" -fill black +opaque white -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Polls until the count of the command given satisfies the test "cond N".
waitcount() {
  local cond=$1 n=""
  shift
  for _ in $(seq 50); do
    shoot
    n=$("$@")
    $cond "$n" && return 0
    sleep 0.1
  done
  fail "$* is $n, not $cond"
}
none() { [ "$1" = 0 ]; }
some() { [ "$1" -gt 5 ]; }

(cd "$WORK" && exec "$OPEN" --colour molspin "$WATER" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waitwindow
waitstatus "water | H2O | 3 atoms | ball-and-stick, molspin"  # drawn: no white is no label
waitcount none allwhite
key l
for atom in 1 2 3; do waitcount some labelpixels "$atom"; done
elements=$(allwhite)
passed=1

key y  # hydrogens hidden: their labels go with them
waitcount none labelpixels 2
[ "$(labelpixels 3)" = 0 ] || fail "a hidden hydrogen keeps its label"
[ "$(labelpixels 1)" -gt 5 ] || fail "the oxygen lost its label with the hydrogens"
key y
waitcount some labelpixels 2
passed=$((passed + 1))

key l  # names: O1, H2, H3 take more letters than the symbols alone
morethanelements() { [ "$1" -gt "$elements" ]; }
waitcount morethanelements allwhite  # the symbols' labels stand until the names replace them
[ "$(labelpixels 1)" -gt 5 ] || fail "the oxygen's name is not beside it"
key l
waitcount none allwhite
passed=$((passed + 1))

xdotool mousemove "${ATX[1]}" "${ATY[1]}" click 1
waitcount some labelpixels 1
[ "$(labelpixels 2)" = 0 ] || fail "a label on an atom not highlighted, with labels off"
passed=$((passed + 1))
key q
waitviewer
[ "$RC" = 0 ] || fail "q: exit code $RC"
echo "openlabels: $passed passed, 0 failed"
