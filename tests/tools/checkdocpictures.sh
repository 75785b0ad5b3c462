# Every picture the README and the guide show exists in the tree and is one make gallery draws
# (tools/makegallery.sh --list), so none is drawn by hand or left behind by a change.
# usage: checkdocpictures.sh SOURCE
set -euo pipefail
SOURCE=$1
cd "$SOURCE"
drawn=$(bash tools/makegallery.sh unused . --list)

failed=0
checked=0
for doc in README.md docs/guide.md; do
  [ -f "$doc" ] || { echo "FAIL: $doc is missing" >&2; failed=1; continue; }
  folder=$(dirname "$doc")
  # Markdown's ![text](path) and HTML's <img src="path">, outside HTML comments.
  links=$(sed -e ':a' -e '/<!--/{/-->/!{N;ba;};s/<!--.*-->//g;}' "$doc" |
    grep -oE '!\[[^]]*\]\([^)]+\)|<img [^>]*src="[^"]+"' |
    sed -E 's/^!\[[^]]*\]\(([^) ]+).*/\1/; s/.*src="([^"]+)"/\1/' || true)
  [ -n "$links" ] || { echo "FAIL: $doc shows no picture" >&2; failed=1; }
  for link in $links; do
    checked=$((checked + 1))
    path=$(realpath -m --relative-to=. "$folder/$link")
    [ -f "$path" ] || { echo "FAIL: $doc shows $link, which does not exist" >&2; failed=1; }
    grep -qxF "$path" <<<"$drawn" ||
      { echo "FAIL: $doc shows $link, which make gallery does not draw" >&2; failed=1; }
  done
done
[ "$failed" = 0 ] || exit 1
echo "docpictures: $checked pictures shown, each drawn by make gallery"
