#!/bin/bash
# Builds the chemistry toolkits for WebAssembly from Debian's own source packages as static
# libraries: zlib (the readers' .gz input), libxml2 (the toolkit's CML reader parses with it)
# and Open Babel. Each step is skipped once its result is there, so a second run only checks.
# usage: tools/webtoolkits.sh OUT   (OUT: the build folder, e.g. build-webreaders)
set -euo pipefail
shopt -s inherit_errexit
OUT=$(realpath -m "$1")
JOBS=${JOBS:-8}
# The sources come from the distribution's source archive, through a sources list of our own:
# the system's apt configuration is read, never changed.
MIRROR=${DEBIANMIRROR:-http://deb.debian.org/debian}
SUITE=${DEBIANSUITE:-bookworm}
# Debian's node modules (acorn) for emscripten's JavaScript optimizer, under any node.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

SOURCES=$OUT/sources
PREFIX=$OUT/prefix
mkdir -p "$SOURCES" "$PREFIX"

say() { echo "webtoolkits: $*" >&2; }

# apt-get with the private sources list and state under OUT. It runs as the user who called it:
# as root apt would hand downloads to its own user, who may not reach a folder under a home.
privateapt() {
  local apt=$OUT/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  echo "deb-src $MIRROR $SUITE main" >"$apt/sources.list"
  apt-get -o Dir::Etc::sourcelist="$apt/sources.list" -o Dir::Etc::sourceparts=- \
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" \
    -o APT::Sandbox::User="$(id -un)" "$@"
}

# The upstream tarball of a Debian source package, downloaded once into SOURCES. The Debian
# part of a package may be missing from the archive: only the upstream tarball is needed.
fetchsource() {
  local package=$1 tarball
  tarball=$(find "$SOURCES" -maxdepth 1 -name "${package}_*.orig.tar.*" | head -n 1)
  if [ -z "$tarball" ]; then
    say "downloading Debian's source of $package"
    [ -e "$OUT/apt/updated" ] || { privateapt update -qq && touch "$OUT/apt/updated"; }
    (cd "$SOURCES" && privateapt source --download-only -qq "$package" >/dev/null 2>&1) || true
    tarball=$(find "$SOURCES" -maxdepth 1 -name "${package}_*.orig.tar.*" | head -n 1)
    [ -n "$tarball" ] || { say "no source of $package from $MIRROR $SUITE"; exit 1; }
  fi
  echo "$tarball"
}

# The tarball unpacked into OUT/src/PACKAGE, once.
unpack() {
  local package=$1 tarball=$2 into=$OUT/src/$1
  if [ ! -e "$into/.unpacked" ]; then
    rm -rf "$into" && mkdir -p "$into"
    tar -xf "$tarball" -C "$into" --strip-components=1
    touch "$into/.unpacked"
  fi
  echo "$into"
}

# Debian's own fixes to an upstream tarball (security fixes for libxml2), in its series' order,
# when the archive gave the package's Debian part too.
applydebianpatches() {
  local package=$1 into=$2 debian
  debian=$(find "$SOURCES" -maxdepth 1 -name "${package}_*.debian.tar.*" | head -n 1)
  [ -n "$debian" ] && [ ! -e "$into/.patched" ] || return 0
  tar -xf "$debian" -C "$into"
  if [ -e "$into/debian/patches/series" ]; then
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$into/debian/patches/series" | while read -r patch _; do
      patch -d "$into" -p1 -s -N <"$into/debian/patches/$patch"
    done
  fi
  touch "$into/.patched"
}

# Toolkit code that throws and catches (gemmi's readers under the adapter, Open Babel's own)
# needs C++ exceptions, which emscripten leaves out unless asked.
TOOLKITCXXFLAGS="-fexceptions"

buildzlib() {
  [ -e "$PREFIX/lib/libz.a" ] && return 0
  local tarball src
  tarball=$(fetchsource zlib)
  src=$(unpack zlib "$tarball")
  say "building zlib"
  (cd "$src" && emconfigure ./configure --static --prefix="$PREFIX" && emmake make -j "$JOBS" install) \
    >"$OUT/zlib.log" 2>&1 || { tail -n 30 "$OUT/zlib.log"; exit 1; }
}

buildlibxml2() {
  [ -e "$PREFIX/lib/libxml2.a" ] && return 0
  local tarball src
  tarball=$(fetchsource libxml2)
  src=$(unpack libxml2 "$tarball")
  applydebianpatches libxml2 "$src"
  say "building libxml2"
  # Only the parser and the tree the CML reader walks: no network, compression or threads (the
  # check for pthread.h would find emscripten's and build the thread-local state half way).
  emcmake cmake -S "$src" -B "$OUT/libxml2-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF \
    -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_LZMA=OFF -DLIBXML2_WITH_ICONV=OFF \
    -DLIBXML2_WITH_THREADS=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF \
    -DLIBXML2_WITH_MODULES=OFF -DHAVE_PTHREAD_H=OFF >"$OUT/libxml2.log" 2>&1 || { tail -n 30 "$OUT/libxml2.log"; exit 1; }
  cmake --build "$OUT/libxml2-build" -j "$JOBS" >>"$OUT/libxml2.log" 2>&1 || { tail -n 30 "$OUT/libxml2.log"; exit 1; }
  cmake --install "$OUT/libxml2-build" >>"$OUT/libxml2.log" 2>&1
}

# In a static build Open Babel's list of sources leaves out the extra files some formats are
# made of (the ASCII depiction's painter, the WLN parser): they join the library here, so every
# format registers and links.
addformatsources() {
  local list=$1/src/CMakeLists.txt
  grep -q '_additional_sources' "$list" && return 0
  sed -i 's|^\(    set(openbabel_srcs ${openbabel_srcs} formats/${format}.cpp)\)$|\1\n    foreach(extra ${${format}_additional_sources})\n      set(openbabel_srcs ${openbabel_srcs} formats/${extra})\n    endforeach()|' "$list"
  grep -q '_additional_sources' "$list" || { say "cannot add the formats' extra sources"; exit 1; }
}

buildopenbabel() {
  [ -e "$OUT/openbabel-build/src/libopenbabel.a" ] && return 0
  local tarball src
  tarball=$(fetchsource openbabel)
  src=$(unpack openbabel "$tarball")
  addformatsources "$src"
  say "building Open Babel"
  emcmake cmake -S "$src" -B "$OUT/openbabel-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$TOOLKITCXXFLAGS" -DBUILD_SHARED=OFF -DBUILD_GUI=OFF -DENABLE_TESTS=OFF \
    -DWITH_MAEPARSER=OFF -DWITH_COORDGEN=OFF -DOPTIMIZE_NATIVE=OFF -DWITH_STATIC_LIBXML=ON \
    -DLIBXML2_INCLUDE_DIR="$PREFIX/include/libxml2" -DLIBXML2_LIBRARY="$PREFIX/lib/libxml2.a" \
    -DEIGEN3_INCLUDE_DIR=/usr/include/eigen3 -DPTHREAD_LIBRARY=-lc \
    >"$OUT/openbabel.log" 2>&1 || { tail -n 30 "$OUT/openbabel.log"; exit 1; }
  cmake --build "$OUT/openbabel-build" -j "$JOBS" --target openbabel \
    >>"$OUT/openbabel.log" 2>&1 || { tail -n 30 "$OUT/openbabel.log"; exit 1; }
}

buildzlib
buildlibxml2
buildopenbabel
