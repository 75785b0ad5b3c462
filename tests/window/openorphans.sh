# molspin-open ended by a signal while its window shows a molecule and a reader waits on a FIFO
# for the next: the reader ends with it, whichever signal it was.
source "$(dirname "$0")/lib.sh"
set -m  # background jobs keep INT, as from a terminal
OPEN=$(dirname "$MOLSPIN")/molspin-open
FIXTURES=$(cd "$(dirname "$0")/../fixtures/molecules" && pwd)
startx
FIFO=$WORK/wait.sdf
mkfifo "$FIFO"
# Held open at both ends here, so that the reader's open returns and its descriptor names the
# FIFO while it waits for the bytes; molspin-open itself is started without it.
exec 4<>"$FIFO"
passed=0

# The child of the program that has the FIFO open: the reader waiting on it, not the one that
# read the file before it, nor any other child.
fiforeader() {
  local child link
  for child in $(pgrep -P "$VIEWERPID"); do
    for link in /proc/"$child"/fd/*; do
      [ "$(readlink "$link" 2>/dev/null)" = "$FIFO" ] && { echo "$child"; return 0; }
    done
  done
  return 1
}

# True while the process runs: a zombie has ended, whoever is to reap it.
running() {
  local state
  state=$(sed -E 's/.*\) (.).*/\1/' /proc/"$1"/stat 2>/dev/null) || return 1
  [ "$state" != Z ]
}

# True once the reader has ended and no process names the FIFO on its command line.
readergone() {
  for _ in $(seq 600); do
    ! running "$1" && ! pgrep -f -- "$FIFO" >/dev/null && return 0
    sleep 0.1
  done
  return 1
}

for signal in TERM HUP INT KILL; do
  (cd "$WORK" && exec "$OPEN" "$FIXTURES/water.xyz" "$FIFO" >"$WORK/stdout" 2>"$WORK/stderr" 4>&-) &
  VIEWERPID=$!
  waittitle "molspin-open - water (1/?)"
  READERPID=""
  for _ in $(seq 600); do
    READERPID=$(fiforeader) && break
    sleep 0.1
  done
  [ -n "$READERPID" ] || fail "$signal: no reader has the FIFO open"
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
