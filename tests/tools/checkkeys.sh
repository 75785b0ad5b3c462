# Every list of keys in the docs names the keys of the programs' key tables, no more and no fewer:
# the README's key table, molspin-open --help and its man page hold every key of both tables, the
# viewer's man page the viewer's keys, and the key card (the viewer's start-up picture) every
# key of the viewer's, a letter's cap standing for both its cases, and no key that no table has.
# usage: checkkeys.sh KEYLIST KEYCARD MOLSPIN-OPEN SOURCE
set -euo pipefail
KEYLIST=$1
KEYCARD=$2
OPEN=$3
SOURCE=$4
export LC_ALL=C  # one sort order for comm
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The names a key goes by in the docs besides a single character.
NAMES='Tab Enter space Backspace Esc F1 up down left right'

"$KEYLIST" >"$WORK/tables"
awk '$1 == "molspin" { print $2 }' "$WORK/tables" | sort -u >"$WORK/viewer"
awk '{ print $2 }' "$WORK/tables" | sort -u >"$WORK/all"
[ -s "$WORK/viewer" ] && [ "$(wc -l <"$WORK/all")" -gt "$(wc -l <"$WORK/viewer")" ] || {
  echo "FAIL: the key tables came out empty" >&2
  exit 1
}

# The README's table under "Keys and mouse", HTML comments left out: each key of a row's first
# cell is a code span, so the mouse's rows (left drag, wheel) name none.
sed -e ':a' -e '/<!--/{/-->/!{N;ba;};s/<!--.*-->//g;}' "$SOURCE/README.md" |
  awk '/^## Keys and mouse/ { on = 1; next }
       on && /^## / { exit }
       on && /^\|/ { rows++; if (rows > 2) { split($0, cell, "|"); print cell[2] } }' | { grep -o '`[^`]*`' || true; } | tr -d '`' | sort -u >"$WORK/readme"

# --help's "Keys:" block: the column before the first two spaces, names separated by spaces and
# commas, "arrows" for the four arrow keys.
"$OPEN" --help | awk '/^Keys:/ { on = 1; next }
  on && /^$/ { exit }
  on { sub(/^  /, ""); keys = $0; at = index(keys, "  "); if (at > 0) keys = substr(keys, 1, at - 1)
       gsub(/,/, " ", keys); n = split(keys, name, " ")
       for (k = 1; k <= n; k++)
         if (name[k] == "arrows") print "up\ndown\nleft\nright"; else print name[k] }' |
  sort -u >"$WORK/help"

# A man page's KEYS section: the tag line of each .TP, its bold words being keys (the roman ones
# between them say "/" or ","), as single characters or by the names above.
mankeys() {
  awk -v names="$NAMES" '
    function unescape(text) { gsub(/\\-/, "-", text); gsub(/\\&/, "", text); gsub(/\\e/, "\\", text); return text }
    # The arguments of a macro line, double quotes holding spaces.
    function splitargs(line, args,    n, k, c, quoted, word, started) {
      n = 0; word = ""; quoted = 0; started = 0
      for (k = 1; k <= length(line); k++) {
        c = substr(line, k, 1)
        if (c == "\"") { quoted = !quoted; started = 1; continue }
        if (c == " " && !quoted) { if (started) args[++n] = word; word = ""; started = 0; continue }
        word = word c; started = 1
      }
      if (started) args[++n] = word
      return n
    }
    function printkeys(text,    n, k, word) {
      n = split(unescape(text), word, " ")
      for (k = 1; k <= n; k++)
        if (length(word[k]) == 1 || (" " names " ") ~ (" " word[k] " ")) print word[k]
    }
    BEGIN { tag = 0 }
    /^\.SH KEYS/ { on = 1; next }
    on && /^\.SH/ { exit }
    on && /^\.TP/ { tag = 1; next }
    on && tag {
      tag = 0
      macro = $1; rest = substr($0, length(macro) + 2); n = splitargs(rest, arg)
      for (k = 1; k <= n; k++) {
        bold = macro == ".B" || ((macro == ".BR" || macro == ".BI") && k % 2 == 1) ||
               ((macro == ".RB" || macro == ".IB") && k % 2 == 0)
        if (bold) printkeys(arg[k])
      }
    }' "$1" | sort -u
}
mankeys "$SOURCE/man/molspin-open.1" >"$WORK/openman"
mankeys "$SOURCE/man/molspin.1" >"$WORK/viewerman"

failed=0
# usage: compare LIST-OF-THE-TABLES DOC-LIST WHERE
compare() {
  local missing extra
  missing=$(comm -23 "$1" "$2" | tr '\n' ' ')
  extra=$(comm -13 "$1" "$2" | tr '\n' ' ')
  [ -z "$missing" ] || { echo "FAIL: $3 lacks the keys: $missing" >&2; failed=1; }
  [ -z "$extra" ] || { echo "FAIL: $3 names keys no key table has: $extra" >&2; failed=1; }
}
compare "$WORK/all" "$WORK/readme" "README.md's key table"
compare "$WORK/all" "$WORK/help" "molspin-open --help"
compare "$WORK/all" "$WORK/openman" "man/molspin-open.1 (KEYS)"
compare "$WORK/viewer" "$WORK/viewerman" "man/molspin.1 (KEYS)"

# The card shows the viewer's keys on the caps of a keyboard, a letter's cap for both cases.
"$KEYCARD" --keys | sort -u >"$WORK/card"
awk '{ print (length($0) == 1 ? tolower($0) : $0) }' "$WORK/viewer" | sort -u >"$WORK/viewercaps"
missing=$(comm -23 "$WORK/viewercaps" "$WORK/card" | tr '\n' ' ')
extra=$(comm -13 "$WORK/all" "$WORK/card" | tr '\n' ' ')
[ -z "$missing" ] || { echo "FAIL: the key card lacks the keys: $missing" >&2; failed=1; }
[ -z "$extra" ] || { echo "FAIL: the key card names keys no key table has: $extra" >&2; failed=1; }

[ "$failed" = 0 ] || exit 1
echo "keys: $(wc -l <"$WORK/all") keys, each in the README, --help, both man pages and the key card"
