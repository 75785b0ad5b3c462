# Makes every committed icon with the icon tool, under ROOT as they sit in the source tree: the
# icon theme's PNGs and SVG in data/icons, the window's XPM in src/platform.
# usage: drawicons.sh ICONTOOL ROOT
set -euo pipefail
ICON=$1
ROOT=$2
SIZES="48 64 128 256"

for size in $SIZES; do
  mkdir -p "$ROOT/data/icons/hicolor/${size}x$size/apps"
  "$ICON" "$ROOT/data/icons/hicolor/${size}x$size/apps/molspin.png" "$size"
done
mkdir -p "$ROOT/data/icons/hicolor/scalable/apps" "$ROOT/src/platform"
"$ICON" "$ROOT/data/icons/hicolor/scalable/apps/molspin.svg"
"$ICON" "$ROOT/src/platform/windowicon.xpm"
