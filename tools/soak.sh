# The tests that take X, signals, FIFOs or child processes (ctest label soak) of each build
# folder given, repeated: IDLEROUNDS times as the machine is, then BUSYROUNDS times with every
# core kept busy by a loop of its own, then the signal check's SIGNALRUNS runs of each signal.
# Prints each test's failures out of its runs; exits non-zero on any failure.
# usage: soak.sh JOBS IDLEROUNDS BUSYROUNDS SIGNALRUNS BUILD...
set -u
source=$(cd "$(dirname "$0")/.." && pwd)
jobs=$1 idlerounds=$2 busyrounds=$3 signalruns=$4
shift 4
results=$(mktemp -d)
busy=()

stopbusy() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null; done
  busy=()
}
trap 'stopbusy; rm -rf "$results"' EXIT

startbusy() {
  for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    busy+=($!)
  done
}

# One round of the labelled tests in a build: a "name result" line for each into the tally.
round() {
  local build=$1 tally=$2
  (cd "$build" && ctest -L soak -j "$jobs" 2>&1) |
    sed -nE 's/.*Test +#[0-9]+: ([^ ]+) \.+[ *]*([A-Za-z]+).*/\1 \2/p' >>"$tally"
}

# Every test's failures out of its runs, worst first; false when any failed. A test that skips
# itself in a build (the memory limits under a sanitizer) is no failure.
report() {
  local tally=$1
  awk '{ runs[$1]++; if ($2 == "Skipped") skipped[$1]++; else if ($2 != "Passed") failed[$1]++ }
    END { for (t in runs) printf "%6d/%-4d %s%s\n", failed[t] + 0, runs[t], t,
      skipped[t] ? " (skipped " skipped[t] " times)" : "" }' "$tally" |
    sort -k1,1nr -k2 | sed 's|^|  |'
  ! awk '$2 != "Passed" && $2 != "Skipped" { found = 1 } END { exit !found }' "$tally"
}

status=0
for build in "$@"; do
  [ -d "$build" ] || { echo "soak: no build in $build"; exit 1; }
  name=$(basename "$build")
  start=$SECONDS
  for i in $(seq "$idlerounds"); do round "$build" "$results/$name-idle"; done
  idletime=$((SECONDS - start))
  start=$SECONDS
  startbusy
  for i in $(seq "$busyrounds"); do round "$build" "$results/$name-busy"; done
  stopbusy
  busytime=$((SECONDS - start))
  for stage in idle busy; do
    rounds=$idlerounds seconds=$idletime
    [ "$stage" = busy ] && rounds=$busyrounds seconds=$busytime
    echo "soak $name, $rounds rounds on $stage cores ($seconds s), failures/runs:"
    report "$results/$name-$stage" || status=1
  done
  # The signal check at its full count, once (each run is already a random moment), outside
  # ctest, whose time limit is the short count's.
  start=$SECONDS
  if MOLSPIN_SIGNALRUNS=$signalruns bash "$source/tests/window/signalmoments.sh" \
    "$build/molspin" >"$results/$name-signals" 2>&1; then
    echo "soak $name, signals ($((SECONDS - start)) s):"
    grep 'orphancheck:' "$results/$name-signals" | sed 's|^|  |'
  else
    echo "soak $name, signals: FAILED"
    sed 's|^|  |' "$results/$name-signals"
    status=1
  fi
done
exit $status
