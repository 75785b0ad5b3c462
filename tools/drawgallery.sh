# Makes the README's pictures: every line of gallery.list through the headless snapshot tool.
# usage: drawgallery.sh SNAPSHOT OUTDIR
set -euo pipefail
SNAPSHOT=$1
OUTDIR=$2
LIST="$(dirname "$0")/gallery.list"

# The key code the viewer's keyboard delivers for a key name (arrows carry the key in the
# high byte, with no character).
keycode() {
  case $1 in
    space) echo 32 ;;
    Tab) echo 9 ;;
    Enter) echo 13 ;;
    left) echo $((82 << 8)) ;;
    right) echo $((83 << 8)) ;;
    up) echo $((84 << 8)) ;;
    down) echo $((85 << 8)) ;;
    ?) printf '%d\n' "'$1" ;;
    *) echo "gallery.list: unknown key '$1'" >&2; return 1 ;;
  esac
}

mkdir -p "$OUTDIR"
rm -f "$OUTDIR"/*.png  # a picture dropped from the list goes too
set -f  # from here on, key names such as * are characters, not file patterns
grep -v -e '^#' -e '^[[:space:]]*$' "$LIST" | while read -r name keys; do
  codes=()
  for k in $keys; do codes+=("$(keycode "$k")"); done
  "$SNAPSHOT" "$OUTDIR/$name.png" "${codes[@]}"
done
