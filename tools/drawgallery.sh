# Makes the README's pictures: every line of gallery.list through the headless snapshot tool.
# usage: drawgallery.sh SNAPSHOT OUTDIR
set -euo pipefail
SNAPSHOT=$1
OUTDIR=$2
LIST="$(dirname "$0")/gallery.list"

source "$(dirname "$0")/keycodes.sh"

# The key code of a key name of the list; a character the table lacks as its character alone.
keycode() {
  if [ -n "${KEYCODE[$1]:-}" ]; then
    echo "${KEYCODE[$1]}"
  elif [ "${#1}" = 1 ]; then
    printf '%d\n' "'$1"
  else
    echo "gallery.list: unknown key '$1'" >&2
    return 1
  fi
}

mkdir -p "$OUTDIR"
rm -f "$OUTDIR"/*.png  # a picture dropped from the list goes too
set -f  # from here on, key names such as * are characters, not file patterns
grep -v -e '^#' -e '^[[:space:]]*$' "$LIST" | while read -r name keys; do
  codes=()
  for k in $keys; do codes+=("$(keycode "$k")"); done
  "$SNAPSHOT" "$OUTDIR/$name.png" "${codes[@]}"
done
