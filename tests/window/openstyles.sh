# molspin-open's looks in a window: r steps through the styles and c through the colour schemes
# (oxygen red by element, two chains two colours, each shaded by the light), w and y hide and show waters and hydrogens and
# the status line counts what shows, z brings back the first view exactly, and d turns the depth
# cue off and on.
source "$(dirname "$0")/lib.sh"
CHAINS=$FIXTURES/twochains.pdb
startx

# How many pixels of the last capture above the status band show the colour at some brightness:
# the light shades each atom from dark to bright in its own colour, so a pixel counts when it is
# not dark and its red, green and blue stand in the colour's proportions (cosine over 0.99).
nearcolour() {
  local hex=${1#\#}
  convert "$WORK/shot.png" -crop 800x586+0+0 -depth 8 txt:- |
    awk -v r=$((16#${hex:0:2})) -v g=$((16#${hex:2:2})) -v b=$((16#${hex:4:2})) -F'[(),]' '
      NR > 1 && $3 + $4 + $5 > 150 {
        dot = $3 * r + $4 * g + $5 * b
        if (dot * dot > 0.98 * ($3 * $3 + $4 * $4 + $5 * $5) * (r * r + g * g + b * b)) n++
      }
      END { print n + 0 }'
}

(cd "$WORK" && exec "$OPEN" "$CHAINS" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waittitle "molspin-open - twochains.pdb (1/1)"
SCENE="twochains.pdb | C8H16N4O9"
waitstatus "$SCENE | 37 atoms | ball-and-stick, element"
cp "$WORK/shot.png" "$WORK/first.png"
[ "$(nearcolour '#FF0D0D')" -gt 20 ] || fail "element: no red oxygen on the screen"
balls=$(litpixels "$WORK/first.png")

# r: spacefill lights more of the screen; four more come round to the first picture.
key r
waitstatus "$SCENE | 37 atoms | spacefill, element"
[ "$(litpixels)" -gt $((2 * balls)) ] || fail "spacefill: $(litpixels) lit pixels against $balls"
for style in sticks wireframe cartoon ball-and-stick; do
  key r
  waitstatus "$SCENE | 37 atoms | $style, element"
done
waitscreen "r five times" "$WORK/first.png"
passed=2

# c: by chain, the two chains in the palette's first two colours and no red left.
key c
waitstatus "$SCENE | 37 atoms | ball-and-stick, chain"
[ "$(nearcolour '#4E9AFF')" -gt 20 ] || fail "chain: no atom in the first chain's blue"
[ "$(nearcolour '#FFA020')" -gt 20 ] || fail "chain: no atom in the second chain's orange"
[ "$(nearcolour '#FF0D0D')" -lt 3 ] || fail "chain: oxygen still red"
for scheme in structure molspin element; do
  key c
  waitstatus "$SCENE | 37 atoms | ball-and-stick, $scheme"
done
waitscreen "c four times" "$WORK/first.png"
passed=$((passed + 2))

# w and y: the count of what shows, and the picture back when both show again.
key w
waitstatus "$SCENE | 34 of 37 atoms shown | ball-and-stick, element"
key y
waitstatus "$SCENE | 18 of 37 atoms shown | ball-and-stick, element"
[ "$(litpixels)" -lt "$balls" ] || fail "w y: as many pixels lit as before"
key w y
waitstatus "$SCENE | 37 atoms | ball-and-stick, element"
waitscreen "w y w y" "$WORK/first.png"
passed=$((passed + 1))

# z: after turns, moves and the camera, the first view exactly.
key 6 6 8 t k minus
for _ in $(seq 40); do
  shoot
  [ "$(differing565 "$WORK/shot.png" "$WORK/first.png")" != 0 ] && break
  sleep 0.1
done
[ "$(differing565 "$WORK/shot.png" "$WORK/first.png")" != 0 ] || fail "the keys changed nothing"
key z
waitscreen "z" "$WORK/first.png"
passed=$((passed + 1))

# d: with the depth cue off the atoms farther back are as bright as the near ones, so the
# picture above the status band is brighter on the whole; a second d brings the first back.
brightness() {
  convert "$1" -crop 800x586+0+0 -colorspace gray -format "%[fx:mean]" info:
}
cued=$(brightness "$WORK/first.png")
key d
for _ in $(seq 40); do
  shoot
  awk -v a="$(brightness "$WORK/shot.png")" -v b="$cued" 'BEGIN { exit !(a > b * 1.1) }' && break
  sleep 0.1
done
awk -v a="$(brightness "$WORK/shot.png")" -v b="$cued" 'BEGIN { exit !(a > b * 1.1) }' ||
  fail "d: the picture no brighter without the depth cue"
key d
waitscreen "d d" "$WORK/first.png"
passed=$((passed + 1))

key q
waitviewer
[ "$RC" = 0 ] || fail "q: exit code $RC"
echo "openstyles: $passed passed, 0 failed"
