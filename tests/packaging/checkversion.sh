# One version everywhere: what CMake's project() sets is the newest entry of debian/changelog (the
# package's version), of NEWS and of the AppStream releases.
# usage: checkversion.sh VERSION SOURCE
set -euo pipefail
VERSION=$1
SOURCE=$2

failed=0
check() {
  local where=$1 found=$2
  if [ "$found" != "$VERSION" ]; then
    echo "FAIL: $where says ${found:-nothing}, CMake says $VERSION" >&2
    failed=1
  fi
}
check debian/changelog "$(sed -nE '1s/^molspin \(([^)]+)\).*/\1/p' "$SOURCE/debian/changelog")"
check NEWS "$(sed -nE 's/^molspin ([0-9][^ ]*) .*/\1/p' "$SOURCE/NEWS" | head -n1)"
check "the metainfo's newest release" \
  "$(grep -oE '<release version="[^"]+"' "$SOURCE/packaging/org.example.molspin.metainfo.xml" |
    head -n1 | sed -E 's/.*"(.*)"/\1/')"
check README.md "$(sed -nE 's/^Version ([0-9][^ ,.]*(\.[0-9]+)*).*/\1/p' "$SOURCE/README.md" | head -n1)"
[ "$failed" = 0 ] || exit 1
echo "version: $VERSION in CMake, debian/changelog, NEWS, the metainfo and README.md"
