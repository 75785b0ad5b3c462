# molspin-open's spin: --spin turns the molecule by whole table steps at no more than 256 steps in
# 12 s, o stops it where it is, o starts it again and a turn key stops it.
source "$(dirname "$0")/lib.sh"
WATER=$FIXTURES/water.xyz
startx

nowms() { echo $(( $(date +%s%N) / 1000000 )); }

# The steps the screen shows water turned by (searched up to the first argument), -1 for none.
shownturn() {
  shoot
  "${PROBE[@]}" findturn "$WATER" "$WORK/shot.png" "$1"
}

# Waits until two captures half a second apart show the same turn, and prints it.
settledturn() {
  local a b
  for _ in $(seq 20); do
    a=$(shownturn 255)
    sleep 0.5
    b=$(shownturn 255)
    [ "$a" = "$b" ] && [ "$a" != -1 ] && { echo "$a"; return 0; }
  done
  fail "the spin did not stop (turns $a then $b)"
}

START=$(nowms)
(cd "$WORK" && exec "$OPEN" --spin "$WATER" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waitwindow
# Whole steps all along: the frames shown are water turned by some number of them. A capture may
# fall before the first frame, or between the library's copies of the rows of one frame to the
# server, so each sample takes the first of a few captures that is a whole frame.
wholeframe() {
  for _ in $(seq 10); do
    [ "$(shownturn 255)" != -1 ] && return 0
    sleep 0.05
  done
  return 1
}
for _ in 1 2 3; do
  sleep 0.4
  wholeframe || fail "a spinning frame that is no whole number of steps"
done
key o
ENDED=$(nowms)
steps=$(settledturn)
# The turn started after START and was stopped before ENDED: at 256 steps in 12000 ms it can have
# turned no more than that time allows.
most=$(( (ENDED - START) * 256 / 12000 + 1 ))
[ "$steps" -gt 0 ] || fail "--spin turned nothing"
[ "$steps" -le "$most" ] || fail "the spin turned $steps steps in $((ENDED - START)) ms, above $most"
passed=1

# o again goes on from there; the turn key 4 stops it (and turns back its own 4.5 steps).
key o
for _ in $(seq 50); do
  now=$(shownturn 255)
  [ "$now" != "$steps" ] && break
  sleep 0.1
done
[ "$now" != "$steps" ] || fail "o did not start the spin again"
key 4
shoot
cp "$WORK/shot.png" "$WORK/a.png"
for _ in $(seq 20); do
  sleep 0.5
  shoot
  [ "$(differing "$WORK/shot.png" "$WORK/a.png")" = 0 ] && break
  cp "$WORK/shot.png" "$WORK/a.png"
done
[ "$(differing "$WORK/shot.png" "$WORK/a.png")" = 0 ] || fail "the turn key did not stop the spin"
passed=$((passed + 1))
key q
waitviewer
[ "$RC" = 0 ] || fail "q: exit code $RC"
echo "openspin: $passed passed, 0 failed"
