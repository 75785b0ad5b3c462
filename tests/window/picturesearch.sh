# The start-up picture is looked for in the working directory, then beside the program, then in
# the installed data folder; found nowhere, one line on standard error and a blank screen.
source "$(dirname "$0")/lib.sh"
DATADIR=${MOLSPIN_DATADIR:-/usr/local/share/molspin}  # the build's, given by ctest
KEYCARD=$(dirname "$MOLSPIN")/keyb.bmp

mkdir "$WORK/bin" "$WORK/empty" "$WORK/other"
cp "$MOLSPIN" "$WORK/bin/molspin"
convert -size 800x600 gradient:orange-purple -type TrueColor BMP3:"$WORK/other/keyb.bmp"
convert -size 800x600 xc:black "$WORK/blank.png"

# Starts the copy of the viewer in the given folder.
startin() {
  (cd "$1" && exec "$WORK/bin/molspin" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
  waitwindow
}

endviewer() {
  key q
  waitviewer
  [ "$RC" = 0 ] || fail "$1: exit code $RC"
}

startx
passed=0

# Beside the program, started from a folder without one: shown, and nothing said.
cp "$KEYCARD" "$WORK/bin/keyb.bmp"
startin "$WORK/empty"
waitpicture "$KEYCARD"
[ ! -s "$WORK/stderr" ] || fail "beside the program: $(cat "$WORK/stderr")"
endviewer "beside the program"
passed=$((passed + 1))

# One in the working directory comes first.
startin "$WORK/other"
waitpicture "$WORK/other/keyb.bmp"
endviewer "working directory"
passed=$((passed + 1))

# Nowhere (unless this machine has one installed): the line on standard error, a blank screen,
# then methane after a key.
rm "$WORK/bin/keyb.bmp"
startin "$WORK/empty"
if [ -e "$DATADIR/keyb.bmp" ]; then
  waitpicture "$DATADIR/keyb.bmp"
else
  sleep 0.5
  shoot
  showspicture "$WORK/blank.png" || fail "no picture anywhere: the screen is not blank"
  expected="molspin: keyb.bmp not found in the working directory, beside the program or in $DATADIR"
  [ "$(cat "$WORK/stderr")" = "$expected" ] || fail "no picture anywhere: standard error was: $(cat "$WORK/stderr")"
  key x
  waitpixel 400 300 iscarbon
fi
endviewer "no picture"
passed=$((passed + 1))
echo "picturesearch: $passed passed, 0 failed"
