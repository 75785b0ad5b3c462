# The molfiles of data/lessons are exactly what the lessonfiles tool writes from the catalogue,
# none is left that it no longer writes, and the shipped lesson reads whole: a scene a line, each
# from its file, nothing said on standard error.
set -euo pipefail
LESSONFILES=$1
OPEN=$2
SOURCE=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

"$LESSONFILES" "$WORK"
failed=0
for made in "$WORK"/*.mol; do
  name=$(basename "$made")
  cmp -s "$made" "$SOURCE/data/lessons/$name" ||
    { echo "FAIL: data/lessons/$name is not what lessonfiles writes (make lessons)" >&2; failed=1; }
done
for committed in "$SOURCE"/data/lessons/*.mol; do
  [ -f "$WORK/$(basename "$committed")" ] ||
    { echo "FAIL: data/lessons/$(basename "$committed") is not written by lessonfiles" >&2; failed=1; }
done

LESSON=$SOURCE/data/lessons/catalogue.lesson
"$OPEN" --info "$LESSON" >"$WORK/info" 2>"$WORK/errors" || { echo "FAIL: --info on the lesson" >&2; failed=1; }
[ ! -s "$WORK/errors" ] || { echo "FAIL: the lesson said: $(cat "$WORK/errors")" >&2; failed=1; }
scenes=$(grep -cv '^\s*\(#\|$\)' "$LESSON")
[ "$(wc -l <"$WORK/info")" = "$scenes" ] ||
  { echo "FAIL: $(wc -l <"$WORK/info") molecules for $scenes lines" >&2; failed=1; }
exit $failed
