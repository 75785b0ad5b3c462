# Lists the project's own C++ sources, one per line, for the formatter and the linter (not the
# page tests' npm modules).
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests tools bench fuzz -name node_modules -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -type f -print | sort
