# molspin-open's first picture of real files fills about four fifths of the frame's shorter side,
# whichever side that is, and reaches no edge: a protein, a long helix, a ring and a ball.
# usage: snapshotframing.sh MOLSPIN-OPEN SOURCE
set -euo pipefail
OPEN=$1
SOURCE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# file                                     size      wider extent of the shorter side, percent
CASES="tests/fixtures/real/1tii.pdb.gz            800x600   70 90
tests/fixtures/real/1tii.pdb.gz            1280x720  70 90
tests/fixtures/real/1tii.pdb.gz            600x800   70 90
tests/fixtures/molecules/helixpeptide.pdb  800x600   70 90
tests/fixtures/molecules/helixpeptide.pdb  600x800   70 90
tests/fixtures/molecules/catalogue-benzene.sdf 800x600 75 85
tests/fixtures/real/bucky.pdb.gz           1000x600  75 85"

while read -r file size low high; do
  width=${size%x*} height=${size#*x}
  shorter=$((width < height ? width : height))
  "$OPEN" --size "$size" --snapshot "$WORK/picture.png" "$SOURCE/$file"
  # "WxH+X+Y" of the drawn part: the picture trimmed of its black border.
  read -r drawnw drawnh left top < <(convert "$WORK/picture.png" -trim -format '%w %h %X %Y\n' info:- |
    tr -d '+')
  wider=$((drawnw > drawnh ? drawnw : drawnh))
  percent=$((100 * wider / shorter))
  if ((percent < low || percent > high)); then
    echo "FAIL: $file at $size: its wider extent, $wider pixels, is $percent% of $shorter" >&2
    failures=$((failures + 1))
  fi
  if ((left == 0 || top == 0 || left + drawnw == width || top + drawnh == height)); then
    echo "FAIL: $file at $size reaches the frame's edge (${drawnw}x$drawnh+$left+$top)" >&2
    failures=$((failures + 1))
  fi
done <<<"$CASES"
((failures == 0)) || exit 1
echo "snapshotframing: every first picture fills about four fifths of its shorter side"
