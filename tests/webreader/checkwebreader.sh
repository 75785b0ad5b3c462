# The WebAssembly reader under node says what molspin-open --info says: for every real file and
# every molecule fixture (the damaged ones among them) the same lines on standard output and
# error and the same exit status, and so for SMILES built in 3D; the real files' figures match
# expected.txt as the desktop's do.
# usage: checkwebreader.sh WEBREADER.js MOLSPIN-OPEN SOURCE
set -euo pipefail
WEBREADER=$(realpath "$1")
OPEN=$(realpath "$2")
SOURCE=$(realpath "$3")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export NODE_PATH=/usr/share/nodejs

# The web reader as a program taking the desktop's arguments, for the scripts written for it.
cat >"$WORK/webinfo" <<END
#!/bin/sh
exec node "$SOURCE/tests/webreader/webinfo.js" "$WEBREADER" "\$@"
END
chmod +x "$WORK/webinfo"

failed=0
nbcompared=0
# Both readers' stdout, stderr and exit status for the same arguments, run from the current folder.
compare() {
  local status=0
  "$OPEN" --info "$@" >"$WORK/desktop.out" 2>"$WORK/desktop.err" || status=$?
  echo "exit $status" >>"$WORK/desktop.out"
  status=0
  # Under node nothing ends a reader that hangs (the page's worker does): a bound of our own.
  timeout 300 "$WORK/webinfo" --info "$@" >"$WORK/web.out" 2>"$WORK/web.err" || status=$?
  echo "exit $status" >>"$WORK/web.out"
  nbcompared=$((nbcompared + 1))
  if ! cmp -s "$WORK/desktop.out" "$WORK/web.out" || ! cmp -s "$WORK/desktop.err" "$WORK/web.err"; then
    echo "FAIL: $*: the web reader differs from the desktop's (< desktop, > web)"
    diff "$WORK/desktop.out" "$WORK/web.out" | head -n 6 || true
    diff "$WORK/desktop.err" "$WORK/web.err" | head -n 6 || true
    failed=$((failed + 1))
  fi
}

cd "$SOURCE/tests/fixtures/real"
for file in *; do
  case $file in SOURCES.txt | expected.txt) continue ;; esac
  compare "$file"
done

cd "$SOURCE/tests/fixtures/molecules"
for file in *; do
  case $file in README.md) continue ;; esac
  compare "$file"
done
# A damaged SDF is said in one line naming it, as on the desktop.
compare truncated.sdf
if [ "$(wc -l <"$WORK/web.err")" != 1 ] || ! grep -q '^molspin-open: truncated.sdf: damaged: ' "$WORK/web.err"; then
  echo "FAIL: truncated.sdf: not one line naming the file:"
  cat "$WORK/web.err"
  failed=$((failed + 1))
fi
# Several inputs in one run, a missing one among them: each file's lines in order.
compare ethanol.sdf garbage.sdf missing.sdf ethanol.sdf.gz

# SMILES through the toolkit's 3D builder and its embedded data files, and one it refuses.
for smiles in 'CN1C=NC2=C1C(=O)N(C(=O)N2C)C' 'OC(=O)C1=CC=CC=C1' 'C1CC'; do
  compare --smiles "$smiles"
done

echo "webreader: $nbcompared runs compared with the desktop's, $failed differ"
[ "$failed" = 0 ]
bash "$SOURCE/tests/tools/checkrealfiles.sh" "$WORK/webinfo" "$SOURCE"
