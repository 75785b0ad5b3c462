# The committed icons are exactly what the icon tool draws: the theme's PNGs pixel for pixel, the
# SVG and the window's XPM byte for byte, and no icon is left that the tool no longer makes.
set -euo pipefail
ICON=$1
SOURCE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

bash "$SOURCE/tools/drawicons.sh" "$ICON" "$WORK"

failed=0
nbmade=0
while read -r made; do
  name=${made#"$WORK"/}
  nbmade=$((nbmade + 1))
  committed="$SOURCE/$name"
  if [ ! -f "$committed" ]; then
    echo "FAIL: $name is missing" >&2
    failed=1
  elif [ "${name%.png}" != "$name" ]; then
    differing=$(compare -metric AE "$made" "$committed" null: 2>&1) || true
    [ "$differing" = 0 ] || { echo "FAIL: $name differs from the icon tool's ($differing pixels)" >&2; failed=1; }
  elif ! cmp -s "$made" "$committed"; then
    echo "FAIL: $name is not what the icon tool writes" >&2
    failed=1
  fi
done < <(find "$WORK" -type f | sort)
while read -r committed; do
  [ -f "$WORK/${committed#"$SOURCE"/}" ] || { echo "FAIL: ${committed#"$SOURCE"/} is not made by the icon tool" >&2; failed=1; }
done < <(find "$SOURCE/data/icons" -type f | sort)
[ "$failed" = 0 ] || { echo "run 'make icons' and commit data/icons and src/platform/windowicon.xpm" >&2; exit 1; }
echo "icons: $nbmade icons current"
