# Every format molspin-open reads shows in the window: the fixtures of each, opened together, give
# one scene per molecule (two for the two-model PDB), each titled with its name and drawn.
source "$(dirname "$0")/lib.sh"
OPEN=$(dirname "$MOLSPIN")/molspin-open
FIXTURES=$(cd "$(dirname "$0")/../fixtures/molecules" && pwd)

# Each file and the names of its scenes, in order.
# clang-format off
FILES=(benzene.mol2 caffeine-v3000.sdf ethanol.sdf.gz glycine-conect.pdb hydrogencyanide.cml
       methanol-extended.xyz selenomethionine-part.cif water-p1.cif water.xyz
       serine-altloc-models.pdb)
NAMES=("benzene" "caffeine" "ethanol" "glycine-conect.pdb" "hydrogen cyanide"
       "methanol-extended.xyz" "selenomethionine-part.cif" "water in a box" "water"
       "serine-altloc-models.pdb" "serine-altloc-models.pdb")
# clang-format on
N=${#NAMES[@]}

# True when the capture holds more than a few lit pixels: a molecule is drawn.
drawn() { [ "$(litpixels)" -gt 50 ]; }
# Scene N drawn: something shown, and not the picture of the scene before it.
drawnanew() { drawn && { [ "$1" = 1 ] || [ "$(differing "$WORK/shot.png" "$WORK/previous.png")" != 0 ]; }; }

startx
paths=()
for f in "${FILES[@]}"; do paths+=("$FIXTURES/$f"); done
(cd "$WORK" && exec "$OPEN" "${paths[@]}" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!

for k in $(seq "$N"); do
  waittitle "molspin-open - ${NAMES[$((k - 1))]} ($k/$N)"
  # The title comes with the scene, its frame a moment later: until then the screen holds the
  # scene before it, which shows something too.
  for _ in $(seq 200); do
    shoot
    drawnanew "$k" && break
    sleep 0.1
  done
  drawnanew "$k" || fail "scene $k (${NAMES[$((k - 1))]}) shows nothing of its own"
  cp "$WORK/shot.png" "$WORK/previous.png"
  key space
done
waittitle "molspin-open - ${NAMES[0]} (1/$N)"  # after the last, the first again

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code $RC"
[ -s "$WORK/stderr" ] && fail "lines on standard error: $(cat "$WORK/stderr")"
echo "openformats: $N scenes from ${#FILES[@]} files of every format, each drawn; 1 passed, 0 failed"
