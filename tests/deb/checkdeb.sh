# The built package: lintian reports no error and no warning, the .deb holds exactly the expected
# files with the version CMake sets, and its programs, unpacked into a scratch root, start from
# another folder under an X server of their own and quit on q.
# usage: checkdeb.sh DEB
set -euo pipefail
DEB=$(readlink -f "$1")
SOURCE=$(readlink -f "$(dirname "$0")/../..")
ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT

failed=0
problem() {
  echo "FAIL: $*" >&2
  failed=1
}

# lintian, every tag shown; informational and pedantic ones are listed, not failed on.
tags=$(lintian --info --display-info --pedantic "$DEB" 2>&1 | grep -v 'running with root privileges' || true)
[ -n "$tags" ] && echo "$tags"
grep -qE '^[EW]: ' <<<"$tags" && problem "lintian reports errors or warnings"

version=$(awk '/^project/ { for (i = 1; i < NF; i++) if ($i == "VERSION") print $(i + 1) }' "$SOURCE/CMakeLists.txt")
[ "$(dpkg-deb -f "$DEB" Version)" = "$version" ] || problem "package version $(dpkg-deb -f "$DEB" Version), not $version"
dpkg-deb -f "$DEB" Depends | grep -q 'liballegro4.4' || problem "Depends does not name the Allegro library"
[ "$(dpkg-deb -f "$DEB" Recommends)" = chemical-mime-data ] || problem "does not recommend chemical-mime-data"

# The files, and nothing else: programs in bin, data in share, nothing in lib.
expected="usr/bin/molspin
usr/share/applications/molspin.desktop
usr/share/doc/molspin/changelog.gz
usr/share/doc/molspin/copyright
usr/share/icons/hicolor/128x128/apps/molspin.png
usr/share/icons/hicolor/256x256/apps/molspin.png
usr/share/icons/hicolor/48x48/apps/molspin.png
usr/share/icons/hicolor/64x64/apps/molspin.png
usr/share/icons/hicolor/scalable/apps/molspin.svg
usr/share/man/man1/molspin.1.gz
usr/share/metainfo/org.example.molspin.metainfo.xml
usr/share/molspin/keyb.bmp"
openfiles="usr/bin/molspin-open
usr/share/applications/molspin-open.desktop
usr/share/man/man1/molspin-open.1.gz"
hasopen=0
# molspin-open's worked lesson: every file of data/lessons, installed beside the start-up picture.
if [ -d "$SOURCE/data/lessons" ]; then
  openfiles=$(printf '%s\n%s' "$openfiles" "$(cd "$SOURCE/data/lessons" && find . -type f | sed 's|^\./|usr/share/molspin/lessons/|')")
fi
[ -d "$SOURCE/src/open" ] && hasopen=1 && expected=$(printf '%s\n%s\n' "$expected" "$openfiles")
dpkg -x "$DEB" "$ROOT"
actual=$(cd "$ROOT" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
expected=$(LC_ALL=C sort <<<"$expected")
[ "$actual" = "$expected" ] || problem "the package's files differ from the expected list:
$(diff <(echo "$expected") <(echo "$actual") || true)"
nbfiles=$(wc -l <<<"$actual")

# Every library the programs need is on this system.
for program in "$ROOT"/usr/bin/*; do
  ldd "$program" | grep -q 'not found' && problem "$(basename "$program") misses a library"
done

# Started from a folder without keyb.bmp, as from a menu. The scratch root is not /usr, so the
# installed data folder the programs look in is not there: the first screen is blank.
# shellcheck source=../window/lib.sh
source "$SOURCE/tests/window/lib.sh" "$ROOT/usr/bin/molspin"
trap 'cleanup; rm -rf "$ROOT"' EXIT
startx
mkdir "$WORK/elsewhere"
startinstalled() {
  (cd "$WORK/elsewhere" && exec "$@" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
  for _ in $(seq 100); do
    xdotool search --name "^$1|^molspin" >/dev/null 2>&1 && return 0
    kill -0 "$VIEWERPID" 2>/dev/null || break
    sleep 0.05
  done
  problem "$(basename "$1") showed no window: $(cat "$WORK/stdout" "$WORK/stderr")"
}
# The window can appear before the keyboard is read: q again until it is taken.
quitinstalled() {
  for _ in $(seq 20); do
    key q
    sleep 0.25
    kill -0 "$VIEWERPID" 2>/dev/null || break
  done
  waitviewer
  [ "$RC" = 0 ] || problem "$1 exited with code $RC, not 0"
}
nbstarted=1
startinstalled "$ROOT/usr/bin/molspin"
quitinstalled molspin
if [ "$hasopen" = 1 ]; then
  nbstarted=2
  [ "$("$ROOT/usr/bin/molspin-open" --version)" = "molspin-open $version" ] || problem "molspin-open --version"
  startinstalled "$ROOT/usr/bin/molspin-open" "$SOURCE/tests/fixtures/molecules/water.xyz"
  quitinstalled molspin-open
fi
[ "$failed" = 0 ] || exit 1
echo "deb: $(basename "$DEB"), lintian clean, $nbfiles files as expected, $nbstarted programs started"
