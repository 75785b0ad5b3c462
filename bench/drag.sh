# Turning by mouse drag in a real window: molspin-open (its default style and ball-and-stick)
# beside RasMol's GTK build on the same 49,221-atom protein, each dragged the same way by xdotool
# under an X server of its own. For each: the pictures it put in its window a second, counted by
# the server's damage reports (bench/damagecount), and its share of one core over the drag.
# Usage: bash bench/drag.sh MOLSPIN DAMAGECOUNT
source "$(dirname "$0")/../tests/window/lib.sh"
DAMAGECOUNT=$(readlink -f "$2")
PROTEIN=$(dirname "$0")/../tests/fixtures/real/1tii.pdb.gz
SPACING=80         # Å between the copies' origins: 1tii spans about 73 Å
STEPS=500          # pointer moves in one drag, STEPMS apart: five seconds
STEPMS=10
STEPX=4            # pixels each move, right then back left, and down then back up
STEPY=2
LEG=125            # moves before the drag turns back
PICTURESGOAL=45    # molspin-open's default style, pictures a second
SHAREGOAL=35       # and at most this share of a core, percent
CANVAS=800x600     # the drawing area of both programs

cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The whole drag as one xdotool command line, so its pace does not wait for a shell.
dragpath() {
  local i sign pause
  pause=$(awk -v ms="$STEPMS" 'BEGIN { print ms / 1000 }')
  for ((i = 0; i < STEPS; i++)); do
    sign=$(((i / LEG) % 2 == 0 ? 1 : -1))
    printf 'mousemove_relative -- %d %d sleep %s ' $((sign * STEPX)) $((sign * STEPY)) "$pause"
  done
}

# Nine copies of the protein on a 3 x 3 grid, each copy one chain (A to I) in which the original
# chains keep their residue numbers plus 1000 for each chain before them; atoms renumbered,
# waters and CONECT records left out, HELIX and SHEET records repeated for every copy.
makeninefold() {
  zcat -f "$1" | awk -v SPACING="$SPACING" '
    function chainbase(c) { if (!(c in Base)) Base[c] = 1000 * nbchains++; return Base[c] }
    # The record with the field of WIDTH at column FROM (from 1) replaced by TEXT.
    function put(line, from, width, text) {
      return substr(line, 1, from - 1) sprintf("%" width "s", text) substr(line, from + width)
    }
    # The record with the residue whose chain is at column CHAIN and number at NUMBER in COPY.
    function moved(line, copy, chain, number,    c) {
      c = substr(line, chain, 1)
      if (c == " ") return line
      line = put(line, number, 4, chainbase(c) + substr(line, number, 4))
      return put(line, chain, 1, Letter[copy])
    }
    BEGIN { split("A B C D E F G H I", Letter, " ") }
    /^HETATM/ && substr($0, 18, 3) == "HOH" { next }
    /^(ATOM  |HETATM)/ { chainbase(substr($0, 22, 1)); Atoms[++nbatoms] = $0 }
    /^HELIX / { Helices[++nbhelices] = $0 }
    /^SHEET / { Strands[++nbstrands] = $0 }
    END {
      for (copy = 1; copy <= 9; copy++)
        for (i = 1; i <= nbhelices; i++) {
          n = (copy - 1) * nbhelices + i
          line = put(put(Helices[i], 8, 3, n), 12, 3, n)
          print moved(moved(line, copy, 20, 22), copy, 32, 34)
        }
      for (copy = 1; copy <= 9; copy++)
        for (i = 1; i <= nbstrands; i++) {
          line = put(Strands[i], 12, 3, copy substr(Strands[i], 14, 1))
          line = moved(moved(line, copy, 22, 23), copy, 33, 34)
          print moved(moved(line, copy, 50, 51), copy, 65, 66)
        }
      serial = 0
      for (copy = 1; copy <= 9; copy++) {
        dx = SPACING * ((copy - 1) % 3); dy = SPACING * int((copy - 1) / 3)
        for (i = 1; i <= nbatoms; i++) {
          line = moved(put(Atoms[i], 7, 5, ++serial), copy, 22, 23)
          line = put(line, 31, 8, sprintf("%.3f", substr(line, 31, 8) + dx))
          print put(line, 39, 8, sprintf("%.3f", substr(line, 39, 8) + dy))
        }
        printf "TER   %5d\n", ++serial
      }
      print "END"
    }'
}

# Waits until a shown window's title matches the pattern; leaves its id in WINDOWID.
waitnamed() {
  WINDOWID=""
  for _ in $(seq 600); do
    WINDOWID=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$WINDOWID" ] && return 0
    sleep 0.05
  done
  fail "no window titled $1: $(cat "$WORK/stdout" "$WORK/stderr" 2>/dev/null)"
}

# Waits until the window has shown no new picture for a second: the file read and the first
# frame drawn.
waitsettled() {
  local count
  for _ in $(seq 60); do
    "$DAMAGECOUNT" "$1" >"$WORK/settle" &
    count=$!
    sleep 1
    kill -TERM "$count"
    wait "$count" || true
    [ "$(awk 'NR == 2 { print $1 }' "$WORK/settle")" = 0 ] && return 0
  done
  fail "the window never settled"
}

# Drags across the drawing area, which starts LEFT x TOP pixels into WINDOW, and prints
# "pictures-a-second copies-a-second share% X-share%" of the program PID over the drag: a picture
# is a window that differs from the one before, a copy any burst of drawing into the window.
measuredrag() {
  local pid=$1 window=$2 left=$3 top=$4 count p0 x0 t0 p1 x1 t1 path
  path=$(dragpath)
  "$DAMAGECOUNT" "$window" >"$WORK/count" &
  count=$!
  for _ in $(seq 100); do grep -q ready "$WORK/count" 2>/dev/null && break; sleep 0.05; done
  xdotool mousemove --window "$window" $((left + 400 - LEG * STEPX / 2)) \
    $((top + 300 - LEG * STEPY / 2)) mousedown 1
  p0=$(cputicks "$pid"); x0=$(cputicks "$XPID"); t0=$(date +%s%N)
  # shellcheck disable=SC2086
  xdotool $path
  p1=$(cputicks "$pid"); x1=$(cputicks "$XPID"); t1=$(date +%s%N)
  kill -TERM "$count"
  wait "$count" || true
  xdotool mouseup 1
  read -r pictures _ copies _ < <(sed -n 2p "$WORK/count")
  awk -v n="$pictures" -v c="$copies" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) \
    -v hz="$(getconf CLK_TCK)" 'BEGIN { w = t / 1e9
      printf "%.1f %.1f %.0f %.0f\n", n / w, c / w, 100 * p / hz / w, 100 * x / hz / w }'
}

report() {
  printf "  %-52s %5s pictures a second (%s copies), %3s%% of a core (X server %s%%)\n" "$@"
}

# molspin-open with the arguments given, measured; its window is the drawing area.
dragopen() {
  local label=$1 pictures copies share xshare
  shift
  (cd "$WORK" && exec "$OPEN" "$@" "$WORK/nine.pdb" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
  waitnamed '^molspin-open - '
  waitsettled "$WINDOWID"
  read -r pictures copies share xshare < <(measuredrag "$VIEWERPID" "$WINDOWID" 0 0)
  key q
  waitviewer
  OPENPICTURES=$pictures
  OPENSHARE=$share
  report "molspin-open, $label" "$pictures" "$copies" "$share" "$xshare"
}

# RasMol's GTK build on the same file after the script of commands given, one a line (its
# standard input is a FIFO held open, as a terminal would be), its window sized so that its
# drawing area, below the menu bar, is CANVAS.
dragrasmol() {
  local label=$1 commands=$2 pictures copies share xshare pid menu
  rm -f "$WORK/rasmolin"
  mkfifo "$WORK/rasmolin"
  printf '%s\n' "$commands" >"$WORK/style.ras"
  (cd "$WORK" && exec rasmol-gtk -script style.ras nine.pdb <"$WORK/rasmolin" >"$WORK/stdout" 2>&1) &
  pid=$!
  exec 4>"$WORK/rasmolin"
  waitnamed '^RasMol - '
  menu=$(($(xwininfo -id "$WINDOWID" | awk '/Height:/ { print $2 }') - $(xwininfo -id "$WINDOWID" |
    awk '/Width:/ { print $2 }')))
  xdotool windowsize "$WINDOWID" "${CANVAS%x*}" $((${CANVAS#*x} + menu))
  waitsettled "$WINDOWID"
  read -r pictures copies share xshare < <(measuredrag "$pid" "$WINDOWID" 0 "$menu")
  exec 4>&-
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  RASMOLPICTURES=$pictures
  report "rasmol-gtk, $label" "$pictures" "$copies" "$share" "$xshare"
}

startx 1024x768x24
makeninefold "$PROTEIN" >"$WORK/nine.pdb"
echo
echo "Turning by drag, $(grep -c '^ATOM' "$WORK/nine.pdb") atoms (1tii nine times), $STEPS moves of" \
  "($STEPX, $STEPY) pixels $STEPMS ms apart, Xvfb 1024 x 768 x 24, $(nproc) cores:"
dragopen "default style (cartoon)"
verdict=$(awk -v p="$OPENPICTURES" -v s="$OPENSHARE" -v gp="$PICTURESGOAL" -v gs="$SHAREGOAL" \
  'BEGIN { print (p >= gp && s <= gs ? "met" : "MISSED") }')
echo "    goal: >= $PICTURESGOAL pictures a second at <= $SHAREGOAL% of a core: $verdict"
dragopen "--style ball-and-stick" --style ball-and-stick
BALLPICTURES=$OPENPICTURES
if command -v rasmol-gtk >/dev/null; then
  dragrasmol "its default (wireframe)" "echo default"
  echo "    molspin-open ball-and-stick at least RasMol's pictures a second:" \
    "$(awk -v a="$BALLPICTURES" -v b="$RASMOLPICTURES" 'BEGIN { print (a >= b ? "met" : "MISSED") }')"
  dragrasmol "cartoon" "$(printf 'wireframe off\ncartoon')"
  dragrasmol "ball and stick (spacefill 0.4, wireframe 0.15)" "$(printf 'spacefill 0.4\nwireframe 0.15')"
else
  echo "  rasmol-gtk not installed: no peer measured"
fi
