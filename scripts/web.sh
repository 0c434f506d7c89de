#!/usr/bin/env bash
# The game as a web page.
#
#   scripts/web.sh              installs what is missing (Debian packages), builds the
#                               libraries for WebAssembly once (build/web-deps/), then
#                               the page into build/web/
#   scripts/web.sh serve [PORT] serves build/web/ on 127.0.0.1 (default port 8765)
#   scripts/web.sh test         builds, then plays the page in headless chromium
#
# Every library comes from Debian's own source packages of the archive this
# machine installs from; nothing else is downloaded. The libraries are built
# once and kept in build/web-deps/ (delete that folder to build them again).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
deps=$root/build/web-deps
out=$root/build/web

say() { printf 'web: %s\n' "$*"; }
die() { printf 'web: %s\n' "$*" >&2; exit 1; }

# Runs a step, prints how long it took; its output goes to a log that is
# shown when it fails.
step() {
  local name=$1
  shift
  local log=$deps/logs/$(printf %s "$name" | tr -c "a-zA-Z0-9\n" -).log
  mkdir -p "$deps/logs"
  say "$name ..."
  local start=$SECONDS
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    die "$name failed (whole log: $log)"
  fi
  say "$name done in $((SECONDS - start)) s"
}

need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
}

# ---- the compiler

# Debian's emscripten ships its prebuilt system libraries in a read-only,
# frozen cache; the build works on a writable copy of it.
setup_emscripten() {
  export EM_CACHE=$deps/em-cache
  export EM_FROZEN_CACHE=""
  # The compiler's JavaScript tools use Debian's node modules (node-acorn),
  # which a node from elsewhere does not look for.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  if [ ! -f "$EM_CACHE/.copied" ]; then
    rm -rf "$EM_CACHE"
    cp -r /usr/share/emscripten/cache "$EM_CACHE"
    touch "$EM_CACHE/.copied"
  fi
}

# ---- Debian's source packages

# A private apt setup with a deb-src list for every deb list of the machine:
# the sources come from the same archive as the installed packages, and the
# machine's own apt setup is left as it is.
apt_src() {
  local a=$deps/apt
  apt-get -o Dir::Etc::SourceList="$a/sources.list" -o Dir::Etc::SourceParts="$a/sources.list.d" \
    -o Dir::State::Lists="$a/lists" -o Dir::Cache="$a/cache" -o APT::Sandbox::User=root "$@"
}

fetch_sources() {
  local a=$deps/apt f
  rm -rf "$a"
  mkdir -p "$a/sources.list.d" "$a/lists/partial" "$a/cache/archives/partial"
  : >"$a/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' /etc/apt/sources.list >>"$a/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f" >"$a/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    # Only the stanzas that carry binary packages, as source stanzas.
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$a/sources.list.d/$(basename "$f")"
  done
  apt_src update
  rm -rf "$deps/src"
  mkdir -p "$deps/src"
  # apt checks every file against the archive's signed index.
  (cd "$deps/src" && apt_src source --download-only "${source_packages[@]}")
  local dsc
  for dsc in "$deps"/src/*.dsc; do
    (cd "$deps/src" && dpkg-source --no-check -x "$(basename "$dsc")")
  done
}

source_packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d sqlite3)

src_of() {
  local d
  d=$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1)
  [ -n "$d" ] || die "no unpacked source of $1 in $deps/src"
  printf '%s' "$d"
}

prefix=$deps/prefix

cmake_lib() {
  local name=$1 src=$2
  shift 2
  local b=$deps/build/$name
  rm -rf "$b"
  emcmake cmake -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$b" -j "$jobs"
  cmake --install "$b"
}

build_sdl2() {
  cmake_lib sdl2 "$(src_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
}
build_freetype() {
  cmake_lib freetype "$(src_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_sdl2_ttf() {
  cmake_lib sdl2_ttf "$(src_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}
build_sdl2_image() {
  # Pictures are SVG (built in); PNG through the built-in loader and saver.
  cmake_lib sdl2_image "$(src_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
}
build_sdl2_mixer() {
  # The game makes its sounds itself: no decoders.
  cmake_lib sdl2_mixer "$(src_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
}
build_box2d() {
  cmake_lib box2d "$(src_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_sqlite() {
  # Debian's source is SQLite's tree; its one-file form is made with the
  # tree's own tools (natively, with tclsh), then compiled for the browser
  # without threads: the store then merges its log inside its writes.
  local src b=$deps/build/sqlite
  src=$(src_of sqlite3)
  rm -rf "$b"
  mkdir -p "$b" "$prefix/include" "$prefix/lib"
  (cd "$b" && "$src/configure" --disable-tcl --disable-readline >/dev/null && make sqlite3.c sqlite3.h)
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$b/sqlite3.h" "$prefix/include/"
}

libraries=(sdl2 freetype sdl2_ttf sdl2_image sdl2_mixer box2d sqlite)

build_deps() {
  mkdir -p "$deps/stamps"
  local all_built=1 lib
  for lib in "${libraries[@]}"; do [ -f "$deps/stamps/$lib" ] || all_built=0; done
  if [ $all_built -eq 1 ]; then
    say "libraries for WebAssembly: already built in $deps"
    return
  fi
  [ -f "$deps/stamps/sources" ] || { step "fetching Debian's source packages" fetch_sources && touch "$deps/stamps/sources"; }
  for lib in "${libraries[@]}"; do
    [ -f "$deps/stamps/$lib" ] && continue
    step "building $lib for WebAssembly" "build_$lib"
    touch "$deps/stamps/$lib"
  done
}

# Six jobs at most: the machine is shared.
jobs=${WEB_JOBS:-$(n=$(nproc); echo $((n < 6 ? n : 6)))}

build_page() {
  local b=$root/build/web-build
  emcmake cmake -S "$root" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFR_WEB_OUT="$out" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DFR_BUILD_BENCH=OFF
  cmake --build "$b" -j "$jobs" --target facility-run-web
}

build() {
  local start=$SECONDS
  step "installing the packages the web build needs" need_packages emscripten dpkg-dev tcl cmake ninja-build \
    python3-fonttools fonts-wqy-microhei
  step "writable emscripten cache" setup_emscripten
  setup_emscripten
  build_deps
  step "building the page into build/web" build_page
  say "built in $((SECONDS - start)) s: $out"
}

serve() {
  local port=${1:-8765}
  [ -f "$out/index.html" ] || die "no page in $out yet: run scripts/web.sh first"
  need_packages python3 >/dev/null
  exec /usr/bin/python3 "$root/platform/web/serve.py" "$out" "$port"
}

case "${1:-build}" in
  build) build ;;
  serve) serve "${2:-}" ;;
  test)
    build
    start=$SECONDS
    "$root/tests/web/run.sh"
    say "browser test done in $((SECONDS - start)) s"
    ;;
  -h | --help | help) sed -n '2,12p' "$0" ;;
  *) die "unknown command $1 (build, serve [PORT] or test)" ;;
esac
