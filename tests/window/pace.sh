# Idle costs next to nothing: with the start-up picture shown, or a scene shown and nothing
# pressed, the viewer draws no frames and its input is read once a retrace. It measures about
# half a percent of one core; a loop that redraws every retrace about five times that, and an
# unpaced one a whole core, so over LIMIT fails. The budgets themselves are make bench's.
source "$(dirname "$0")/lib.sh"
LIMIT=5         # percent of one core
MEASURED=3      # seconds in each stage

# The viewer's user plus system time, in clock ticks.
cputicks() { awk '{ print $14 + $15 }' "/proc/$VIEWERPID/stat"; }

# The share of one core the viewer used over MEASURED seconds, in percent.
coreshare() {
  local t0 t1 c0 c1
  c0=$(cputicks); t0=$(date +%s%N)
  sleep "$MEASURED"
  c1=$(cputicks); t1=$(date +%s%N)
  awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.0f\n", 100 * c / hz / (t / 1e9) }'
}

startx
startviewer
waitpicture "$WORK/keyb.bmp"
waiting=$(coreshare)
[ "$waiting" -le "$LIMIT" ] || fail "waiting for the first key takes $waiting% of a core"

key x
waitpixel 400 300 iscarbon
sleep 0.5  # past the key's frame
drawing=$(coreshare)
[ "$drawing" -le "$LIMIT" ] || fail "showing methane, nothing pressed, takes $drawing% of a core"

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code $RC"
echo "pace: start-up picture $waiting%, methane with nothing pressed $drawing% of one core; 1 passed, 0 failed"
