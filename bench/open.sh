# molspin-open measured from outside under an X server of its own, beside obabel on the same
# files: how soon the first scene is on the screen after exec, and peak resident memory, for a
# 400-atom PDB, the first record of a 10,000-record SDF and a 5,000-atom XYZ without bonds. The
# inputs are generated here.
# Usage: bash bench/open.sh MOLSPIN STARTLATENCY
source "$(dirname "$0")/../tests/window/lib.sh"
OPEN=$(dirname "$MOLSPIN")/molspin-open
STARTLATENCY=$(readlink -f "$2")
STARTS=3
OBABELLIMIT=20  # seconds; obabel finds bond orders on the XYZ for much longer than that

# A 400-atom chain of C, N and O in a helix, with element columns and no CONECT records.
makepdb() {
  awk 'BEGIN { for (i = 0; i < 400; i++) {
      e = (i % 3 == 0) ? "N" : (i % 7 == 0 ? "O" : "C"); a = i * 1.745
      printf "ATOM  %5d  %-3s ALA A%4d    %8.3f%8.3f%8.3f  1.00  0.00          %2s\n",
        i + 1, e, int(i / 4) + 1, 2.3 * cos(a), 2.3 * sin(a), 0.38 * i, e }
    print "END" }'
}

# 10,000 records of a 30-carbon zigzag chain with its bonds.
makesdf() {
  awk 'BEGIN { for (r = 0; r < 10000; r++) {
      printf "chain%d\n  bench\n\n %2d %2d  0  0  0  0  0  0  0  0999 V2000\n", r + 1, 30, 29
      for (i = 0; i < 30; i++)
        printf "%10.4f%10.4f%10.4f C   0  0  0  0  0  0  0  0  0  0  0  0\n", 1.26 * i, (i % 2) * 0.89, 0
      for (i = 1; i < 30; i++) printf "%3d%3d  1  0\n", i, i + 1
      print "M  END"; print "$$$$" } }'
}

# 5,000 atoms on a grid 1.5 Å apart, one in five an oxygen.
makexyz() {
  awk 'BEGIN { print 5000; print "grid"
    for (i = 0; i < 5000; i++)
      printf "%s %.3f %.3f %.3f\n", (i % 5 == 0 ? "O" : "C"), (i % 17) * 1.5, int(i / 17) % 17 * 1.5, int(i / 289) * 1.5 }'
}

# N atoms of a protein-sized PDB: a chain of N, CA, C and O 1.5 Å apart running back and forth in
# rows 3 Å apart, rows in layers 3 Å apart, so only neighbours in the chain are near enough to
# bond; residues and chains numbered as PDB's columns allow.
makeprotein() {
  awk -v n="$1" 'BEGIN { row = 60; layer = 30
    for (i = 0; i < n; i++) {
      r = int(i / row); k = i % row; if (r % 2) k = row - 1 - k
      x = 1.5 * k; y = 3 * (r % layer); z = 3 * int(r / layer)
      m = i % 4; name = (m == 0 ? "N" : (m == 1 ? "CA" : (m == 2 ? "C" : "O"))); e = substr(name, 1, 1)
      res = int(i / 4); chain = substr("ABCDEFGHIJ", int(res / 9999) + 1, 1)
      printf "ATOM  %5d  %-3s ALA %s%4d    %8.3f%8.3f%8.3f  1.00  0.00          %2s\n",
        (i + 1) % 100000, name, chain, res % 9999 + 1, x, y, z, e }
    print "END" }'
}

startx
makepdb >"$WORK/chain400.pdb"
makeprotein 5000 >"$WORK/protein5000.pdb"
makeprotein 20000 >"$WORK/protein20000.pdb"
makeprotein 99999 >"$WORK/protein99999.pdb"
makesdf >"$WORK/chains10000.sdf"
makexyz >"$WORK/grid5000.xyz"

echo
echo "molspin-open under Xvfb (800 x 600 x 24), $(nproc) cores, beside obabel $(obabel -V 2>/dev/null | awk '{ print $3 }'):"
# A real protein of 5,684 atoms beside the generated ones: its first scene is the lit cartoon.
zcat "$(dirname "$0")/../tests/fixtures/real/1tii.pdb.gz" >"$WORK/1tii.pdb"
for case in "chain400.pdb 300" "chains10000.sdf 300" "grid5000.xyz 1000" "protein5000.pdb 2000" \
  "protein20000.pdb 2000" "protein99999.pdb 2000" "1tii.pdb 2000"; do
  read -r file budget <<<"$case"
  input="$WORK/$file"
  "$OPEN" --snapshot "$WORK/first.bmp" "$input" 2>/dev/null || fail "$file: no snapshot"
  latencies=()
  for run in $(seq "$STARTS"); do
    "$STARTLATENCY" --picture "$WORK/first.bmp" "$WORK" "$OPEN" "$input" >"$WORK/latency" 2>&1 &
    probe=$!
    for _ in $(seq 100); do
      grep -q "picture" "$WORK/latency" 2>/dev/null && break
      sleep 0.1
    done
    VIEWERPID=$(awk '/^pid/ { print $2 }' "$WORK/latency")
    latency=$(sed -nE 's/.* after ([0-9.]+) ms.*/\1/p' "$WORK/latency")
    [ -n "$latency" ] || fail "$file: $(cat "$WORK/latency")"
    latencies+=("$latency")
    if [ "$run" = "$STARTS" ]; then
      sleep 2  # the rest of the file read in the background
      peakkb=$(awk '/^VmHWM/ { print $2 }' "/proc/$VIEWERPID/status")
    fi
    key q
    wait "$probe" || fail "$file: molspin-open did not quit cleanly"
    VIEWERPID=""
  done
  median=$(printf "%s\n" "${latencies[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  verdict=$(awk -v l="$median" -v b="$budget" 'BEGIN { print (l <= b ? "met" : "MISSED") }')
  # obabel reading the first molecule (-l 1) and writing it as XYZ, and the whole file.
  obabelrun() {
    /usr/bin/time -f "%e %M" -o "$WORK/obtime" timeout "$OBABELLIMIT" obabel "$input" -oxyz -O /dev/null "$@" \
      >/dev/null 2>&1 && awk '{ printf "%.0f ms, %.1f MB", $1 * 1000, $2 / 1024 }' "$WORK/obtime" ||
      echo "over $OBABELLIMIT s"
  }
  printf "  %-16s first scene after %s ms, median of %d (budget %d ms): %s; peak memory %.1f MB\n" \
    "$file" "$median" "$STARTS" "$budget" "$verdict" "$(awk -v k="$peakkb" 'BEGIN { print k / 1024 }')"
  printf "  %-16s obabel: first molecule %s; whole file %s\n" "" "$(obabelrun -l 1)" "$(obabelrun)"
done

# The 99,999-atom file shown in every style and colour scheme (r four times, c three times, each
# given half a second to show): the running program's peak memory.
(cd "$WORK" && exec "$OPEN" "$WORK/protein99999.pdb" >/dev/null 2>&1) &
VIEWERPID=$!
for _ in $(seq 100); do
  [ "$(title)" = "molspin-open - protein99999.pdb (1/1)" ] && break
  sleep 0.1
done
for k in r r r r c c c; do
  key "$k"
  sleep 0.5
done
peakkb=$(awk '/^VmHWM/ { print $2 }' "/proc/$VIEWERPID/status")
key q
waitviewer
printf "  %-16s every style and colour scheme: peak memory %.1f MB (budget 200 MB: %s)\n" \
  "protein99999.pdb" "$(awk -v k="$peakkb" 'BEGIN { print k / 1024 }')" \
  "$(awk -v k="$peakkb" 'BEGIN { print (k / 1024 <= 200 ? "met" : "MISSED") }')"
