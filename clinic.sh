#!/usr/bin/env bash
# One entry point for a fresh Debian machine:
#   ./clinic.sh play [clinic options]   install, build and start the game in a window
#   ./clinic.sh test                     install, build and run every test
#   ./clinic.sh sim [clinic-sim options] install, build and run the headless driver
#   ./clinic.sh bench                    build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

BUILD=${CLINIC_BUILD:-build}
JOBS=${CLINIC_JOBS:-$(nproc)}

CORE_PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev nlohmann-json3-dev libcli11-dev libstb-dev clang libclang-rt-14-dev"
SDL_PACKAGES="libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core"

install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "clinic: installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

configure() {  # dir, extra cmake args...
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

case "${1:-}" in
play)
    shift
    # shellcheck disable=SC2086
    install_packages $CORE_PACKAGES $SDL_PACKAGES
    configure "$BUILD" -DCLINIC_SDL=ON
    cmake --build "$BUILD" --target clinic -j "$JOBS"
    exec "$BUILD/clinic" "$@"
    ;;
sim)
    shift
    # shellcheck disable=SC2086
    install_packages $CORE_PACKAGES $SDL_PACKAGES
    configure "$BUILD" -DCLINIC_SDL=ON
    cmake --build "$BUILD" --target clinic-sim -j "$JOBS"
    exec "$BUILD/clinic-sim" "$@"
    ;;
test)
    # shellcheck disable=SC2086
    install_packages $CORE_PACKAGES $SDL_PACKAGES
    echo "== build and test"
    configure "$BUILD" -DCLINIC_SDL=ON
    cmake --build "$BUILD" -j "$JOBS"
    (cd "$BUILD" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$JOBS")
    echo "== address and undefined-behaviour sanitizers"
    configure "$BUILD-asan" -DCLINIC_SANITIZE=ON -DCLINIC_SDL=OFF -DCLINIC_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    cmake --build "$BUILD-asan" -j "$JOBS"
    (cd "$BUILD-asan" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$JOBS")
    echo "== monkey"
    "$BUILD-asan/clinic-sim" --monkey 3000 --seed 7 --strict
    "$BUILD/clinic-sim" --monkey 20000 --seed 11 --strict
    echo "== benchmarks compile and run once"
    for b in "$BUILD"/*_bench; do [ -x "$b" ] && "$b" --benchmark_min_time=0.01 >/dev/null; done
    echo "clinic: all tests passed"
    ;;
bench)
    # shellcheck disable=SC2086
    install_packages $CORE_PACKAGES
    configure "$BUILD-bench" -DCMAKE_BUILD_TYPE=Release -DCLINIC_SDL=OFF
    cmake --build "$BUILD-bench" -j "$JOBS"
    for b in "$BUILD-bench"/*_bench; do "$b"; done
    ;;
*)
    echo "usage: ./clinic.sh play|test|sim|bench [options]" >&2
    exit 2
    ;;
esac
