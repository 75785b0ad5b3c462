# molspin-open reads a shown file again when it is saved: written in place, the scene keeps its
# view; replaced by a rename, it shows the new molecule; made unreadable, it keeps the last good
# scene and says why once. Each reload is said on standard error.
source "$(dirname "$0")/lib.sh"
startx

cp "$FIXTURES/water.xyz" "$WORK/shown.xyz"
(cd "$WORK" && exec "$OPEN" shown.xyz >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waitwindow
waitstatus "water | H2O | 3 atoms$OPENLOOK"

# Waits until standard error has N lines containing the text.
waitsaid() {
  for _ in $(seq 400); do
    [ "$(grep -c -- "$2" "$WORK/stderr" || true)" -ge "$1" ] && return 0
    sleep 0.05
  done
  fail "not said $1 times: '$2': $(cat "$WORK/stderr")"
}

# 1. Written in place with the same molecule: reloaded, and still turned as before.
keysdrawn 6 6 6 6 8 8
cp "$WORK/shot.png" "$WORK/turned.png"
cat "$FIXTURES/water.xyz" >"$WORK/shown.xyz"
waitsaid 1 "^molspin-open: shown.xyz: reloaded$"
waitscreen "the reloaded scene lost its view" "$WORK/turned.png"
sleep 1  # and keeps it once the rebuilt scene is drawn
shoot
[ "$(differing "$WORK/shot.png" "$WORK/turned.png")" = 0 ] || fail "the reloaded scene lost its view"
passed=1

# 2. Replaced by a rename, as editors save: the new molecule.
cp "$FIXTURES/butane-anti.xyz" "$WORK/next.tmp"
mv "$WORK/next.tmp" "$WORK/shown.xyz"
waitstatus "butane anti | C4 | 4 atoms$OPENLOOK"
waitsaid 2 "^molspin-open: shown.xyz: reloaded$"
passed=$((passed + 1))

# 3. Unreadable: the last good scene stays, and the reason is said once.
printf 'not a molecule\n' >"$WORK/shown.xyz"
waitsaid 1 "^molspin-open: shown.xyz: damaged"
said=$(wc -l <"$WORK/stderr")
sleep 1
waitstatus "butane anti | C4 | 4 atoms$OPENLOOK"
[ "$(grep -c "reloaded" "$WORK/stderr")" = 2 ] || fail "a bad file said reloaded: $(cat "$WORK/stderr")"
[ "$(grep -c "damaged" "$WORK/stderr")" = 1 ] && [ "$(wc -l <"$WORK/stderr")" = "$said" ] ||
  fail "the reason not said once: $(cat "$WORK/stderr")"
passed=$((passed + 1))
key q
waitviewer
[ "$RC" = 0 ] || fail "q: exit code $RC"
echo "openreload: $passed passed, 0 failed"
