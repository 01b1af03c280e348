#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One entry point for Quarrion on a Debian machine:
#   ./run.sh          install what is missing, build (Release, build/) and start the game
#   ./run.sh test     the same set-up, then a sanitizer build (build-test/) and every test, headless
#   ./run.sh editor   build and start the level editor
#   ./run.sh bench    build (Release) and run the benchmarks
#   ./run.sh fuzz [SECONDS]  build the fuzz harnesses with clang and libFuzzer, run each SECONDS
#   ./run.sh package  build (Release) and make the Debian package; prints its path
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
# QUARRION_JOBS caps the build and test parallelism on a shared machine.
jobs=${QUARRION_JOBS:-$(nproc 2>/dev/null || echo 2)}

# dpkg-dev, lintian and man-db: the tests make the Debian package, judge it and render its manual pages.
packages=(
  cmake g++ make pkg-config python3 libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libfluidsynth-dev  # the game renders its music with FluidSynth itself
  qt6-base-dev
  timgm6mb-soundfont fluidsynth fonts-liberation
  xvfb xauth x11-apps x11-utils imagemagick xdotool openbox
  desktop-file-utils appstream shared-mime-info dpkg-dev lintian man-db
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S "$root" -B "$root/$dir" "$@" >/dev/null
  cmake --build "$root/$dir" -j "$jobs"
}

start_program() {  # start_program NAME
  local program="$root/build/bin/$1"
  if [ -x "$program" ]; then
    exec "$program"
  fi
  echo "There is no $1 yet: the build holds the level tool (build/bin/quarrlvl) and the game's assets."
}

# Tests never write into the user's home: Qt, Mesa and SDL get scratch folders of their own.
headless_env() {
  local scratch="$root/build-test/scratch-home"
  rm -rf "$scratch"
  mkdir -p "$scratch/config" "$scratch/cache" "$scratch/runtime"
  chmod 700 "$scratch/runtime"
  export XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
  export XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data"
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
}

mode=${1:-game}
# Only fuzzing needs clang and its fuzzer runtime.
[ "$mode" = fuzz ] && packages+=(clang libclang-rt-14-dev)
install_missing
case "$mode" in
  game)
    build build -DCMAKE_BUILD_TYPE=Release
    start_program Quarrgame
    ;;
  editor)
    build build -DCMAKE_BUILD_TYPE=Release
    start_program Quarredit
    ;;
  test)
    build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARRION_SANITIZE=ON -DQUARRION_WERROR=ON
    headless_env
    ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"
    ;;
  bench)
    build build -DCMAKE_BUILD_TYPE=Release
    # The game's frame and start-up benchmarks need a display of their own: shell_bench.sh gives them one.
    for b in "$root"/build/bench/*_bench; do
      case $(basename "$b") in frame_bench | startup_bench) continue ;; esac
      [ -x "$b" ] && "$b"
    done
    "$root/bench/shell_bench.sh" "$root/build"
    ;;
  package)
    build build -DCMAKE_BUILD_TYPE=Release
    rm -rf "$root/build/packages"
    (cd "$root/build" && cpack -G DEB >/dev/null)
    ls "$root"/build/packages/*.deb
    ;;
  fuzz)
    exec "$root/fuzz/run_fuzz.sh" "$root" "${2:-600}"
    ;;
  *)
    echo "usage: ./run.sh [test|editor|bench|package|fuzz [SECONDS]]" >&2
    exit 2
    ;;
esac
