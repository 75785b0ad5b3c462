# The running viewer measured from outside under an X server of its own: how soon the start-up
# picture is on the screen, then, showing benzocaine with nothing pressed, its share of a core
# over ten seconds and its peak resident memory; then the frame rate of its frame step.
# Usage: bash bench/viewer.sh MOLSPIN STARTLATENCY PACEBENCH
source "$(dirname "$0")/../tests/window/lib.sh"
STARTLATENCY=$(readlink -f "$2")
PACEBENCH=$(readlink -f "$3")

SECONDS_MEASURED=10
STARTBUDGETMS=100
CPUBUDGET=10       # percent of one core
MEMORYBUDGETKB=16384
FPSFLOOR=60
SPACESTOBENZOCAINE=8
STARTS=5

verdict() { awk -v ok="$1" 'BEGIN { print (ok ? "met" : "MISSED") }'; }

# User plus system time of a process, in clock ticks.
cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
nowns() { date +%s%N; }

startx
cp "$(dirname "$MOLSPIN")/keyb.bmp" "$WORK/keyb.bmp"

# Starts the viewer through the probe; leaves PROBEPID, VIEWERPID and the latency in LATENCY.
startprobed() {
  "$STARTLATENCY" "$WORK" "$MOLSPIN" >"$WORK/latency" 2>&1 &
  PROBEPID=$!
  for _ in $(seq 100); do
    grep -q "start-up picture" "$WORK/latency" 2>/dev/null && break
    sleep 0.1
  done
  VIEWERPID=$(awk '/^pid/ { print $2 }' "$WORK/latency")
  [ -n "$VIEWERPID" ] || fail "viewer not started: $(cat "$WORK/latency")"
  LATENCY=$(sed -nE 's/.* after ([0-9.]+) ms.*/\1/p' "$WORK/latency")
  [ -n "$LATENCY" ] || fail "$(cat "$WORK/latency")"
}

quitprobed() {
  key q
  wait "$PROBEPID" || fail "viewer did not quit cleanly"
  VIEWERPID=""
}

# Start-up times vary from run to run: the median of a few, the last one left running.
latencies=()
for run in $(seq "$STARTS"); do
  startprobed
  latencies+=("$LATENCY")
  if [ "$run" -lt "$STARTS" ]; then quitprobed; fi
done
read -r latency fastest slowest < <(printf "%s\n" "${latencies[@]}" | sort -n |
  awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[1], v[NR] }')

key x
for _ in $(seq "$SPACESTOBENZOCAINE"); do key space; done
for _ in $(seq 50); do
  xdotool search --name "molspin - benzocaine" >/dev/null && break
  sleep 0.1
done
xdotool search --name "molspin - benzocaine" >/dev/null || fail "benzocaine not reached"
sleep 1  # past the keys' frames

tick=$(getconf CLK_TCK)
v0=$(cputicks "$VIEWERPID"); x0=$(cputicks "$XPID"); t0=$(nowns)
sleep "$SECONDS_MEASURED"
v1=$(cputicks "$VIEWERPID"); x1=$(cputicks "$XPID"); t1=$(nowns)
peakkb=$(awk '/^VmHWM/ { print $2 }' "/proc/$VIEWERPID/status")
quitprobed

read -r wall cpu xcpu < <(awk -v v=$((v1 - v0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) -v hz="$tick" \
  'BEGIN { w = t / 1e9; printf "%.2f %.1f %.1f\n", w, 100 * v / hz / w, 100 * x / hz / w }')

paced=$("$PACEBENCH" --frames $((SECONDS_MEASURED * 70)) | grep frames)
fps=$(sed -nE 's/.*= ([0-9.]+) frames per second.*/\1/p' <<<"$paced")
unpaced=$("$PACEBENCH" --frames 2000 --unpaced | grep frames)
wholecopy=$("$PACEBENCH" --frames $((SECONDS_MEASURED * 70)) --fullcopy | grep frames)

echo
echo "Running viewer under Xvfb (800 x 600 x 24), $(nproc) cores:"
printf "  start-up picture on the screen after %s ms, median of %d (%s to %s; budget %d ms): %s\n" \
  "$latency" "$STARTS" "$fastest" "$slowest" "$STARTBUDGETMS" "$(verdict "$(awk -v l="$latency" -v b="$STARTBUDGETMS" 'BEGIN { print (l <= b) }')")"
printf "  benzocaine, nothing pressed, over %s s: %s%% of one core (budget %d%%): %s; X server %s%%\n" \
  "$wall" "$cpu" "$CPUBUDGET" "$(verdict "$(awk -v c="$cpu" -v b="$CPUBUDGET" 'BEGIN { print (c <= b) }')")" "$xcpu"
printf "  peak resident memory %.1f MB (budget %d MB): %s\n" "$(awk -v k="$peakkb" 'BEGIN { print k / 1024 }')" \
  $((MEMORYBUDGETKB / 1024)) "$(verdict "$(awk -v k="$peakkb" -v b="$MEMORYBUDGETKB" 'BEGIN { print (k <= b) }')")"
printf "  frame step against the screen: %s frames per second (at least %d): %s\n" "$fps" "$FPSFLOOR" \
  "$(verdict "$(awk -v f="$fps" -v b="$FPSFLOOR" 'BEGIN { print (f >= b) }')")"
echo "    $paced"
echo "    $wholecopy"
echo "    $unpaced"
