# The README's pictures are current: the snapshot tool redraws every one of them pixel for pixel,
# and the gallery folder holds no picture that the list no longer makes.
set -euo pipefail
SNAPSHOT=$1
SOURCE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

bash "$SOURCE/tools/drawgallery.sh" "$SNAPSHOT" "$WORK"

failed=0
for made in "$WORK"/*.png; do
  name=$(basename "$made")
  committed="$SOURCE/docs/gallery/$name"
  if [ ! -f "$committed" ]; then
    echo "FAIL: docs/gallery/$name is missing" >&2
    failed=$((failed + 1))
    continue
  fi
  differing=$(compare -metric AE "$made" "$committed" null: 2>&1) || true
  if [ "$differing" != 0 ]; then
    echo "FAIL: docs/gallery/$name differs from the snapshot tool's picture ($differing pixels)" >&2
    failed=$((failed + 1))
  fi
done
for committed in "$SOURCE"/docs/gallery/*.png; do
  [ -f "$WORK/$(basename "$committed")" ] || {
    echo "FAIL: docs/gallery/$(basename "$committed") is not in tools/gallery.list" >&2
    failed=$((failed + 1))
  }
done
[ "$failed" = 0 ] || { echo "run 'make gallery' and commit docs/gallery" >&2; exit 1; }
echo "gallery: $(ls "$WORK" | wc -l) pictures current"
