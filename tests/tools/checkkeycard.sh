# The committed start-up picture is exactly the one the key card tool draws, byte for byte, and
# the README's copy of it shows the same pixels.
set -euo pipefail
KEYCARD=$1
SOURCE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

failed=0
"$KEYCARD" "$WORK/keyb.bmp"
cmp -s "$WORK/keyb.bmp" "$SOURCE/data/keyb.bmp" || {
  echo "FAIL: data/keyb.bmp is not what the key card tool draws" >&2
  failed=1
}
"$KEYCARD" "$WORK/keycard.png"
differing=$(compare -metric AE "$WORK/keycard.png" "$SOURCE/docs/keycard.png" null: 2>&1) || true
[ "$differing" = 0 ] || {
  echo "FAIL: docs/keycard.png differs from the key card tool's picture ($differing pixels)" >&2
  failed=1
}
[ "$failed" = 0 ] || { echo "run 'make keycard' and commit data/keyb.bmp and docs/keycard.png" >&2; exit 1; }
echo "keycard: 2 pictures current"
