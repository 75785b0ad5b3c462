# molspin-open's cartoon in a window: a peptide with a ligand is drawn as a cartoon by default,
# its helix a ribbon wider than its loops' tube, the ligand still as balls; a click on the
# ribbon names the residue's Cα on the status line; --style ball-and-stick draws atoms instead;
# a DNA fragment is drawn as a tube with --style cartoon.
source "$(dirname "$0")/lib.sh"
PEPTIDE=$FIXTURES/peptide-ligand.pdb
startx

startopen() {
  (cd "$WORK" && exec "$OPEN" "$@" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
}

# Colour classes of the cartoon's palette, at any shade: helix pink, loop grey.
HELIX='r>0.45&&g<0.4*r&&b>0.25&&b<0.8*r'
LOOP='r>0.3&&abs(r-g)<0.06&&abs(g-b)<0.06'
# How many pixels of the last capture are of the class.
countclass() { convert "$WORK/shot.png" -fx "($1)?1:0" -format "%[fx:int(mean*w*h+0.5)]" info:; }
# The radius of the largest disc that fits in the class's pixels, in hundredths of a pixel:
# how wide the widest part of that ribbon or tube is.
widthofclass() {
  convert "$WORK/shot.png" -fx "($1)?1:0" -morphology Distance Euclidean:4 \
    -format "%[fx:int(maxima*65535+0.5)]" info:
}
# Pixels of the last capture in the viewer's carbon colour (the ligand's atoms in the molspin
# scheme; by element carbon is a grey the loop's tube shares).
carbonpixels() {
  convert "$WORK/shot.png" -fx "(r<0.35&&g>0.67&&b>0.82)?1:0" -format "%[fx:int(mean*w*h+0.5)]" info:
}
waitlit() {
  for _ in $(seq 200); do shoot; [ "$(litpixels)" -gt "$1" ] && return 0; sleep 0.1; done
  fail "nothing drawn: $(litpixels) lit pixels"
}

# 1. The default style of a 26-residue peptide is the cartoon.
startopen "$PEPTIDE"
waittitle "molspin-open - peptide-ligand.pdb (1/1)"
waitlit 2000
helix=$(widthofclass "$HELIX")
loop=$(widthofclass "$LOOP")
[ "$loop" -ge 100 ] || fail "no loop tube drawn (widest part $loop/100 pixels)"
[ "$helix" -gt $((2 * loop)) ] || fail "helix ribbon $helix/100 pixels against the loop's $loop/100"
cartoonhelix=$(countclass "$HELIX")
passed=1

# 2. A click on a helix residue's Cα names it; the probe says where the first frame draws it.
line=$("${PROBE[@]}" residues "$PEPTIDE" | grep ", ALA 14, chain A | cartoon, ") || fail "probe: no residue 14"
read -r _ x y status <<<"$line"
xdotool mousemove "$x" "$y" click 1
"${PROBE[@]}" band "$status" "$WORK/band.png" || fail "probe could not draw the band"
for _ in $(seq 200); do
  shoot
  convert "$WORK/shot.png" -crop 800x12+0+588 +repage "$WORK/shotband.png"
  convert "$WORK/band.png" -crop 800x12+0+588 +repage "$WORK/wantband.png"
  n=$(compare -metric AE -fuzz 5% "$WORK/shotband.png" "$WORK/wantband.png" null: 2>&1 || true)
  [ "$n" = 0 ] && break
  sleep 0.1
done
[ "$n" = 0 ] || fail "click on residue 14: status band differs from '$status' in $n pixels"
key q
waitviewer
[ "$RC" = 0 ] || fail "q: exit code $RC"
passed=$((passed + 1))

# 3. In the molspin scheme the ligand's carbons are balls of the viewer's carbon colour; in
# ball-and-stick no ribbon: the atoms' own colours, many more carbon pixels.
startopen --colour molspin "$PEPTIDE"
waittitle "molspin-open - peptide-ligand.pdb (1/1)"
waitlit 2000
carbon=$(carbonpixels)
[ "$carbon" -gt 20 ] || fail "the ligand is not drawn as balls: $carbon carbon pixels"
key q
waitviewer
startopen --style ball-and-stick --colour molspin "$PEPTIDE"
waittitle "molspin-open - peptide-ligand.pdb (1/1)"
waitlit 2000
[ "$(countclass "$HELIX")" -lt $((cartoonhelix / 20)) ] || fail "ball-and-stick still draws a helix"
[ "$(carbonpixels)" -gt $((carbon * 5)) ] || fail "ball-and-stick draws few carbons"
key q
waitviewer
passed=$((passed + 1))

# 4. DNA, two strands under 20 nucleotides: a tube through the phosphates with --style cartoon.
startopen --style cartoon "$FIXTURES/dna-fragment.pdb"
waittitle "molspin-open - dna-fragment.pdb (1/1)"
waitlit 1000
[ "$(countclass "$LOOP")" -gt 1000 ] || fail "no tube through the DNA's phosphates"
key q
waitviewer
passed=$((passed + 1))
echo "opencartoon: $passed passed, 0 failed"
