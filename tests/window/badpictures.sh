# Broken, odd and valid start-up pictures: each shows itself or a blank screen, never a crash.
source "$(dirname "$0")/lib.sh"
startx

# Little-endian fields for forged headers.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }

# A file header and a Windows information header: width height bits compression data-offset.
header() {
  printf 'BM'; le32 $(($5 + 1000)); le32 0; le32 "$5"
  le32 40; le32 "$1"; le32 "$2"; le16 1; le16 "$3"; le32 "$4"; le32 0; le32 2835; le32 2835; le32 0; le32 0
}

SRC="$WORK/src"
mkdir "$SRC"
convert -size 800x600 gradient:orange-purple -fill white -draw "circle 200,150 200,60" \
  -fill navy -draw "rectangle 500,350 760,560" "$SRC/base.png"
convert "$SRC/base.png" -type TrueColor BMP3:"$SRC/24bit.bmp"
convert "$SRC/base.png" -monochrome BMP3:"$SRC/1bit.bmp"
convert "$SRC/base.png" -colors 16 -type Palette -compress None BMP3:"$SRC/4bit.bmp"
convert "$SRC/base.png" -colors 200 -type Palette -compress None BMP3:"$SRC/8bit.bmp"
convert "$SRC/base.png" -colors 200 -type Palette -compress RLE BMP3:"$SRC/rle8.bmp"
convert "$SRC/base.png" -alpha set -define bmp3:alpha=true BMP3:"$SRC/32bit.bmp"
convert "$SRC/base.png" -resize '640x480!' -type TrueColor BMP3:"$SRC/640x480.bmp"
convert "$SRC/base.png" -resize '1024x768!' -type TrueColor BMP3:"$SRC/1024x768.bmp"
convert -size 800x600 xc:black "$SRC/blank.png"

SETTLE=0.5
[ -n "${MOLSPIN_WRAPPER:-}" ] && SETTLE=4

# Makes the case's keyb.bmp in $WORK (none for a missing one).
makepicture() {
  local pic="$WORK/keyb.bmp"
  rm -rf "$pic"
  case $1 in
    missing) ;;
    empty) : >"$pic" ;;
    directory) mkdir "$pic" ;;
    cut*) head -c "${1#cut}" "$SRC/24bit.bmp" >"$pic" ;;
    magic) { printf 'XY'; tail -c +3 "$SRC/24bit.bmp"; } >"$pic" ;;
    giant) { header 100000 100000 24 0 54; tail -c +55 "$SRC/24bit.bmp"; } >"$pic" ;;
    wrapping) { header 65536 65536 16 0 54; head -c 100000 /dev/zero; } >"$pic" ;;
    topdown) { header 800 -600 24 0 54; tail -c +55 "$SRC/24bit.bmp"; } >"$pic" ;;
    rlecut) head -c 1100 "$SRC/rle8.bmp" >"$pic" ;;
    rlewide) { header 800 600 8 1 1078; head -c 1024 /dev/zero
               for _ in 1 2 3 4; do printf '\xff\x01'; done; printf '\x00\x00\x00\x01'; } >"$pic" ;;
    *) cp "$SRC/$1.bmp" "$pic" ;;
  esac
}

# What the screen shows before the first key: the picture at the top-left corner, or nothing;
# with none in the working directory, the one beside the program.
expectedscreen() {
  case $1 in
    missing) echo "$(dirname "$MOLSPIN")/keyb.bmp" ;;
    1bit | 4bit | 8bit | 24bit | 32bit | rle8 | 640x480 | 1024x768)
      convert "$SRC/$1.bmp" -background black -extent 800x600 "$WORK/expected.png"
      echo "$WORK/expected.png" ;;
    *) echo "$SRC/blank.png" ;;
  esac
}

# One viewer run: the start-up screen, then methane after a key, then exit code 0 after q.
runcase() {
  trap '[ -n "$VIEWERPID" ] && kill "$VIEWERPID" 2>/dev/null; true' EXIT
  local expected
  expected=$(expectedscreen "$1")
  makepicture "$1"
  # MOLSPIN_WRAPPER runs the viewer under a checker such as valgrind (tests/valgrind/memcheck.sh).
  # shellcheck disable=SC2086
  (cd "$WORK" && exec ${MOLSPIN_WRAPPER:-} "$MOLSPIN" >"$WORK/stdout" 2>"$WORK/stderr") &
  VIEWERPID=$!
  # Before the window opens the screen is black too.
  for _ in $(seq 400); do
    xdotool search --name molspin >/dev/null 2>&1 && break
    sleep 0.05
  done
  xdotool search --name molspin >/dev/null 2>&1 || fail "no viewer window: $(cat "$WORK/stdout")"
  for _ in $(seq 60); do
    shoot
    showspicture "$expected" && break
    sleep 0.1
  done
  # Blank is also what shows before the picture is drawn: a blank start-up screen counts only
  # after the viewer has had time to draw one (longer under a checker, which is slower).
  if [ "$expected" = "$SRC/blank.png" ]; then sleep "$SETTLE"; else sleep 0.3; fi
  shoot
  showspicture "$expected" || fail "start-up screen is not $(basename "$expected") (distance $(distance "$expected"))"
  key x
  waitpixel 400 300 iscarbon
  key q
  for _ in $(seq 1200); do  # a checker may take its time over the exit
    kill -0 "$VIEWERPID" 2>/dev/null || break
    sleep 0.05
  done
  waitviewer
  [ "$RC" = 0 ] || fail "exit code $RC: $(head -c 600 "$WORK/stderr")"
  # A picture found, damaged or not, is nothing to report.
  if grep -q "not found" "$WORK/stderr"; then fail "reported: $(head -c 600 "$WORK/stderr")"; fi
  if grep -qE "AddressSanitizer|runtime error|LeakSanitizer" "$WORK/stderr"; then
    fail "sanitizer report: $(head -c 600 "$WORK/stderr")"
  fi
}

# BADPICTURES may name a few of the cases, to look into them alone.
CASES="${BADPICTURES:-missing empty directory cut2 cut14 cut54 cut1000 magic giant wrapping topdown
  1bit 4bit 8bit 24bit 32bit 640x480 1024x768 rle8 rlecut rlewide}"
passed=0
failed=0
for c in $CASES; do
  set +e
  (set -e; runcase "$c")
  rc=$?
  set -e
  if [ "$rc" = 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "case $c failed" >&2
  fi
done
echo "badpictures: $passed passed, $failed failed"
[ "$failed" = 0 ]
