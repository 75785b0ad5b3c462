#!/bin/bash
# molspin-open --info on hostile inputs made here (a gzip bomb, a sparse file, a FIFO, endless
# random bytes, a SMILES that takes 2 GB and more): one line names each, and no reader is left,
# also when the program is ended by a signal while a reader waits.
set -u
set -m  # background jobs keep INT, as from a terminal
program=$1
fixtures=$2
work=$(mktemp -d)
# Readers a failing case left are ended by their ids, before the folder goes.
cleanup() {
  for pid in $(pgrep -f -- "$work"); do kill -9 "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The program and its readers: every process whose command line names the work folder.
leftover() { pgrep -f -- "$work" >/dev/null; }
# Readers end a moment after the program (the kernel kills them): wait, generously.
noleftover() {
  for _ in $(seq 600); do
    leftover || return 0
    sleep 0.1
  done
  return 1
}

# Inputs. A gzip file may hold many members one after the other: 600 members of 64 MiB of
# zeros are a 39 MB file that expands to 37.5 GiB, 100 of blank lines 6.25 GiB.
head -c 64M /dev/zero | gzip -9 >"$work/zeros.gz"
head -c 64M /dev/zero | tr '\0' '\n' | gzip -9 >"$work/blanks.gz"
for _ in $(seq 600); do cat "$work/zeros.gz"; done >"$work/zeros.pdb.gz"
for _ in $(seq 100); do cat "$work/blanks.gz"; done >"$work/blanks.pdb.gz"
ln -s zeros.pdb.gz "$work/zeros.sdf.gz"
truncate -s 2G "$work/sparse.pdb"
ln -s /dev/urandom "$work/random"
mkfifo "$work/wait.sdf"
chain=$(printf 'C%.0s' $(seq 1000))

# name#the reason, an extended regular expression#arguments after --info
cases=(
  "zeros.pdb.gz#too large: a line longer than 1 MiB#$work/zeros.pdb.gz"
  "zeros.sdf.gz#too large: a line longer than 1 MiB#$work/zeros.sdf.gz"
  "blanks.pdb.gz#too large: over 100 times its compressed size#$work/blanks.pdb.gz"
  "sparse.pdb#too large: a line longer than 1 MiB#$work/sparse.pdb"
  "random#(ran out of memory \(over 200 MB\)|too large: over 1024 MiB)#--memory-limit 200 -i pdb $work/random"
  "wait.sdf#timed out after 1 s#--timeout 1 $work/wait.sdf"
  "$chain#(timed out after 1 s|ran out of memory \(over 2048 MB\))#--timeout 1 --smiles $chain $work/wait.sdf"
)
for entry in "${cases[@]}"; do
  IFS='#' read -r name reason arguments <<<"$entry"
  # shellcheck disable=SC2086  # the arguments are words
  "$program" --info $arguments >"$work/out" 2>"$work/err"
  status=$?
  shown=$(head -c 80 <<<"$name")
  [ "$status" = 2 ] || fail "$shown: exit status $status, not 2"
  grep -Eq "^molspin-open: ([^ ]*/)?$name: $reason\$" "$work/err" || fail "$shown: $(head -c 300 "$work/err")"
  [ "$(grep -cv "^molspin-open: " "$work/err")" = 0 ] || fail "$shown: other lines: $(head -c 300 "$work/err")"
  noleftover || fail "$shown: a reader left: $(pgrep -af -- "$work")"
done

# The program's child that has the FIFO open: the reader waiting on it, and no other.
fiforeader() {
  local child link
  for child in $(pgrep -P "$1"); do
    for link in /proc/"$child"/fd/*; do
      [ "$(readlink "$link" 2>/dev/null)" = "$work/wait.sdf" ] && return 0
    done
  done
  return 1
}
# The reader the signal should find: the one waiting on the FIFO, or the one building the
# SMILES, the program's only child while it works.
readerwaits() {
  if [ "$2" = "$work/wait.sdf" ]; then fiforeader "$1"; else pgrep -P "$1" >/dev/null; fi
}

# Ended by a signal while the reader waits on the FIFO: the reader ends too. Held open at both
# ends here, the FIFO lets the reader's open return, and its descriptor names it.
exec 4<>"$work/wait.sdf"
for signal in TERM HUP INT KILL; do
  for input in "$work/wait.sdf" "--smiles $chain"; do
    # shellcheck disable=SC2086
    "$program" --info $input "$work/wait.sdf" >/dev/null 2>&1 4>&- &
    parent=$!
    for _ in $(seq 600); do
      readerwaits "$parent" "$input" && break
      sleep 0.1
    done
    readerwaits "$parent" "$input" || fail "$signal: no reader waits"
    kill -s "$signal" "$parent"
    wait "$parent"
    status=$?
    [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "$signal: exit status $status"
    if ! noleftover; then
      fail "$signal, $(head -c 40 <<<"$input"): a reader left: $(pgrep -af -- "$work")"
      exit 1  # the other signals would only wait as long again
    fi
  done
done
exec 4>&-

# Started without standard input and error, the program holds /dev/null in their place, where
# a pipe or the X connection would otherwise take their numbers.
"$program" --info "$work/wait.sdf" >/dev/null 0<&- 2>&- &
parent=$!
for _ in $(seq 600); do
  pgrep -P "$parent" >/dev/null && break
  sleep 0.1
done
for fd in 0 2; do
  held=$(readlink "/proc/$parent/fd/$fd")
  [ "$held" = /dev/null ] || fail "closed $fd at start: it holds $held"
done
kill "$parent"
wait "$parent"
noleftover || fail "closed 0 and 2: a reader left: $(pgrep -af -- "$work")"

# Started without standard input and error: the molecule still comes, and the XML parser's own
# lines stay out of standard output.
"$program" --info "$fixtures/entityloop.cml" "$fixtures/ethanol.sdf" >"$work/out" 0<&- 2>&-
grep -q ":1: ethanol; C2H6O; 9 atoms" "$work/out" || fail "closed 0 and 2: $(head -c 300 "$work/out")"
[ "$(wc -l <"$work/out")" = 1 ] || fail "closed 0 and 2: $(head -c 300 "$work/out")"
"$program" --info "$fixtures/entityloop.cml" >"$work/out" 2>"$work/err"
if grep -q "parser error" "$work/err" "$work/out"; then fail "the parser's lines show"; fi

[ "$failures" = 0 ] && echo "hostile inputs: every case passed"
exit $((failures > 0))
