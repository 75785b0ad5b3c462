# The man pages, as configured for the build, are clean roff: groff in its strictest warning mode
# says nothing, and man renders each with its sections.
# usage: checkmanpages.sh MANFOLDER PROGRAM...
set -euo pipefail
MANFOLDER=$1
shift

failed=0
for program in "$@"; do
  page="$MANFOLDER/$program.1"
  warnings=$(groff -man -ww -z "$page" 2>&1) || true
  [ -z "$warnings" ] || { echo "FAIL: $program.1: $warnings" >&2; failed=1; }
  rendered=$(MANWIDTH=80 man --warnings -l "$page" 2>"$page.warnings") || true
  [ ! -s "$page.warnings" ] || { echo "FAIL: man on $program.1: $(cat "$page.warnings")" >&2; failed=1; }
  for section in NAME SYNOPSIS DESCRIPTION KEYS "EXIT STATUS" FILES EXAMPLES; do
    grep -q "^$section" <<<"$rendered" || { echo "FAIL: $program.1 has no $section" >&2; failed=1; }
  done
  grep -q '@[A-Z_]*@' "$page" && { echo "FAIL: $program.1 keeps an unconfigured @NAME@" >&2; failed=1; }
done
[ "$failed" = 0 ] || exit 1
echo "manpages: $# pages clean"
