# What a running program costs while nobody touches it, while keys are typed, and while the
# joystick is held, measured from outside under an X server of its own: molspin on benzocaine
# beside molspin-open on a 400-atom PDB, each as a share of one core over MEASURED seconds, the
# X server's share beside it; then molspin-open with no joystick, which waits for the X
# connection instead of every retrace, beside RasMol (its GTK build) on the same file.
# Usage: bash bench/idle.sh MOLSPIN FAKEJOYSTICK
source "$(dirname "$0")/../tests/window/lib.sh"
OPEN=$(dirname "$MOLSPIN")/molspin-open
FAKEJOYSTICK=$(readlink -f "$2")
MEASURED=10
IDLEBUDGET=1.5     # percent of one core, nothing pressed
FREEBUDGET=0.2     # molspin-open with no joystick to poll, nothing pressed: it waits for input
TYPINGBUDGET=4     # keys that turn the molecule, 20 a second
JOYSTICKBUDGET=8   # the stick held to one side: every frame turns
SPACESTOBENZOCAINE=8

cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The share of one core PID and the X server used over MEASURED seconds while COMMAND runs, as
# "program% X%".
share() {
  local pid=$1
  shift
  local p0 x0 t0 p1 x1 t1
  p0=$(cputicks "$pid"); x0=$(cputicks "$XPID"); t0=$(date +%s%N)
  "$@"
  p1=$(cputicks "$pid"); x1=$(cputicks "$XPID"); t1=$(date +%s%N)
  awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN { w = t / 1e9; printf "%.2f %.2f\n", 100 * p / hz / w, 100 * x / hz / w }'
}

typeturns() { xdotool key --delay 50 $(printf '6 %.0s' $(seq $((MEASURED * 20)))); }

verdict() { awk -v v="$1" -v b="$2" 'BEGIN { print (v <= b ? "met" : "MISSED") }'; }

# Starts the program under test with the scripted joystick, the stick at rest; PROGRAMPID.
startprogram() {
  rm -f "$WORK/joystick"
  mkfifo "$WORK/joystick"
  (cd "$WORK" && MOLSPIN_JOYSTICK="$WORK/joystick" LD_PRELOAD="$FAKEJOYSTICK" \
    exec "$@" >"$WORK/stdout" 2>"$WORK/stderr") &
  PROGRAMPID=$!
  VIEWERPID=$PROGRAMPID
  waitwindow
}

stopprogram() {
  key q
  waitviewer
}

# Idle, typing and joystick figures of the program now running, as one line each.
measure() {
  local label=$1
  sleep 1
  read -r idle xidle < <(share "$PROGRAMPID" sleep "$MEASURED")
  read -r typing xtyping < <(share "$PROGRAMPID" typeturns)
  sleep 0.5
  echo "a1=-32767" | timeout 5 tee "$WORK/joystick" >/dev/null  # pushed up, and held there
  sleep 0.5
  read -r held xheld < <(share "$PROGRAMPID" sleep "$MEASURED")
  printf "  %-34s nothing pressed %5s%% (budget %s%%: %s), X %s%%\n" "$label" "$idle" "$IDLEBUDGET" \
    "$(verdict "$idle" "$IDLEBUDGET")" "$xidle"
  printf "  %-34s 20 turn keys a second %5s%% (budget %s%%: %s), X %s%%\n" "" "$typing" \
    "$TYPINGBUDGET" "$(verdict "$typing" "$TYPINGBUDGET")" "$xtyping"
  printf "  %-34s joystick held %5s%% (budget %s%%: %s), X %s%%\n" "" "$held" "$JOYSTICKBUDGET" \
    "$(verdict "$held" "$JOYSTICKBUDGET")" "$xheld"
}

# 400 atoms of N, CA, C and O in a chain folded into a ball of 12 Å, as a small protein is:
# steps of 1.5 Å in seeded random directions, each new atom at least 2.5 Å from all but the one
# before it, so the bonds found from distances are about those of a chain.
makepdb() {
  awk 'BEGIN { srand(400); n = 0; X[0] = Y[0] = Z[0] = 0
    for (i = 0; i < 400; i++) {
      for (try = 0; try < 500; try++) {
        u = 2 * rand() - 1; t = 6.2832 * rand(); s = sqrt(1 - u * u)
        nx = X[i] + 1.5 * s * cos(t); ny = Y[i] + 1.5 * s * sin(t); nz = Z[i] + 1.5 * u
        if (nx * nx + ny * ny + nz * nz > 144) continue
        ok = 1
        for (j = 0; j < i && ok; j++) {
          dx = X[j] - nx; dy = Y[j] - ny; dz = Z[j] - nz
          if (dx * dx + dy * dy + dz * dz < 6.25) ok = 0
        }
        if (ok) break
      }
      X[i + 1] = nx; Y[i + 1] = ny; Z[i + 1] = nz
      k = i % 4; name = (k == 0 ? "N" : (k == 1 ? "CA" : (k == 2 ? "C" : "O"))); e = substr(name, 1, 1)
      printf "ATOM  %5d  %-3s ALA A%4d    %8.3f%8.3f%8.3f  1.00  0.00          %2s\n",
        i + 1, name, int(i / 4) + 1, nx, ny, nz, e }
    print "END" }'
}

startx
cp "$(dirname "$MOLSPIN")/keyb.bmp" "$WORK/keyb.bmp"
makepdb >"$WORK/chain400.pdb"

echo
echo "Idle, typing and a held joystick under Xvfb (800 x 600 x 24), $(nproc) cores, $MEASURED s each:"

startprogram "$MOLSPIN"
waitpicture "$WORK/keyb.bmp"
sleep 1
read -r picture xpicture < <(share "$PROGRAMPID" sleep "$MEASURED")
printf "  %-34s the start-up picture alone %5s%%, X %s%%\n" "molspin" "$picture" "$xpicture"
key x
for _ in $(seq "$SPACESTOBENZOCAINE"); do key space; done
xdotool search --name "molspin - benzocaine" >/dev/null || fail "benzocaine not reached"
measure "molspin, benzocaine"
stopprogram

startprogram "$OPEN" "$WORK/chain400.pdb"
measure "molspin-open, a 400-atom PDB"
stopprogram

# With no joystick there is nothing to poll: molspin-open sleeps until the window has input.
(cd "$WORK" && exec "$OPEN" "$WORK/chain400.pdb" >"$WORK/stdout" 2>"$WORK/stderr") &
PROGRAMPID=$!
VIEWERPID=$PROGRAMPID
waitwindow
sleep 1
read -r free xfree < <(share "$PROGRAMPID" sleep "$MEASURED")
printf "  %-34s no joystick, nothing pressed %5s%% (budget %s%%: %s), X %s%%\n" \
  "molspin-open, a 400-atom PDB" "$free" "$FREEBUDGET" "$(verdict "$free" "$FREEBUDGET")" "$xfree"
stopprogram

# A peer on the same file and server, its command line held open on a FIFO.
if command -v rasmol-gtk >/dev/null; then
  mkfifo "$WORK/rasmolin"
  (cd "$WORK" && exec rasmol-gtk chain400.pdb <"$WORK/rasmolin" >"$WORK/rasmol.out" 2>&1) &
  RASMOLPID=$!
  exec 4>"$WORK/rasmolin"
  for _ in $(seq 100); do xdotool search --name RasMol >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 1
  read -r peer xpeer < <(share "$RASMOLPID" sleep "$MEASURED")
  printf "  %-34s nothing pressed %5s%%, X %s%%\n" "rasmol-gtk, the same PDB" "$peer" "$xpeer"
  exec 4>&-
  kill "$RASMOLPID" 2>/dev/null || true
  wait "$RASMOLPID" 2>/dev/null || true
else
  echo "  rasmol-gtk not installed: no peer measured"
fi
