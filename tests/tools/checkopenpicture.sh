# The README's molspin-open picture is current: the program redraws it pixel for pixel from its
# fixture (make gallery redraws it).
# usage: checkopenpicture.sh MOLSPIN-OPEN SOURCE
set -euo pipefail
OPEN=$1
SOURCE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$OPEN" --snapshot "$WORK/caffeine.png" "$SOURCE/tests/fixtures/molecules/caffeine-v3000.sdf"
differing=$(compare -metric AE "$WORK/caffeine.png" "$SOURCE/docs/open/caffeine.png" null: 2>&1) || true
[ "$differing" = 0 ] || { echo "FAIL: docs/open/caffeine.png differs in $differing pixels; run make gallery" >&2; exit 1; }
echo "openpicture: docs/open/caffeine.png is current"
