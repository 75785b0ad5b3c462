# The real viewer under valgrind's memcheck: a tour of all ten entries, then every start-up picture
# of the bad-picture test. Any invalid access or lost block fails it. Usage: memcheck.sh MOLSPIN [LOGDIR]
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../window/lib.sh"
LOGS=$(mkdir -p "${2:-$WORK/logs}" && cd "${2:-$WORK/logs}" && pwd)
rm -f "$LOGS"/*.log

# Blocks the libraries still hold at exit are reachable, not lost: they are neither errors nor
# listed. Definitely and indirectly lost blocks are errors, like invalid reads and writes.
VALGRIND="valgrind --tool=memcheck --error-exitcode=99 --leak-check=full
  --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect
  --num-callers=30 --suppressions=$HERE/molspin.supp"

title() { xdotool search --name molspin getwindowname 2>/dev/null | head -n1; }

# Tab twice, Enter, s and a on every entry, space between entries, q after the last.
tour() {
  trap '[ -n "$VIEWERPID" ] && kill "$VIEWERPID" 2>/dev/null; true' EXIT
  cp "$(dirname "$MOLSPIN")/keyb.bmp" "$WORK/keyb.bmp"
  # shellcheck disable=SC2086
  (cd "$WORK" && exec $VALGRIND --log-file="$LOGS/tour.log" "$MOLSPIN" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
  # The full title is set once the keyboard is read: the first key is not lost.
  for _ in $(seq 600); do
    [[ "$(title)" == "molspin - "* ]] && break
    sleep 0.1
  done
  [[ "$(title)" == "molspin - "* ]] || fail "tour: no viewer window"
  key x
  local entry shown
  for entry in $(seq 0 9); do
    shown=$(title)
    key Tab Tab Return s a
    [ "$entry" = 9 ] && break
    key space
    for _ in $(seq 600); do
      [ "$(title)" != "$shown" ] && break
      sleep 0.1
    done
    [ "$(title)" != "$shown" ] || fail "tour: entry $entry did not move on"
  done
  key q
  for _ in $(seq 1200); do
    kill -0 "$VIEWERPID" 2>/dev/null || break
    sleep 0.1
  done
  waitviewer
  [ "$RC" = 0 ] || fail "tour: exit code $RC (see $LOGS/tour.log)"
}

# One line per log: its error count and the bytes lost.
summary() {
  local log errors definite indirect
  for log in "$LOGS"/*.log; do
    errors=$(sed -nE 's/.*ERROR SUMMARY: ([0-9,]+) errors.*/\1/p' "$log")
    definite=$(sed -nE 's/.*definitely lost: ([0-9,]+) bytes.*/\1/p' "$log")
    indirect=$(sed -nE 's/.*indirectly lost: ([0-9,]+) bytes.*/\1/p' "$log")
    printf '%s: %s errors, definitely lost %s bytes, indirectly lost %s bytes\n' \
      "$(basename "$log" .log)" "${errors:-?}" "${definite:-0}" "${indirect:-0}"
  done
}

startx
broken=0
start=$SECONDS
(tour) || broken=$((broken + 1))
echo "tour: $((SECONDS - start)) s"
start=$SECONDS
MOLSPIN_WRAPPER="$VALGRIND --log-file=$LOGS/picture-%p.log" bash "$HERE/../window/badpictures.sh" "$MOLSPIN" ||
  broken=$((broken + 1))
echo "pictures: $((SECONDS - start)) s"
summary

# Each viewer run passes when its log is clean; a tour or a picture test that failed by its own
# checks counts as one more failure.
clean=0
dirty=0
for log in "$LOGS"/*.log; do
  if grep -q "ERROR SUMMARY: 0 errors" "$log"; then
    clean=$((clean + 1))
  else
    dirty=$((dirty + 1))
    echo "--- $log"
    cat "$log"
  fi
done
echo "memcheck: $clean passed, $((dirty + broken)) failed"
[ $((dirty + broken)) = 0 ]
