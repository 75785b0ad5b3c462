# The viewer paces itself: neither the start-up picture nor the frame loop keeps a core busy.
# An unpaced loop uses a whole core; a paced one about a tenth of that, so half a core fails.
source "$(dirname "$0")/lib.sh"
LIMIT=50        # percent of one core
MEASURED=2      # seconds in each stage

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
drawing=$(coreshare)
[ "$drawing" -le "$LIMIT" ] || fail "drawing frames takes $drawing% of a core"

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code $RC"
echo "pace: waiting $waiting%, drawing $drawing% of one core; 1 passed, 0 failed"
