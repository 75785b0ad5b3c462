# molspin-open ended by a signal while its window shows a molecule and a reader waits on a FIFO
# for the next: the reader ends with it, whichever signal it was.
source "$(dirname "$0")/lib.sh"
set -m  # background jobs keep INT, as from a terminal
OPEN=$(dirname "$MOLSPIN")/molspin-open
FIXTURES=$(cd "$(dirname "$0")/../fixtures/molecules" && pwd)
startx
FIFO=$WORK/wait.sdf
mkfifo "$FIFO"
holdfifo "$FIFO"
trap '[ -n "$HOLDERPID" ] && kill "$HOLDERPID" 2>/dev/null; cleanup' EXIT
passed=0

# True once the reader has ended and no process names the FIFO on its command line.
readergone() {
  for _ in $(seq 600); do
    ! running "$1" && ! pgrep -f -- "$FIFO" >/dev/null && return 0
    sleep 0.1
  done
  return 1
}

for signal in TERM HUP INT KILL; do
  (cd "$WORK" && exec "$OPEN" "$FIXTURES/water.xyz" "$FIFO" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
  waittitle "molspin-open - water (1/?)"
  waitfiforeader "$VIEWERPID" "$FIFO"
  kill -s "$signal" "$VIEWERPID"
  RC=0
  wait "$VIEWERPID" || RC=$?
  VIEWERPID=""
  [ "$RC" = $((128 + $(kill -l "$signal"))) ] || fail "$signal: exit code $RC"
  if ! readergone "$READERPID"; then
    left=$(pgrep -af -- "$FIFO")
    for pid in $READERPID $(pgrep -f -- "$FIFO"); do kill -9 "$pid" 2>/dev/null || true; done
    fail "$signal: the reader $READERPID left: $left"
  fi
  waitnowindow  # the next run's title is told from this one's only once this one is gone
  passed=$((passed + 1))
done
echo "openorphans: $passed passed, 0 failed"
