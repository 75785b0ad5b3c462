# molspin-open measures between clicked atoms: three give the angle at the middle one, four the
# dihedral, with a line between them on the picture; Enter and a click on empty space clear it.
source "$(dirname "$0")/lib.sh"
startx

# Clicks the atoms (1-based) of a fixture where its first frame draws them.
clickatoms() {
  local file=$1
  shift
  declare -A X Y
  while read -r n x y; do X[$n]=$x; Y[$n]=$y; done < <("${PROBE[@]}" places "$FIXTURES/$file")
  for atom in "$@"; do
    [ -n "${X[$atom]:-}" ] || fail "$file: no place for atom $atom"
    # Two clicks between two reads of the mouse read as one: the next waits for the status
    # line to name this one.
    capturestatus "$WORK/statusbefore.png"
    xdotool mousemove "${X[$atom]}" "${Y[$atom]}" click 1
    for _ in $(seq 200); do
      capturestatus "$WORK/statusnow.png"
      [ "$(differing "$WORK/statusnow.png" "$WORK/statusbefore.png")" != 0 ] && continue 2
      sleep 0.05
    done
    fail "$file: the click on atom $atom changed nothing on the status line"
  done
}

# The status band of a new capture, into the file given.
capturestatus() {
  shoot
  convert "$WORK/shot.png" -crop 800x12+0+588 +repage "$1"
}

# Pixels of the measuring line's colour (255, 200, 80 at 5-6-5) in the last capture.
linepixels() {
  convert "$WORK/shot.png" -fuzz 4% -fill black +opaque 'rgb(255,202,82)' -fill white \
    -opaque 'rgb(255,202,82)' -format "%[fx:int(mean*w*h+0.5)]" info:
}

(cd "$WORK" && exec "$OPEN" "$FIXTURES/water.xyz" "$FIXTURES/butane-gauche.xyz" \
  "$FIXTURES/butane-anti.xyz" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waitwindow
waitstatus "water | H2O | 3 atoms$OPENLOOK"
[ "$(linepixels)" = 0 ] || fail "a measuring line before any click"

clickatoms water.xyz 2 1 3
waitstatus "water | H2O | 3 atoms | atom 3: H hydrogen | angle 2-1-3: 104.0°$OPENLOOK"
[ "$(linepixels)" -gt 50 ] || fail "no line between the measured atoms"
key Return
waitstatus "water | H2O | 3 atoms$OPENLOOK"
[ "$(linepixels)" = 0 ] || fail "Enter left the measuring line"
passed=1

key space
waitstatus "butane gauche | C4 | 4 atoms$OPENLOOK"
clickatoms butane-gauche.xyz 1 2 3 4
# 98 characters: the title loses its end.
waitstatus "butane ga... | C4 | 4 atoms | atom 4: C carbon | dihedral 1-2-3-4: 60.0°$OPENLOOK"
passed=$((passed + 1))

key space
waitstatus "butane anti | C4 | 4 atoms$OPENLOOK"
clickatoms butane-anti.xyz 4 3 2 1
waitstatus "butane anti | C4 | 4 atoms | atom 1: C carbon | dihedral 4-3-2-1: 180.0°$OPENLOOK"
xdotool mousemove 20 20 click 1
waitstatus "butane anti | C4 | 4 atoms$OPENLOOK"
passed=$((passed + 1))
key q
waitviewer
[ "$RC" = 0 ] || fail "q: exit code $RC"
echo "openmeasure: $passed passed, 0 failed"
