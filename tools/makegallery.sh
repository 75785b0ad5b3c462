# make gallery: every picture the README and the guide show, each drawn by the programs' own code;
# with --list, the paths of those pictures alone (the check of the docs' links reads them here).
# usage: makegallery.sh BUILD SOURCE [--list]
set -euo pipefail
BUILD=$1
SOURCE=$2

# The pictures of a list: its lines' first words, as PNG files in the folder given.
listed() {
  grep -v -e '^#' -e '^[[:space:]]*$' "$SOURCE/tools/$1" | awk -v folder="$2" '{ print folder "/" $1 ".png" }'
}

if [ "${3:-}" = --list ]; then
  listed gallery.list docs/gallery
  listed opengallery.list docs/open
  echo docs/keycard.png
  echo docs/web/page.png
  echo docs/web/openpage.png
  exit 0
fi
bash "$SOURCE/tools/drawgallery.sh" "$BUILD/tools/snapshot" "$SOURCE/docs/gallery"
bash "$SOURCE/tools/drawopengallery.sh" "$BUILD/molspin-open" "$SOURCE" "$SOURCE/docs/open"
"$BUILD/tools/keycard" "$SOURCE/docs/keycard.png"
# The page in a browser, from the page build MOLSPIN_PAGE names (make gallery builds it).
MOLSPIN_PAGE=$(readlink -f "$MOLSPIN_PAGE") node "$SOURCE/tests/web/picture.js" "$SOURCE/docs/web/page.png"
# molspin-open's page with a protein handed to it, from the page build MOLSPIN_OPENPAGE names.
MOLSPIN_OPENPAGE=$(readlink -f "$MOLSPIN_OPENPAGE") node "$SOURCE/tests/webopen/picture.js" "$SOURCE/docs/web/openpage.png"
