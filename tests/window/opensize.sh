# molspin-open's window size: --size 1280x720 opens that window, whose picture is the 800 x 600
# one scaled in layout (the same molecule 1.2 times as large about the centre, the status line at
# the bottom) and whose atoms a click finds; sizes too large or malformed are refused with code
# 2; b keeps a picture drawn anew at three times the window's size, --picture-scale the snapshot.
source "$(dirname "$0")/lib.sh"
WATER=$FIXTURES/water.xyz
startx 1920x1080x24

# The lit pixels' box of a picture above its status band: "LEFT TOP WIDTH HEIGHT".
litbox() {
  convert "$1" -crop "$2x$(($3 - 12))+0+0" +repage -fill white +opaque black -trim \
    -format "%[fx:page.x] %[fx:page.y] %w %h\n" info:
}

# 1. The window, its picture as the probe draws the frame at that size, and its layout.
(cd "$WORK" && exec "$OPEN" --size 1280x720 "$WATER" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waitwindow
eval "$(xdotool getwindowgeometry --shell "$WINDOWID")"
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 720 ] || fail "the window is ${WIDTH}x$HEIGHT"
PROBESIZE=1280x720 "${PROBE[@]}" picture "$WATER" "$WORK/expected.png" || fail "probe picture"
"${PROBE[@]}" picture "$WATER" "$WORK/base.png" || fail "probe picture"
waitrows "$WORK/expected.png" 1280x708+0+0 "the 1280x720 picture is not the frame drawn at that size"
read -r bx by bw bh < <(litbox "$WORK/base.png" 800 600)
read -r sx sy sw sh < <(litbox "$WORK/shot.png" 1280 720)
awk -v bx="$bx" -v by="$by" -v bw="$bw" -v bh="$bh" -v sx="$sx" -v sy="$sy" -v sw="$sw" -v sh="$sh" \
  'function off(a, b) { return a < b ? b - a : a - b }
   BEGIN { exit !(off(sw, 1.2 * bw) <= 3 && off(sh, 1.2 * bh) <= 3 &&
     off(sx + sw / 2 - 640, 1.2 * (bx + bw / 2 - 400)) <= 3 &&
     off(sy + sh / 2 - 360, 1.2 * (by + bh / 2 - 300)) <= 3) }' ||
  fail "not the 800x600 layout scaled: $bx $by $bw $bh then $sx $sy $sw $sh"
[ "$(pixel 1270 714)" = "24 24 24" ] || fail "no status line at the bottom: $(pixel 1270 714)"
passed=1

# A click on an atom where the frame at this size draws it highlights it: its label appears.
read -r n x y < <(PROBESIZE=1280x720 "${PROBE[@]}" places "$WATER" | head -n1)
xdotool mousemove "$x" "$y" click 1
for _ in $(seq 40); do
  shoot
  lit=$(convert "$WORK/shot.png" -crop "40x14+$((x - 20))+$((y - 12))" +repage \
    -fill black +opaque white -format "%[fx:int(mean*w*h+0.5)]" info:)
  [ "$lit" -gt 5 ] && break
  sleep 0.1
done
[ "$lit" -gt 5 ] || fail "a click on atom $n at $x,$y highlighted nothing"
passed=$((passed + 1))

# 2. b: 2400 x 1800 from the 800 x 600 window, with a status band of 12 rows, not 36.
key q
waitviewer
(cd "$WORK" && exec "$OPEN" "$WATER" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waittitle "molspin-open - water (1/1)"
key b
for _ in $(seq 200); do grep -q wrote "$WORK/stdout" && break; sleep 0.1; done
grep -qx "molspin-open: wrote water-1.png" "$WORK/stdout" || fail "b: $(cat "$WORK/stdout" "$WORK/stderr")"
[ "$(identify -format %wx%h "$WORK/water-1.png")" = 2400x1800 ] ||
  fail "b wrote $(identify -format %wx%h "$WORK/water-1.png")"
cp "$WORK/water-1.png" "$WORK/shot.png"
[ "$(pixel 2390 1794)" = "24 24 24" ] && isblack $(pixel 2390 1780) ||
  fail "the big picture's band is not the window's, drawn anew"
passed=$((passed + 1))
key q
waitviewer

# 3. Refused sizes, and the snapshot's scale.
for size in 4000x3000 1280 1280x 0x0 12x720 axb 99999999x720; do
  RC=0
  "$OPEN" --size "$size" "$WATER" >"$WORK/stdout" 2>"$WORK/stderr" || RC=$?
  [ "$RC" = 2 ] || fail "--size $size: exit code $RC"
  [ "$(grep -c -- '--size' "$WORK/stderr")" -ge 1 ] || fail "--size $size: $(cat "$WORK/stderr")"
done
"$OPEN" --snapshot "$WORK/big.png" --picture-scale 2 "$WATER" || fail "--picture-scale 2"
[ "$(identify -format %wx%h "$WORK/big.png")" = 1600x1200 ] || fail "--picture-scale 2 drew $(identify -format %wx%h "$WORK/big.png")"
passed=$((passed + 1))
echo "opensize: $passed passed, 0 failed"
