# Debian's source of the graphics library, built for WebAssembly as a static library: its memory
# bitmaps, polygons, lines and 8 x 8 font are then the same code the desktop links.
# usage: allegro.sh FOLDER   (FOLDER/lib/liballeg.a and FOLDER/include when done; kept once built)
set -euo pipefail
folder=$1
[ -f "$folder/lib/liballeg.a" ] && exit 0
mkdir -p "$folder/apt/lists/partial"
cd "$folder"
here=$(pwd)

# A sources list of its own with Debian's source entry, so the system's lists stay as they are.
cat >apt/sources.sources <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
SOURCES
apt=(-o Dir::Etc::sourcelist="$here/apt/sources.sources" -o Dir::Etc::sourceparts=-
     -o Dir::State::Lists="$here/apt/lists")
if [ ! -d source ]; then
  rm -rf fetch && mkdir fetch
  { apt-get "${apt[@]}" update -qq && (cd fetch && apt-get "${apt[@]}" source allegro4.4); } \
    >source.log 2>&1 || { tail -n 30 source.log; exit 1; }
  mv fetch/allegro4.4-*/ source
  rm -rf fetch
fi

# Only the library itself: no display, sound or add-on drivers; the page draws into memory
# bitmaps and shows them itself. Without the real-time library named, configure stops.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S source -B objects -DCMAKE_BUILD_TYPE=Release -DSHARED=off -DWANT_MODULES=off \
  -DWANT_X11=off -DWANT_OSS=off -DWANT_ALSA=off -DWANT_JACK=off -DWANT_SGIAUDIO=off \
  -DWANT_LINUX_CONSOLE=off -DWANT_ALLEGROGL=off -DWANT_LOADPNG=off -DWANT_LOGG=off \
  -DWANT_JPGALLEG=off -DWANT_EXAMPLES=off -DWANT_TOOLS=off -DWANT_TESTS=off \
  -DRT_LIBRARY=-lc >objects.log 2>&1 || { tail -n 30 objects.log; exit 1; }
emmake make -C objects -j "${JOBS:-8}" allegro >>objects.log 2>&1 || { tail -n 30 objects.log; exit 1; }
mkdir -p lib include
cp objects/lib/liballeg.a lib/
cp -r source/include/. include/
cp -r objects/include/. include/
