# TERM, INT and HUP end the viewer at once by the signal, with no core; started with INT and QUIT
# ignored, as a shell starts a background job, those two leave it running and q still quits.
source "$(dirname "$0")/lib.sh"
ulimit -c 0
startx

# Each signal and its number.
SIGNALS="TERM:15 INT:2 HUP:1"

passed=0
for entry in $SIGNALS; do
  name=${entry%%:*}
  number=${entry##*:}
  startviewer
  waitwindow
  key x
  waitpixel 400 300 iscarbon  # drawing frames, past the start-up picture
  kill -"$name" "$VIEWERPID"
  exitswithin 1000 || fail "$name: still running a second later"
  waitviewer
  [ "$RC" = $((128 + number)) ] || fail "$name: exit status $RC, not $((128 + number))"
  passed=$((passed + 1))
done

# Ignored at the start, ignored throughout: the library's handlers must not take them over.
cp "$(dirname "$MOLSPIN")/keyb.bmp" "$WORK/keyb.bmp"
(trap '' INT QUIT; cd "$WORK" && exec "$MOLSPIN" >"$WORK/stdout" 2>"$WORK/stderr") &
VIEWERPID=$!
waitwindow
for name in INT QUIT; do
  kill -"$name" "$VIEWERPID"
  sleep 0.3
  kill -0 "$VIEWERPID" 2>/dev/null || { waitviewer; fail "ignored $name, before the first key, ended it: $RC"; }
done
key x
waitpixel 400 300 iscarbon
for name in INT QUIT; do
  kill -"$name" "$VIEWERPID"
  sleep 0.3
  kill -0 "$VIEWERPID" 2>/dev/null || { waitviewer; fail "ignored $name, drawing, ended it: $RC"; }
done
key q
waitviewer
[ "$RC" = 0 ] || fail "q after ignored signals: exit code $RC"
passed=$((passed + 1))
[ -z "$(find "$WORK" -name 'core*' -print -quit)" ] || fail "a core was left"
echo "signals: $passed passed, 0 failed"
