# clang-tidy over the project's own sources with the checks in .clang-tidy; any finding fails.
# usage: lint.sh BUILD   (a build configured with compile_commands.json)
set -euo pipefail
BUILD=$(readlink -f "$1")
cd "$(dirname "$0")/.."
# The page's edge (src/web) builds only with emscripten, which the desktop's build does not use.
bash tools/sources.sh | grep -E '^(src|tools|bench|tests)/.*\.cpp$' | grep -v '^src/web/' |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$BUILD" --quiet 2>/dev/null
echo "lint: clean"
