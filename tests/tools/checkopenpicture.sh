# molspin-open's pictures drawn by --snapshot for the README and the guide are current: the
# program redraws each of them pixel for pixel from its list (make gallery redraws them all).
# usage: checkopenpicture.sh MOLSPIN-OPEN SOURCE
set -euo pipefail
OPEN=$1
SOURCE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
bash "$SOURCE/tools/drawopengallery.sh" "$OPEN" "$SOURCE" "$WORK" --snapshots

failed=0
for made in "$WORK"/*.png; do
  name=$(basename "$made")
  committed="$SOURCE/docs/open/$name"
  [ -f "$committed" ] || { echo "FAIL: docs/open/$name is missing" >&2; failed=1; continue; }
  differing=$(compare -metric AE "$made" "$committed" null: 2>&1) || true
  [ "$differing" = 0 ] || { echo "FAIL: docs/open/$name differs in $differing pixels" >&2; failed=1; }
done
[ "$failed" = 0 ] || { echo "run 'make gallery' and commit docs/open" >&2; exit 1; }
echo "openpicture: $(ls "$WORK" | wc -l) pictures of docs/open current"
