# The start-up picture until the first key, then methane; space moves on to ethylene.
source "$(dirname "$0")/lib.sh"
startx
startviewer
picture="$WORK/keyb.bmp"

waitpicture "$picture"
sleep 0.5
shoot
showspicture "$picture" || fail "start-up picture did not stay until the first key"

key x  # a key without a command: only ends the picture
waitpixel 400 300 iscarbon
showspicture "$picture" && fail "start-up picture still shown after the first key"
pixel 399 180 | { read -r r g b; ishydrogen "$r" "$g" "$b"; } || fail "no hydrogen above the carbon: $(pixel 399 180)"
pixel 10 10 | { read -r r g b; isblack "$r" "$g" "$b"; } || fail "background not black"
xdotool search --name "molspin - methane" >/dev/null || fail "title does not name methane"

key space
waitpixel 342 300 iscarbon
pixel 458 300 | { read -r r g b; iscarbon "$r" "$g" "$b"; } || fail "ethylene not centred: $(pixel 458 300)"
xdotool search --name "molspin - ethylene" >/dev/null || fail "title does not follow the space bar"

key q
waitviewer; [ "$RC" = 0 ] || fail "exit code not 0"
echo "startup: 1 passed, 0 failed"
