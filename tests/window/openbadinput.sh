# molspin-open with nothing it can read exits 2 without a window; readers that crash or hang are
# said and skipped while the rest open; --info prints the library's line for each molecule.
source "$(dirname "$0")/lib.sh"
OPEN=$(dirname "$MOLSPIN")/molspin-open
FIXTURES=$(cd "$(dirname "$0")/../fixtures/molecules" && pwd)
startx
passed=0

# Every input bad: one line each, exit code 2, and never a window.
mkdir "$WORK/folder"
printf 'C 0 0 0\n' >"$WORK/nopermission.xyz"
chmod 000 "$WORK/nopermission.xyz"
bad=("$FIXTURES/missing.sdf" "$WORK/folder" "$FIXTURES/water.qqq" "$FIXTURES/garbage.sdf"
  "$FIXTURES/empty.sdf" "$FIXTURES/truncated.sdf")
[ "$(id -u)" = 0 ] || bad+=("$WORK/nopermission.xyz")  # root reads it all the same
"$OPEN" "${bad[@]}" --smiles "this is no smiles" >"$WORK/stdout" 2>"$WORK/stderr" &
pid=$!
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  xdotool search --name "molspin-open" >/dev/null 2>&1 && fail "a window opened"
  sleep 0.05
done
RC=0; wait "$pid" || RC=$?
[ "$RC" = 2 ] || fail "all bad: exit code $RC, not 2"
for file in "${bad[@]}"; do
  grep -q "^molspin-open: $file: " "$WORK/stderr" || fail "no line for $file: $(cat "$WORK/stderr")"
done
grep -qx "molspin-open: this is no smiles: SMILES not understood" "$WORK/stderr" || fail "no line for the SMILES"
[ ! -s "$WORK/stdout" ] || fail "standard output: $(cat "$WORK/stdout")"
passed=$((passed + 1))

# The usage errors: exit 2, the usage on standard error.
for args in "" "--frobnicate $FIXTURES/water.xyz" "--timeout"; do
  RC=0; "$OPEN" $args >"$WORK/stdout" 2>"$WORK/stderr" || RC=$?
  [ "$RC" = 2 ] || fail "'$args': exit code $RC, not 2"
  grep -q "^usage: molspin-open" "$WORK/stderr" || fail "'$args': no usage"
  passed=$((passed + 1))
done
# What echoes an argument or a name escapes its control bytes: one line each, none raw.
RC=0; "$OPEN" $'--x\e]0;owned\a' >"$WORK/stdout" 2>"$WORK/stderr" || RC=$?
[ "$RC" = 2 ] || fail "control bytes in an option: exit code $RC, not 2"
grep -qxF 'molspin-open: unknown option --x\x1b]0;owned\x07' "$WORK/stderr" || fail "option echoed: $(cat -v "$WORK/stderr")"
RC=0; "$OPEN" --info $'gone\e[2J\n.sdf' >"$WORK/stdout" 2>"$WORK/stderr" || RC=$?
[ "$(cat "$WORK/stderr")" = 'molspin-open: gone\x1b[2J\n.sdf: no such file' ] || fail "name echoed: $(cat -v "$WORK/stderr")"
! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$WORK/stderr" || fail "a raw control byte on standard error"
passed=$((passed + 2))
"$OPEN" --help | grep -q "h, F1" || fail "--help names no key card"
[ "$("$OPEN" --version)" = "molspin-open $(sed -nE 's/^project\(molspin VERSION ([0-9.]+).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] ||
  fail "--version: $("$OPEN" --version)"
passed=$((passed + 2))

# A reader that crashes or hangs costs its file only: the SMILES after it still opens. The limit
# leaves the SMILES time to be built in its own reader, sanitized, on two busy cores.
for hook in crash hang; do
  (cd "$WORK" && MOLSPIN_READER_TESTHOOK=$hook exec "$OPEN" --timeout 4 "$FIXTURES/water.xyz" --smiles O \
    >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
  for _ in $(seq 300); do
    xdotool search --name "^molspin-open - O \(1/1\)$" >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool search --name "^molspin-open - O \(1/1\)$" >/dev/null 2>&1 || fail "$hook: no window for the SMILES"
  key q
  waitviewer
  [ "$RC" = 0 ] || fail "$hook: exit code $RC"
  case $hook in
    crash) line="crashed (signal 6, Aborted)" ;;
    hang) line="timed out after 4 s" ;;
  esac
  # That line alone: nothing else on standard error, and nothing at all on standard output (no
  # word about a joystick that is not there).
  [ "$(cat "$WORK/stderr")" = "molspin-open: $FIXTURES/water.xyz: $line" ] || fail "$hook: $(cat "$WORK/stderr")"
  [ ! -s "$WORK/stdout" ] || fail "$hook: standard output: $(cat "$WORK/stdout")"
  passed=$((passed + 1))
done

# A reader that crashes while the window is up leaves the window as it was.
(cd "$WORK" && MOLSPIN_READER_TESTHOOK=crash exec "$OPEN" --smiles O "$FIXTURES/water.xyz" \
  >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
for _ in $(seq 300); do
  xdotool search --name "^molspin-open - O \(1/1\)$" >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --name "^molspin-open - O \(1/1\)$" >/dev/null 2>&1 || fail "no window after a crash behind it"
key space 8
sleep 0.3
xdotool search --name "^molspin-open - O \(1/1\)$" >/dev/null 2>&1 || fail "window gone after a crash behind it"
key q
waitviewer
[ "$RC" = 0 ] || fail "crash behind the window: exit code $RC"
passed=$((passed + 1))

# --info: exactly the library's line for each molecule, in order, and no window.
"$OPEN" --info "$FIXTURES/four.sdf" "$FIXTURES/missing.sdf" "$FIXTURES/hydrogencyanide.cml" \
  "$FIXTURES/glycine-conect.pdb" >"$WORK/stdout" 2>"$WORK/stderr" || fail "--info: exit code $?"
cat >"$WORK/expected" <<LINES
$FIXTURES/four.sdf:1: water; H2O; 3 atoms; 2 bonds (2 single, 0 double, 0 triple)
$FIXTURES/four.sdf:2: ammonium; H4N+; 5 atoms; 4 bonds (4 single, 0 double, 0 triple)
$FIXTURES/four.sdf:3: acetate; C2H3O2-; 7 atoms; 6 bonds (5 single, 1 double, 0 triple)
$FIXTURES/four.sdf:4: benzene; C6H6; 12 atoms; 12 bonds (9 single, 3 double, 0 triple)
$FIXTURES/hydrogencyanide.cml:1: hydrogen cyanide; CHN; 3 atoms; 2 bonds (1 single, 0 double, 1 triple)
$FIXTURES/glycine-conect.pdb:1: glycine-conect.pdb; C2H5NO2; 10 atoms; 9 bonds (8 single, 1 double, 0 triple)
LINES
diff "$WORK/expected" "$WORK/stdout" >&2 || fail "--info lines differ"
[ "$(cat "$WORK/stderr")" = "molspin-open: $FIXTURES/missing.sdf: no such file" ] || fail "--info errors: $(cat "$WORK/stderr")"
RC=0; "$OPEN" --info "$FIXTURES/missing.sdf" >/dev/null 2>&1 || RC=$?
[ "$RC" = 2 ] || fail "--info of nothing readable: exit code $RC"
# Standard input with -i.
"$OPEN" --info -i xyz - <"$FIXTURES/water.xyz" | grep -qx -- "-:1: water; H2O; 3 atoms; 2 bonds (2 single, 0 double, 0 triple)" ||
  fail "--info from standard input"
passed=$((passed + 3))
echo "openbadinput: $passed passed, 0 failed"
