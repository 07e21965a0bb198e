#!/usr/bin/env bash
# Plays surgery walkthroughs in the real window (under a virtual X server when
# no display is given) with --script, and checks that the window's trace is the
# driver's, event for event, and that the last frame shown is the completion
# screen, not a blank one.
#   tests/sdl/window_test.sh BUILD_DIR [SURGERY_CLASS:AREA ...]
# With SANITIZED_BUILD set to a sanitizer build that has the player, that
# player also plays a surgery's first seconds and must end with status 0: the
# leaks wholly inside system libraries are suppressed by tests/sdl/lsan.supp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1; shift
[ $# -eq 0 ] && set -- palmSurgery:palm StomachSurgery:stomach
if [ -z "${DISPLAY:-}" ] && [ -z "${WINDOW_TEST_UNDER_X:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "window test: xvfb-run is missing (Debian package xvfb)" >&2; exit 1; }
    WINDOW_TEST_UNDER_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$@"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for pair in "$@"; do
    class=${pair%%:*} area=${pair#*:}
    script=$root/tests/scenes/$area/walkthrough.sim
    common=(--start "$class" --script "$script" --screen 96x128 --banner-height 0 --seed 5 --strict)
    if ! "$build/clinic" "${common[@]}" --unthrottled --trace "$work/window.jsonl" \
        --last-frame "$work/last.png" 2> "$work/window.err"; then
        echo "window test: $class: the window failed:"; grep -v "no sound file" "$work/window.err" || true
        failed=1; continue
    fi
    "$build/clinic-sim" "${common[@]}" --trace "$work/driver.jsonl"
    if ! cmp -s "$work/window.jsonl" "$work/driver.jsonl"; then
        echo "window test: $class: the window's trace differs from the driver's:"
        diff "$work/window.jsonl" "$work/driver.jsonl" | head -5 | cut -c1-200
        failed=1
    fi
    last_scene=$(grep '"ev":"scene"' "$work/window.jsonl" | tail -1 | sed 's/.*"name":"\([^"]*\)".*/\1/')
    # A blank frame of this size compresses to about 150 bytes; the completion
    # screen's boxes and labels to several times that.
    bytes=$(wc -c < "$work/last.png")
    if [ "$last_scene" != loading_screen_complete ] || [ "$bytes" -lt 500 ]; then
        echo "window test: $class: the last frame is not the completion screen (scene $last_scene, $bytes bytes)"
        failed=1
    fi
    [ $failed -eq 0 ] && echo "window test: $class: $(wc -l < "$work/window.jsonl") events as the driver's, ends on $last_scene"
done

# The sanitizer build: a clean run ends with status 0. Mesa's rendering
# driver is kept loaded to the end, so what it holds at exit is still reachable.
if [ -n "${SANITIZED_BUILD:-}" ]; then
    common=(--start palmSurgery --seconds 4 --screen 120x160 --banner-height 0 --seed 5)
    dri=$(find /usr/lib -name swrast_dri.so 2>/dev/null | head -1)
    asan=$(gcc -print-file-name=libasan.so)
    if ! LD_PRELOAD="$asan${dri:+ $dri}" ASAN_OPTIONS=detect_leaks=1 \
        LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0" \
        "$SANITIZED_BUILD/clinic" "${common[@]}" --unthrottled --trace "$work/window.jsonl" 2> "$work/window.err"; then
        echo "window test: the sanitizer build failed:"; grep -v "no sound file" "$work/window.err" || true
        failed=1
    else
        "$build/clinic-sim" "${common[@]}" --trace "$work/driver.jsonl"
        if cmp -s "$work/window.jsonl" "$work/driver.jsonl"; then
            echo "window test: the sanitizer build ends clean, its trace the driver's"
        else
            echo "window test: the sanitizer build's trace differs from the driver's"; failed=1
        fi
    fi
fi
exit $failed
