# The committed start-up picture is exactly the one the key card tool draws.
set -euo pipefail
KEYCARD=$1
COMMITTED=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

"$KEYCARD" "$WORK/keyb.bmp"
if ! cmp -s "$WORK/keyb.bmp" "$COMMITTED"; then
  echo "FAIL: $COMMITTED is not what the key card tool draws; run 'make keycard' and commit it" >&2
  exit 1
fi
echo "keycard: 1 passed, 0 failed"
