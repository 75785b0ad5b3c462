# An install into a staging root, started through its launcher from another folder, shows the
# start-up picture installed beside the viewer.
source "$(dirname "$0")/lib.sh"

ROOT="$WORK/root"
PREFIX=/usr/local
DESTDIR="$ROOT" cmake --install "$(dirname "$MOLSPIN")" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
  fail "install failed: $(cat "$WORK/install.log")"
installed="$ROOT$PREFIX"
for file in bin/molspin lib/molspin/molspin lib/molspin/keyb.bmp share/molspin/keyb.bmp \
    share/applications/molspin.desktop; do
  [ -f "$installed/$file" ] || fail "$PREFIX/$file not installed"
done
[ -x "$installed/bin/molspin" ] || fail "launcher not executable"
grep -q '^Exec=molspin$' "$installed/share/applications/molspin.desktop" || fail "desktop entry does not start molspin"

startx
mkdir "$WORK/elsewhere"  # no keyb.bmp here: only the installed one can be shown
(cd "$WORK/elsewhere" && exec "$installed/bin/molspin" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!

picture="$installed/lib/molspin/keyb.bmp"
waitpicture "$picture"

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code $RC, not 0"
echo "install: 1 passed, 0 failed"
