# The X connection broken under the frame loop (the server stopped or killed, the window killed
# from outside): every run ends within a second with a message on standard error and exit code 1,
# never hanging in the library's shutdown and never dying by a signal.
source "$(dirname "$0")/lib.sh"
ulimit -c 0
NBROUNDS=${XFAULTROUNDS:-8}  # each round runs every way once
LIMITMS=1000

# The ways to break the connection: the server stopped by TERM or KILL, the viewer's client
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

runs=0
longest=0
for round in $(seq "$NBROUNDS"); do
  for way in $WAYS; do
    [ -z "$XPID" ] && startx
    startviewer
    waitwindow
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
    [ "$RC" = 1 ] || fail "$way, round $round: exit code $RC, not 1: $(head -c 300 "$WORK/stderr")"
    grep -q '^molspin: ' "$WORK/stderr" || fail "$way, round $round: no message on standard error"
    case $way in
      server*) { wait "$XPID"; } 2>/dev/null || true; XPID="" ;;
    esac
    runs=$((runs + 1))
  done
done
[ -z "$(find "$WORK" -name 'core*' -print -quit)" ] || fail "a core was left"
echo "xfaults: $runs runs, every one ended with code 1 within $LIMITMS ms (longest $longest ms); $runs passed, 0 failed"
