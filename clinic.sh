#!/usr/bin/env bash
# One entry point for a fresh Debian machine:
#   ./clinic.sh play [clinic options]   install, build and start the game in a window
#   ./clinic.sh test                     install, build and run every test
#   ./clinic.sh sim [clinic-sim options] install, build and run the headless driver
#   ./clinic.sh bench                    build and run the benchmarks
#   ./clinic.sh fuzz [SECONDS]           build the fuzz targets, run each SECONDS (60) on all cores
#   ./clinic.sh soak [EVENTS]            sanitizer monkey runs over every screen and scene, EVENTS in all
set -euo pipefail
cd "$(dirname "$0")"

BUILD=${CLINIC_BUILD:-build}
JOBS=${CLINIC_JOBS:-$(nproc)}

CORE_PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev nlohmann-json3-dev libcli11-dev libstb-dev"
SDL_PACKAGES="libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core"
WINDOW_TEST_PACKAGES="xvfb xauth"

# The fuzzing compiler and the fuzz runtime that matches it, whichever
# version this Debian offers.
fuzz_packages() {
    local version
    version=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
    if [ -z "$version" ]; then
        version=$(apt-cache depends clang 2>/dev/null | sed -n 's/.*Depends: clang-\([0-9]*\)$/\1/p' | head -1)
    fi
    [ -n "$version" ] || { echo "clinic: this Debian offers no clang package" >&2; return 1; }
    echo "clang libclang-rt-$version-dev"
}

# What a stage's log says in one line: the test counts, the soak's rate, the
# window test's result; else where the log is.
stage_summary() {  # log
    local line
    line=$(grep -a -E "tests passed|tests failed|events a second|window test: .*(driver|failed|differs)" "$1" |
        tail -1 || true)
    echo "${line:-log: $1}"
}

# One line per stage with its time; the stage's output goes to build/logs/,
# printed in full when it fails.
stage() {  # name, command...
    local name=$1; shift
    local log="$BUILD/logs/$name.log" began status
    mkdir -p "$BUILD/logs"
    began=$(date +%s)
    if "$@" > "$log" 2>&1; then status=0; else status=$?; fi
    printf "clinic: %-16s %-6s %4d s  %s\n" "$name" "$([ $status -eq 0 ] && echo ok || echo FAILED)" \
        $(($(date +%s) - began)) "$(stage_summary "$log")"
    if [ $status -ne 0 ]; then
        cat "$log"
        return $status
    fi
}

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

configure_asan() {
    configure "$BUILD-asan" -DCLINIC_SANITIZE=ON -DCLINIC_SDL=ON -DCLINIC_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCLINIC_WERROR=ON
}

# The soak matrix, one clinic-sim command a line: the launch and every scene
# class --start takes (the driver's own list), at a tablet's size and at a
# phone's under a 150-pixel banner, RUNS runs of EVENTS monkey events each.
soak_commands() {  # sim, events per run, runs per cell, first seed
    local sim=$1 events=$2 runs=$3 seed=$4 classes screen class r
    classes=$("$sim" --list-scenes)
    for screen in "768x1024 0" "1080x1920 150"; do
        for class in launch $classes; do
            for ((r = 0; r < runs; r++)); do
                local start=""
                [ "$class" != launch ] && start="--start $class"
                echo "$sim $start --screen ${screen% *} --banner-height ${screen#* } --monkey $events --seed $seed --strict"
                seed=$((seed + 1))
            done
        done
    done
}

# Runs the commands of soak_commands on all cores; prints each failure with
# the command that replays it, then the rate. Fails if any run failed.
soak_run() {  # total events, events per run at most, first seed
    local total=$1 most=$2 seed=$3 sim="$BUILD-asan/clinic-sim"
    local cells runs events list failures began ended
    cells=$(( ($("$sim" --list-scenes | wc -l) + 1) * 2 ))
    runs=$(( (total + cells * most - 1) / (cells * most) ))
    events=$(( (total + cells * runs - 1) / (cells * runs) ))
    list=$(mktemp) failures=$(mktemp)
    soak_commands "$sim" "$events" "$runs" "$seed" > "$list"
    echo "soak: $(wc -l < "$list") runs of $events events over $cells cells, $JOBS at a time"
    began=$(date +%s.%N)
    # shellcheck disable=SC2016
    ASAN_OPTIONS=detect_leaks=1 xargs -P "$JOBS" -d '\n' -n 1 \
        sh -c 'out=$($0 2>&1 >/dev/null) || printf "soak: FAILED: %s\n  replay: %s\n" "$out" "$0"' < "$list" > "$failures"
    ended=$(date +%s.%N)
    awk -v n="$(( events * $(wc -l < "$list") ))" -v a="$began" -v b="$ended" \
        'BEGIN { printf "soak: %d events in %.1f s, %.0f events a second\n", n, b - a, n / (b - a) }'
    local failed=0
    if [ -s "$failures" ]; then cat "$failures"; failed=1; fi
    rm -f "$list" "$failures"
    return $failed
}

# Each fuzz target and the seed folder under tests/fuzz/corpus it starts from.
fuzz_corpus() {
    case "$1" in
    plist_fuzz | plist_file_fuzz) echo plist ;;
    script_fuzz) echo script ;;
    png_header_fuzz) echo png ;;
    catalog_fuzz) echo catalog ;;
    *) echo "" ;;
    esac
}

test_build() {
    configure "$BUILD" -DCLINIC_SDL=ON -DCLINIC_WERROR=ON
    cmake --build "$BUILD" -j "$JOBS"
}

test_unit() {
    (cd "$BUILD" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$JOBS")
}

test_sanitized() {
    configure_asan
    cmake --build "$BUILD-asan" -j "$JOBS"
    (cd "$BUILD-asan" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$JOBS")
}

# The monkey, then a small share of the soak (every screen and scene class
# once at each size).
test_soak() {
    "$BUILD-asan/clinic-sim" --monkey 3000 --seed 7 --strict
    "$BUILD/clinic-sim" --monkey 20000 --seed 11 --strict
    soak_run "${CLINIC_CI_SOAK_EVENTS:-100000}" 5000 101
}

# The benchmarks compile and run once.
test_benchmarks() {
    for b in "$BUILD"/*_bench; do [ -x "$b" ] && "$b" --benchmark_min_time=0.01 >/dev/null; done
    return 0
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
    began=$(date +%s)
    mkdir -p "$BUILD/logs"
    # shellcheck disable=SC2086
    stage install install_packages $CORE_PACKAGES $SDL_PACKAGES $WINDOW_TEST_PACKAGES
    stage build test_build
    stage tests test_unit
    stage sanitizer-tests test_sanitized
    stage soak test_soak
    stage window-test env SANITIZED_BUILD="$BUILD-asan" tests/sdl/window_test.sh "$BUILD"
    stage benchmarks test_benchmarks
    echo "clinic: all tests passed in $(($(date +%s) - began)) s"
    ;;
bench)
    # shellcheck disable=SC2086
    install_packages $CORE_PACKAGES
    configure "$BUILD-bench" -DCMAKE_BUILD_TYPE=Release -DCLINIC_SDL=OFF
    cmake --build "$BUILD-bench" -j "$JOBS"
    for b in "$BUILD-bench"/*_bench; do "$b"; done
    ;;
fuzz)
    shift
    seconds=${1:-60}
    # shellcheck disable=SC2046,SC2086
    install_packages $CORE_PACKAGES $(fuzz_packages)
    CC=clang CXX=clang++ configure "$BUILD-fuzz" -DCLINIC_FUZZ=ON -DCLINIC_SDL=OFF -DCLINIC_BENCH=OFF
    cmake --build "$BUILD-fuzz" --target fuzzers -j "$JOBS"
    crashed=0
    for target in "$BUILD-fuzz"/*_fuzz; do
        name=$(basename "$target")
        seeds=tests/fuzz/corpus/$(fuzz_corpus "$name")
        work="$BUILD-fuzz/corpus/$name" artifacts="$BUILD-fuzz/artifacts/$name/"
        mkdir -p "$work" "$artifacts"
        echo "== $name for $seconds s on $JOBS cores (seeds: $seeds, findings: $artifacts)"
        if ! "$target" -fork="$JOBS" -max_total_time="$seconds" -artifact_prefix="$artifacts" \
            "$work" "$seeds" > "$BUILD-fuzz/$name.log" 2>&1; then
            crashed=1
            echo "clinic: $name found a fault: see $BUILD-fuzz/$name.log and $artifacts"
        fi
        grep -a -E "^#[0-9]+.*(DONE|cov:)" "$BUILD-fuzz/$name.log" | tail -1 || true
    done
    exit $crashed
    ;;
soak)
    shift
    events=${1:-1000000}
    # shellcheck disable=SC2086
    install_packages $CORE_PACKAGES $SDL_PACKAGES
    configure_asan
    cmake --build "$BUILD-asan" --target clinic-sim -j "$JOBS"
    soak_run "$events" 20000 "${CLINIC_SOAK_SEED:-1}"
    ;;
*)
    echo "usage: ./clinic.sh play|test|sim|bench|fuzz|soak [options]" >&2
    exit 2
    ;;
esac
