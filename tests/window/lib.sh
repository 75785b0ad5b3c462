# Shared steps for the window tests: an X server of the test's own, the viewer in a scratch
# folder beside its start-up picture, keys typed with xdotool and the screen read with xwd.
set -euo pipefail

MOLSPIN=$(readlink -f "$1")
WORK=$(mktemp -d)
XPID=""
VIEWERPID=""

cleanup() {
  [ -n "$VIEWERPID" ] && kill "$VIEWERPID" 2>/dev/null || true
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb on a free display number and exports DISPLAY. Without -noreset the server resets
# whenever its last client leaves, and drops a viewer that connects in that moment.
startx() {
  exec 3<> "$WORK/displayfd"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
  XPID=$!
  local n=""
  for _ in $(seq 100); do
    n=$(head -n1 "$WORK/displayfd" 2>/dev/null || true)
    [ -n "$n" ] && break
    sleep 0.05
  done
  [ -n "$n" ] || fail "Xvfb did not start"
  export DISPLAY=":$n"
}

# Starts the viewer in $WORK with the start-up picture given (default: the one built beside it).
startviewer() {
  local picture=${1:-$(dirname "$MOLSPIN")/keyb.bmp}
  [ "$picture" = none ] || cp "$picture" "$WORK/keyb.bmp"
  (cd "$WORK" && exec "$MOLSPIN" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
}

# Waits for the viewer to exit and leaves its exit code in RC.
waitviewer() {
  RC=0
  for _ in $(seq 100); do
    kill -0 "$VIEWERPID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$VIEWERPID" 2>/dev/null && fail "viewer still running"
  wait "$VIEWERPID" || RC=$?
  VIEWERPID=""
}

key() {
  xdotool key --delay 40 "$@"
}

# Captures the screen into $WORK/shot.png.
shoot() {
  xwd -root -silent | convert xwd:- "$WORK/shot.png"
}

# The pixel at x y of the last capture, as "r g b".
pixel() {
  convert "$WORK/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}

# Polls the screen until the pixel at x y satisfies the test "cond r g b", or fails.
waitpixel() {
  local x=$1 y=$2 cond=$3
  for _ in $(seq 60); do
    shoot
    # shellcheck disable=SC2046
    $cond $(pixel "$x" "$y") && return 0
    sleep 0.1
  done
  fail "pixel ($x, $y) is $(pixel "$x" "$y"), not $cond"
}

# Colour classes as a user sees them.
iscarbon() { [ "$1" -lt 90 ] && [ "$2" -gt 170 ] && [ "$3" -gt 210 ]; }
ishydrogen() { [ "$1" -gt 210 ] && [ "$2" -gt 210 ] && [ "$3" -lt 90 ]; }
isblack() { [ "$1" -lt 10 ] && [ "$2" -lt 10 ] && [ "$3" -lt 10 ]; }

# How far the last capture is from a picture, as a root-mean-square error between 0 and 1.
distance() {
  compare -metric RMSE "$WORK/shot.png" "$1" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'
}

# True when the last capture shows the picture (allowing for 16-bit colour steps).
showspicture() {
  awk -v d="$(distance "$1")" 'BEGIN { exit !(d < 0.03) }'
}

# Polls the screen until it shows the picture, or fails saying what it was.
waitpicture() {
  for _ in $(seq 60); do
    shoot
    showspicture "$1" && return 0
    sleep 0.1
  done
  fail "start-up screen is not $(basename "$1") (distance $(distance "$1"))"
}
