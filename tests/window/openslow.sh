# molspin-open while a file is still being read (a FIFO written later): the space bar on the last
# molecule read leaves the loop running, the title saying what is read and keys still turning the
# molecule; q and the close button quit at once, and the next molecule shows, stepped to, as soon
# as its file is written.
source "$(dirname "$0")/lib.sh"
FIXTURES=$(cd "$(dirname "$0")/../fixtures/molecules" && pwd)
CLOSEWINDOW=$(dirname "$MOLSPIN")/tests/closewindow
TIMEOUT=600    # the reader's limit, far beyond every wait here: only a loop that runs on passes
QUITMS=10000   # at once, with room for a loaded machine, and far below the reader's limit
WRITERPID=""
HOLDERPID=""
trap 'for pid in $WRITERPID $HOLDERPID; do kill "$pid" 2>/dev/null; done; cleanup' EXIT
startx
mkfifo "$WORK/slow.sdf"

# water, then the FIFO; space on water leaves it on show, the title naming what is read.
startwaiting() {
  startopen --timeout "$TIMEOUT" "$FIXTURES/water.xyz" "$WORK/slow.sdf"
  waittitle "molspin-open - water (1/?)"
  key space
  waittitle "molspin-open - reading slow.sdf..."
}

# While it waits, turns redraw the molecule; the file written, space takes effect.
startwaiting
shoot
cp "$WORK/shot.png" "$WORK/before.png"
key 6 6 6 6
turned=0
for _ in $(seq 100); do
  shoot
  [ "$(differing "$WORK/shot.png" "$WORK/before.png")" -gt 100 ] && { turned=1; break; }
  sleep 0.1
done
[ "$turned" = 1 ] || fail "turns while reading did not change the picture"
[ "$(title)" = "molspin-open - reading slow.sdf..." ] || fail "title while reading: $(title)"
cat "$FIXTURES/ethanol.sdf" 2>/dev/null >"$WORK/slow.sdf" &
WRITERPID=$!
waittitle "molspin-open - ethanol (2/2)"
wait "$WRITERPID" || fail "the FIFO's writer failed"
WRITERPID=""
key q
waitviewer
[ "$RC" = 0 ] || fail "q after the slow file: exit code $RC"
[ ! -s "$WORK/stderr" ] || fail "lines on standard error: $(cat "$WORK/stderr")"
passed=1

# q and the close button while it waits end it at once, and its reader with it: the FIFO's
# reader, told by its descriptor.
holdfifo "$WORK/slow.sdf"
for ending in q closebutton; do
  startwaiting
  waitfiforeader "$VIEWERPID" "$WORK/slow.sdf"
  readers=$READERPID
  if [ "$ending" = q ]; then key q; else "$CLOSEWINDOW" "molspin-open" || fail "no window to close"; fi
  exitswithin "$QUITMS" || fail "$ending while reading: still running $QUITMS ms later"
  waitviewer
  [ "$RC" = 0 ] || fail "$ending while reading: exit code $RC"
  for reader in $readers; do
    ! running "$reader" || fail "$ending while reading: reader $reader left running"
  done
  passed=$((passed + 1))
done
echo "openslow: $passed passed, 0 failed"
