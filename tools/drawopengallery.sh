# Makes molspin-open's pictures of the README and the guide: every line of opengallery.list, by
# --snapshot, or by keys typed into the program's window under an X server of its own (xvfb-run,
# xdotool) and the picture it saves on p or b. With --snapshots, only the --snapshot pictures (no
# X server needed).
# usage: drawopengallery.sh MOLSPIN-OPEN SOURCE OUTDIR [--snapshots]
set -euo pipefail
OPEN=$(readlink -f "$1")
SOURCE=$(readlink -f "$2")
mkdir -p "$3"
OUTDIR=$(readlink -f "$3")
ONLYSNAPSHOTS=${4:-}
LIST="$SOURCE/tools/opengallery.list"

# The window's pictures need an X server of their own: the script runs again under xvfb-run, on a
# free display whose screen is the window's size, so the keys go to the window under the pointer.
if [ -z "$ONLYSNAPSHOTS" ] && [ -z "${MOLSPIN_GALLERYX:-}" ]; then
  exec xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp -noreset" \
    env MOLSPIN_GALLERYX=1 bash "$0" "$@"
fi

WORK=$(mktemp -d)
OPENPID=""
cleanup() {
  [ -z "$OPENPID" ] || kill "$OPENPID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "drawopengallery: $*" >&2
  exit 1
}

# Waits up to twenty seconds for the command given to succeed.
waitfor() {
  for _ in $(seq 400); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# The window's title counts the scenes once every one is read: "molspin-open - NAME (k/N)".
allread() { xdotool search --name '^molspin-open - .*\([0-9]+/[0-9]+\)$' >/dev/null 2>&1; }
saved() { grep -q '^molspin-open: wrote ' "$WORK/run/stdout"; }
ended() { ! kill -0 "$OPENPID" 2>/dev/null; }

# Runs molspin-open in a scratch folder, types the keys once its scenes are read, and keeps the
# picture its last key saves.
drawinwindow() {
  local name=$1 keys=$2
  shift 2
  rm -rf "$WORK/run" && mkdir "$WORK/run"
  (cd "$WORK/run" && exec "$OPEN" "$@" >stdout 2>stderr) &
  OPENPID=$!
  waitfor allread || fail "$name: no window with its scenes read: $(cat "$WORK/run/stderr")"
  # shellcheck disable=SC2086
  xdotool key --delay 40 $keys
  waitfor saved || fail "$name: no picture saved: $(cat "$WORK/run/stderr")"
  xdotool key q
  waitfor ended || fail "$name: molspin-open did not quit"
  wait "$OPENPID" || true
  OPENPID=""
  local picture
  picture=$(sed -n 's/^molspin-open: wrote //p' "$WORK/run/stdout" | tail -n1)
  mv "$WORK/run/$picture" "$OUTDIR/$name.png"
}

[ -n "$ONLYSNAPSHOTS" ] || rm -f "$OUTDIR"/*.png  # a picture dropped from the list goes too
cd "$SOURCE"
set -f  # key names such as * are characters, not file patterns
while IFS='|' read -r name keys arguments; do
  read -r name <<<"$name"
  read -r keys <<<"$keys"
  args=()
  for argument in $arguments; do  # files as paths from anywhere: the window runs elsewhere
    if [ -e "$argument" ]; then args+=("$SOURCE/$argument"); else args+=("$argument"); fi
  done
  if [ "$keys" = - ]; then
    "$OPEN" --snapshot "$OUTDIR/$name.png" "${args[@]}" || fail "$name: no snapshot"
  elif [ -z "$ONLYSNAPSHOTS" ]; then
    drawinwindow "$name" "$keys" "${args[@]}" </dev/null
  fi
done < <(grep -v -e '^#' -e '^[[:space:]]*$' "$LIST")
