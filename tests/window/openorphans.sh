# molspin-open ended by a signal while its window shows a molecule and a reader waits on a FIFO
# for the next: the reader ends with it, whichever signal it was.
source "$(dirname "$0")/lib.sh"
set -m  # background jobs keep INT, as from a terminal
OPEN=$(dirname "$MOLSPIN")/molspin-open
FIXTURES=$(cd "$(dirname "$0")/../fixtures/molecules" && pwd)
startx
mkfifo "$WORK/wait.sdf"
passed=0

# True once no process names the FIFO on its command line: the program and its reader.
readersgone() {
  for _ in $(seq 600); do
    pgrep -f -- "$WORK/wait.sdf" >/dev/null || return 0
    sleep 0.1
  done
  return 1
}

for signal in TERM HUP INT KILL; do
  (cd "$WORK" && exec "$OPEN" "$FIXTURES/water.xyz" "$WORK/wait.sdf" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
  waitwindow
  for _ in $(seq 600); do
    pgrep -P "$VIEWERPID" >/dev/null && break
    sleep 0.1
  done
  pgrep -P "$VIEWERPID" >/dev/null || fail "$signal: no reader for the FIFO"
  kill -s "$signal" "$VIEWERPID"
  RC=0
  wait "$VIEWERPID" || RC=$?
  VIEWERPID=""
  [ "$RC" = $((128 + $(kill -l "$signal"))) ] || fail "$signal: exit code $RC"
  if ! readersgone; then
    left=$(pgrep -af -- "$WORK/wait.sdf")
    for pid in $(pgrep -f -- "$WORK/wait.sdf"); do kill -9 "$pid"; done
    fail "$signal: a reader left: $left"
  fi
  for _ in $(seq 200); do
    xdotool search --name '^molspin.* - ' >/dev/null 2>&1 || break
    sleep 0.05
  done
  passed=$((passed + 1))
done
echo "openorphans: $passed passed, 0 failed"
