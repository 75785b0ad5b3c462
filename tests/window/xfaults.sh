# The X connection broken under the frame loop (the server stopped or killed, the window killed
# from outside) in molspin and molspin-open: every run ends within a second with the lost
# connection said on standard error and exit code 1, never hanging in the library's shutdown and
# never dying by a signal (PIPE, 141, when the break lands while a frame is written).
source "$(dirname "$0")/lib.sh"
ulimit -c 0
FIXTURES=$(cd "$(dirname "$0")/../fixtures/molecules" && pwd)
NBROUNDS=${XFAULTROUNDS:-8}  # each round runs every way once, odd rounds molspin, even ones molspin-open
LIMITMS=1000
LOST="molspin: the connection to the X display was lost"
PIPEBIT=$((1 << (13 - 1)))  # SIGPIPE in the SigIgn mask of /proc/PID/status

# The ways to break the connection: the server stopped by TERM or KILL, the program's client
# killed through its window by xkill and by xdotool.
WAYS="serverterm serverkill xkill windowkill"

breakconnection() {
  case $1 in
    serverterm) kill -TERM "$XPID" ;;
    serverkill) kill -KILL "$XPID" ;;
    xkill) xkill -id "$WINDOWID" >/dev/null 2>&1 ;;
    windowkill) xdotool windowkill "$WINDOWID" ;;
  esac
}

startprogram() {
  if [ $(($1 % 2)) = 1 ]; then
    startviewer
  else
    startopen "$FIXTURES/caffeine-v3000.sdf"
  fi
}

# The break can land while a frame is written at any load; the window open means the
# dispositions are set, and PIPE must be ignored by then.
ignorespipe() {
  local mask
  mask=$(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$VIEWERPID/status")
  [ $((0x$mask & PIPEBIT)) != 0 ]
}

runs=0
longest=0
for round in $(seq "$NBROUNDS"); do
  for way in $WAYS; do
    [ -z "$XPID" ] && startx
    startprogram "$round"
    waitwindow
    ignorespipe || fail "$way, round $round: PIPE is not ignored"
    key x
    # Keys keep it turning, each frame copied to the screen, while the connection breaks at a
    # moment that moves from run to run.
    xdotool key --delay 0 $(printf '6 %.0s' $(seq 150)) >/dev/null 2>&1 &
    typist=$!
    sleep "0.$(( (round * 37 + ${#way} * 11) % 30 + 5 ))"
    broken=$(date +%s%N)
    breakconnection "$way"
    exitswithin "$LIMITMS" || fail "$way, round $round: still running ${LIMITMS} ms after the break"
    took=$(( ($(date +%s%N) - broken) / 1000000 ))
    [ "$took" -gt "$longest" ] && longest=$took
    waitviewer
    wait "$typist" 2>/dev/null || true
    [ "$RC" != 141 ] || fail "$way, round $round: killed by PIPE (exit code 141)"
    [ "$RC" = 1 ] || fail "$way, round $round: exit code $RC, not 1: $(head -c 300 "$WORK/stderr")"
    grep -qxF "$LOST" "$WORK/stderr" || fail "$way, round $round: not '$LOST': $(head -c 300 "$WORK/stderr")"
    case $way in
      server*) { wait "$XPID"; } 2>/dev/null || true; XPID="" ;;
    esac
    runs=$((runs + 1))
  done
done
[ -z "$(find "$WORK" -name 'core*' -print -quit)" ] || fail "a core was left"
echo "xfaults: $runs runs, every one ended with code 1 within $LIMITMS ms (longest $longest ms); $runs passed, 0 failed"
