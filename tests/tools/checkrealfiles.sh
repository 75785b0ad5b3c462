# Real files from Debian packages read as other programs count them: molspin-open --info gives
# each file's records with the atoms, Hill formula, net charge and bonds of
# tests/fixtures/real/expected.txt (tools/realfigures.py writes it).
# usage: checkrealfiles.sh MOLSPIN-OPEN SOURCE
set -euo pipefail
OPEN=$1
REAL=$2/tests/fixtures/real
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# "FILE K ATOMS FORMULA BONDS" per record read, from the --info lines of each file.
cd "$REAL"
for file in $(grep -v '^#' expected.txt | awk '{print $1}' | uniq); do
  "$OPEN" --info "$file" 2>>"$WORK/errors" |
    sed -nE 's/^(.*):([0-9]+): .*; ([^;]*); ([0-9]+) atoms; ([0-9]+) bonds \(.*$/\1 \2 \4 \3\t\5/p' \
      >>"$WORK/read" || true
done

# Both sides by file and record; a formula is the Hill formula and then the net charge, written
# as signs ("O4S--") or as a size and a sign ("O4S 2-").
awk -F'\n' -v readpath="$WORK/read" '
  BEGIN {
    while ((getline line < readpath) > 0) {
      split(line, parts, "\t")
      split(parts[1], head, " ")
      key = head[1] " " head[2]
      atoms[key] = head[3]
      formula[key] = substr(parts[1], length(head[1] head[2] head[3]) + 4)
      bonds[key] = parts[2]
    }
  }
  function chargeof(suffix,   size, signs) {
    sub(/^ /, "", suffix)
    if (suffix == "") return 0
    if (match(suffix, /^[0-9]+[+-]$/)) {
      size = substr(suffix, 1, RLENGTH - 1) + 0
      return substr(suffix, RLENGTH, 1) == "+" ? size : -size
    }
    if (match(suffix, /^[+]+$/)) return length(suffix)
    if (match(suffix, /^[-]+$/)) return -length(suffix)
    return "unreadable " suffix
  }
  /^#/ { next }
  {
    split($0, fields, " ")
    note = index($0, "#") ? substr($0, index($0, "#")) : ""
    key = fields[1] " " fields[2]
    seen[key] = 1
    problem = ""
    if (!(key in atoms)) problem = "not read"
    else {
      if (atoms[key] != fields[3]) problem = problem " atoms " atoms[key] " (expected " fields[3] ")"
      hill = fields[4]
      if (substr(formula[key], 1, length(hill)) != hill ||
          chargeof(substr(formula[key], length(hill) + 1)) != fields[5])
        problem = problem " formula " formula[key] " (expected " hill ", charge " fields[5] ")"
      if (fields[6] != "-" && bonds[key] != fields[6])
        problem = problem " bonds " bonds[key] " (expected " fields[6] ")"
    }
    if (problem != "") {
      printf "FAIL: %s:%s:%s %s\n", fields[1], fields[2], problem, note
      failed++
    }
    checked++
  }
  END {
    for (key in atoms) if (!(key in seen)) { printf "FAIL: %s: a record too many\n", key; failed++ }
    printf "realfiles: %d records checked, %d differ\n", checked, failed
    exit failed > 0
  }' expected.txt || { sed 's/^/  stderr: /' "$WORK/errors" | head -20 >&2; exit 1; }
