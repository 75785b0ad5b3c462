# An install into a staging root puts the programs in bin and their data in share, nothing in lib;
# the installed viewer starts from another folder and quits on q, shows the installed start-up
# picture when started beside it, and uninstalling removes every file the install wrote.
source "$(dirname "$0")/lib.sh"

BUILDDIR=$(dirname "$MOLSPIN")
ROOT="$WORK/root"
PREFIX=/usr/local
DESTDIR="$ROOT" cmake --install "$BUILDDIR" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
  fail "install failed: $(cat "$WORK/install.log")"
installed="$ROOT$PREFIX"
for file in bin/molspin share/molspin/keyb.bmp share/applications/molspin.desktop \
  share/man/man1/molspin.1 share/metainfo/org.example.molspin.metainfo.xml \
  share/icons/hicolor/48x48/apps/molspin.png share/icons/hicolor/scalable/apps/molspin.svg; do
  [ -f "$installed/$file" ] || fail "$PREFIX/$file not installed"
done
[ -x "$installed/bin/molspin" ] || fail "viewer not executable"
[ ! -e "$installed/lib" ] || fail "something installed in $PREFIX/lib: $(find "$installed/lib" -type f)"
grep -q '^Exec=molspin$' "$installed/share/applications/molspin.desktop" || fail "desktop entry does not start molspin"

startx
# From a folder without keyb.bmp, as from a menu: the staged root is not the prefix the viewer
# was built for, yet it finds the picture in share/molspin beside its bin folder.
mkdir "$WORK/elsewhere"
picture="$installed/share/molspin/keyb.bmp"
(cd "$WORK/elsewhere" && exec "$installed/bin/molspin" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waitpicture "$picture"
key q
waitviewer; [ "$RC" = 0 ] || fail "started elsewhere: exit code $RC, not 0"

(cd "$BUILDDIR" && DESTDIR="$ROOT" cmake -P "$(dirname "$0")/../../packaging/uninstall.cmake") \
  >"$WORK/uninstall.log" 2>&1 || fail "uninstall failed: $(cat "$WORK/uninstall.log")"
left=$(find "$ROOT" -type f)
[ -z "$left" ] || fail "uninstall left files: $left"
[ ! -e "$installed/share/molspin" ] || fail "uninstall left share/molspin"
echo "install: 2 passed, 0 failed"
