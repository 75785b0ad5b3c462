#!/bin/sh
# Starts the viewer from wherever it is called, inside its own folder, where it finds keyb.bmp.
# The folder is found from this script's own place, so a staged or moved install works too.
home="$(dirname "$(readlink -f "$0")")/../lib/molspin"
cd "$home" || exit 1
exec ./molspin
