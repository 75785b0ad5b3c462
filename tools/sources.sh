# Lists the project's own C++ sources, one per line, for the formatter and the linter.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -type f | sort
