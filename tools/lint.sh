# clang-tidy over the project's own sources with the checks in .clang-tidy; any finding fails.
# usage: lint.sh BUILD   (a build configured with compile_commands.json)
set -euo pipefail
BUILD=$(readlink -f "$1")
cd "$(dirname "$0")/.."
# The page's edge (src/web) and its reader (src/webreader) are compiled by emscripten, outside
# this build's commands.
bash tools/sources.sh | grep -E '^(src|tools|bench|tests)/.*\.cpp$' | grep -Ev '^src/(web|webreader|openpage)/' |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$BUILD" --quiet 2>/dev/null
echo "lint: clean"
