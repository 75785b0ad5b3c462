# molspin-open ended by TERM, HUP, INT and KILL at random moments of its first two seconds, a
# FIFO among its files: no process of it outlives it by a second, whenever the signal lands
# (before the window, while a reader starts, while one waits on the FIFO). MOLSPIN_SIGNALRUNS
# runs of each signal (five here; the soak takes two hundred).
source "$(dirname "$0")/lib.sh"
CHECK=$(dirname "$MOLSPIN")/tests/orphancheck
startx
mkfifo "$WORK/wait.sdf"
cd "$WORK"
"$CHECK" "${MOLSPIN_SIGNALRUNS:-5}" 2000 "$OPEN" "$FIXTURES/ethanol.sdf" "$WORK/wait.sdf" \
  "$FIXTURES/glycine-conect.pdb" 2>"$WORK/check.log" || fail "$(cat "$WORK/check.log")"
