# Shared steps for the window tests: an X server of the test's own, the viewer in a scratch
# folder beside its start-up picture, keys typed with xdotool and the screen read with xwd.
set -euo pipefail

MOLSPIN=$(readlink -f "$1")
# molspin-open beside the viewer, the probe that draws what it should show, and the fixtures.
OPEN=$(dirname "$MOLSPIN")/molspin-open
FIXTURES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../fixtures/molecules" && pwd)
# The probe reads files in its own process, where the toolkit keeps a few blocks for good.
PROBE=(env "LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../chemistry" && pwd)/lsan.supp"
  "$(dirname "$MOLSPIN")/tests/openprobe")
WORK=$(mktemp -d)
XPID=""
WMPID=""
VIEWERPID=""

cleanup() {
  [ -n "$VIEWERPID" ] && kill "$VIEWERPID" 2>/dev/null || true
  [ -n "$WMPID" ] && kill "$WMPID" 2>/dev/null || true
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb on a free display number and exports DISPLAY; its screen is 800x600x24 unless
# another WIDTHxHEIGHTxDEPTH is given. Without -noreset the server resets whenever its last client
# leaves, and drops a viewer that connects in that moment.
startx() {
  : >"$WORK/displayfd"
  exec 3<> "$WORK/displayfd"
  Xvfb -displayfd 3 -screen 0 "${1:-800x600x24}" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
  XPID=$!
  exec 3>&-
  local n=""
  for _ in $(seq 400); do
    n=$(head -n1 "$WORK/displayfd" 2>/dev/null || true)
    [ -n "$n" ] && break
    sleep 0.05
  done
  [ -n "$n" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  export DISPLAY=":$n"
}

# Stops the X server startx started (and the window manager on it).
stopx() {
  [ -n "$WMPID" ] && kill "$WMPID" 2>/dev/null && wait "$WMPID" 2>/dev/null
  WMPID=""
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null && wait "$XPID" 2>/dev/null
  XPID=""
  true
}

# Starts openbox on the server and waits until it manages windows.
startwm() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WMPID=$!
  for _ in $(seq 400); do
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "openbox did not start: $(cat "$WORK/openbox.log")"
}

# Waits until a window titled molspin exists and leaves its id in WINDOWID (twenty seconds at
# most, as the other waits here: every core may be busy with other tests).
waitwindow() {
  WINDOWID=""
  for _ in $(seq 400); do
    # The title, set once the screen mode is: the window exists, named, from the library's start.
    WINDOWID=$(xdotool search --name '^molspin.* - ' 2>/dev/null | head -n1 || true)
    [ -n "$WINDOWID" ] && return 0
    sleep 0.05
  done
  fail "no viewer window: $(cat "$WORK/stdout" "$WORK/stderr" 2>/dev/null)"
}

# Starts the viewer in $WORK with the start-up picture given (default: the one built beside it).
startviewer() {
  local picture=${1:-$(dirname "$MOLSPIN")/keyb.bmp}
  [ "$picture" = none ] || cp "$picture" "$WORK/keyb.bmp"
  (cd "$WORK" && exec "$MOLSPIN" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
}

# Starts molspin-open, built beside the viewer, in $WORK with the arguments given.
startopen() {
  (cd "$WORK" && exec "$(dirname "$MOLSPIN")/molspin-open" "$@" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
}

# Waits up to the given milliseconds for the viewer to exit; true when it did.
exitswithin() {
  local deadline=$(( $(date +%s%N) + $1 * 1000000 ))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    kill -0 "$VIEWERPID" 2>/dev/null || return 0
    sleep 0.02
  done
  ! kill -0 "$VIEWERPID" 2>/dev/null
}

# Waits until no window of the programs is left. The X server destroys an ended program's
# window only once it sees the connection close, a moment after the process is gone: until then
# the next program's wait for its window, title or picture would find this one's. A server
# stopped meanwhile holds no window (and its display number may be another test's by now).
waitnowindow() {
  for _ in $(seq 400); do
    [ -n "$XPID" ] && running "$XPID" || return 0
    [ -z "$(title)" ] && return 0
    sleep 0.05
  done
  fail "the window '$(title)' outlived its program"
}

# The child of the process (first argument) that has the FIFO (second) open, and no other: a
# reader of another file, done or not, is not it. A reader still waiting in open() holds no
# descriptor yet: a test that looks for it holds the FIFO open itself (holdfifo).
fiforeader() {
  local child link
  for child in $(pgrep -P "$1"); do
    for link in /proc/"$child"/fd/*; do
      [ "$(readlink "$link" 2>/dev/null)" = "$2" ] && { echo "$child"; return 0; }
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

# Waits until the fiforeader of the program and FIFO is there; leaves its id in READERPID.
waitfiforeader() {
  READERPID=""
  for _ in $(seq 400); do
    READERPID=$(fiforeader "$1" "$2") && return 0
    sleep 0.05
  done
  fail "no reader has $2 open"
}

# Holds the FIFO open at both ends in a process of its own, so that a reader's open returns and
# it waits for bytes that never come; HOLDERPID is that process.
holdfifo() {
  (exec 4<>"$1" && exec sleep 86400) &
  HOLDERPID=$!
}

# Waits for the viewer to exit, and its window to go, and leaves its exit code in RC. A
# sanitized build on a loaded machine may take seconds over its leak check at exit: the wait
# allows twenty.
waitviewer() {
  RC=0
  for _ in $(seq 400); do
    kill -0 "$VIEWERPID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$VIEWERPID" 2>/dev/null && fail "viewer still running"
  wait "$VIEWERPID" || RC=$?
  VIEWERPID=""
  waitnowindow
}

key() {
  xdotool key --delay 40 "$@"
}

# Types the keys one at a time, each once the one before it has drawn its frame (a screen unlike
# the one before the key), and returns once the last one's frame has settled: then the screen
# is the frame of all of them, however slowly they were drawn. Each key must change the picture.
keysdrawn() {
  local k
  for k in "$@"; do
    shoot
    cp "$WORK/shot.png" "$WORK/beforekey.png"
    key "$k"
    for _ in $(seq 200); do
      shoot
      [ "$(differing "$WORK/shot.png" "$WORK/beforekey.png")" != 0 ] && continue 2
      sleep 0.05
    done
    fail "the key $k drew no new frame"
  done
  # The frame copied in one band of rows: the next capture shows all of it.
  cp "$WORK/shot.png" "$WORK/beforekey.png"
  shoot
  [ "$(differing "$WORK/shot.png" "$WORK/beforekey.png")" = 0 ] || fail "the screen changed after the last key's frame"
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

# A picture cut to 5-6-5 bits, as a 16-bit frame holds it: the X copy and the PNG writer widen
# 16-bit pixels to 24 bits with different rounding, one step in 256. ROWS (a geometry) limits it
# to some rows.
to565() {
  convert "$1" ${ROWS:+-crop "$ROWS"} -channel R,B -evaluate And 63488 -channel G \
    -evaluate And 64512 +channel -depth 8 "$2"
}

# How many pixels two pictures differ in.
differing() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# The same, both cut to 5-6-5 bits first.
differing565() {
  to565 "$1" "$WORK/a565.png"
  to565 "$2" "$WORK/b565.png"
  differing "$WORK/a565.png" "$WORK/b565.png"
}

# Polls until the screen settles on the picture given (at 5-6-5), or fails saying what.
waitscreen() {
  local what=$1 picture=$2 n=""
  for _ in $(seq 100); do
    shoot
    n=$(differing565 "$WORK/shot.png" "$picture")
    [ "$n" = 0 ] && return 0
    sleep 0.1
  done
  fail "$what: the screen differs from $(basename "$picture") in $n pixels"
}

# How molspin-open shows a small molecule, last on its status line.
OPENLOOK=" | ball-and-stick, element"

# Polls until molspin-open's status band reads the text; PROBE holds the command of
# tests/openprobe, which draws the band expected.
waitstatus() {
  "${PROBE[@]}" band "$1" "$WORK/band.png" || fail "probe could not draw the band"
  ROWS=800x12+0+588 waitscreen "status '$1'" "$WORK/band.png"
}

# Polls until the screen is the snapshot tool's picture of the key codes given after WHAT, at
# 5-6-5, and still is half a second later; SNAPSHOT names the tool.
waitsnapshot() {
  local what=$1
  shift
  "$SNAPSHOT" "$WORK/expected.png" "$@" || fail "snapshot failed"
  to565 "$WORK/expected.png" "$WORK/expected565.png"
  for _ in $(seq 100); do
    shoot
    to565 "$WORK/shot.png" "$WORK/shot565.png"
    if [ "$(differing "$WORK/shot565.png" "$WORK/expected565.png")" = 0 ]; then
      sleep 0.5
      shoot
      to565 "$WORK/shot.png" "$WORK/shot565.png"
      [ "$(differing "$WORK/shot565.png" "$WORK/expected565.png")" = 0 ] && return 0
      break
    fi
    sleep 0.25
  done
  fail "$what: the screen differs from the snapshot of its keys in" \
    "$(differing "$WORK/shot565.png" "$WORK/expected565.png") pixels"
}

# The title of the program's window (molspin's or molspin-open's), empty when there is none.
title() { xdotool search --name '^molspin.* - ' getwindowname 2>/dev/null | head -n1; }

# Waits until the window's title is the one given (twenty seconds at most: a sanitized
# molspin-open on two busy cores takes seconds to load the toolkit and read a file).
waittitle() {
  for _ in $(seq 400); do
    [ "$(title)" = "$1" ] && return 0
    sleep 0.05
  done
  fail "title is '$(title)', not '$1'"
}

# How many pixels of a picture (default: the last capture) are not black.
litpixels() {
  convert "${1:-$WORK/shot.png}" -fill white +opaque black -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Polls until the rows CROP (WxH+X+Y) of the screen are those of a picture at 5-6-5, or fails
# saying WHAT.
waitrows() {
  local picture=$1 crop=$2 what=$3
  convert "$picture" -crop "$crop" +repage "$WORK/rows.png"
  to565 "$WORK/rows.png" "$WORK/rows565.png"
  for _ in $(seq 100); do
    shoot
    convert "$WORK/shot.png" -crop "$crop" +repage "$WORK/shotrows.png"
    to565 "$WORK/shotrows.png" "$WORK/shot565.png"
    [ "$(differing "$WORK/shot565.png" "$WORK/rows565.png")" = 0 ] && return 0
    sleep 0.1
  done
  fail "$what"
}

