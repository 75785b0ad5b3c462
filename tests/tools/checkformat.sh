# The sources are laid out as .clang-format says: `make format` mends what this reports.
# usage: checkformat.sh SOURCE
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "FAIL: clang-format is not installed" >&2; exit 1; }
bash tools/sources.sh | xargs clang-format --dry-run --Werror
echo "format: every source is laid out as .clang-format says"
