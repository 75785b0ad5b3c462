# The README's molspin-open pictures are current: the program redraws each pixel for pixel from
# the arguments tools/opengallery.list gives it (make gallery redraws them).
# usage: checkopenpicture.sh MOLSPIN-OPEN SOURCE
set -euo pipefail
OPEN=$1
SOURCE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failed=0
while read -r picture arguments; do
  [ -z "$picture" ] || [ "${picture:0:1}" = "#" ] && continue
  # shellcheck disable=SC2086  # the list's arguments are words
  (cd "$SOURCE" && "$OPEN" --snapshot "$WORK/$picture" $arguments)
  differing=$(compare -metric AE "$WORK/$picture" "$SOURCE/docs/open/$picture" null: 2>&1) || true
  if [ "$differing" != 0 ]; then
    echo "FAIL: docs/open/$picture differs in $differing pixels; run make gallery" >&2
    failed=1
  fi
done <"$SOURCE/tools/opengallery.list"
[ "$failed" = 0 ] || exit 1
echo "openpicture: the pictures in docs/open are current"
