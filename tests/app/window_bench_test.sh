#!/usr/bin/env bash
# The windowed bench on the shipped level 1: it plays the level with the demo
# player, then the one-quad baseline, and prints its figures in their lines
# (numbers, not targets: nothing here is timed), and every picture the level
# shows was announced to the texture worker ahead of its first use (none is
# made unannounced in a frame), with the peak memory read against a window that
# draws only the baseline quad. Its --screenshot is the last
# frame it timed, a real frame of the level. Exit 77 (skipped) without xvfb-run.
set -u
bin="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
LIBGL_ALWAYS_SOFTWARE=1 "$(dirname "$0")/../support/xvfb_run.sh" -s "-screen 0 1280x720x24" \
    "$bin" --bench-window 1 --frames 30 --screenshot "$tmp/frame.png" --data-dir "$tmp/data" >"$tmp/out" 2>&1
status=$?
[ $status -eq 0 ] || { echo "the bench exited with $status:"; cat "$tmp/out"; exit 1; }
fails=0
want() {  # want REGEX: a whole line of the output matches
    grep -qE "^$1\$" "$tmp/out" || { echo "FAIL no line like '$1'"; fails=$((fails + 1)); }
}
n='[0-9]+\.[0-9]+'
want "bench-window: level 1 at 1280x720, graphics medium \(software renderer llvmpipe\), 30 frames after 60 to warm up"
want "level 1: $n fps, median $n ms, p99 $n ms, worst $n ms, [0-9]+ over 16.7 ms, $n CPU ms a frame \([0-9]+ draw calls, [0-9]+ triangles in the last frame\)"
want "slow frames of level 1 \(frame: ms\): (none|[0-9]+: $n.*)"
want "baseline: $n fps, median $n ms, p99 $n ms, worst $n ms, [0-9]+ over 16.7 ms, $n CPU ms a frame \(one textured quad over the window\)"
want "ratio: $n of the baseline's frame rate \(median frame $n times the baseline's\)"
want "level ready: $n ms \(the scene loaded in $n ms and its first frame shown\); entered again: $n ms"
want "pictures: [0-9]+ made on the texture worker, [0-9]+ by their first use alongside it, 0 unannounced"
want "peak memory: $n MB resident; a window drawing only the baseline quad: $n MB \(a process of its own\); the game's own: -?$n MB"
# The level drew something each frame and the baseline ran faster than nothing.
grep -qE "^level 1: 0\.0 fps" "$tmp/out" && { echo "FAIL the level drew no frame"; fails=$((fails + 1)); }
grep -qE "^ratio: 0\.000 " "$tmp/out" && { echo "FAIL no ratio"; fails=$((fails + 1)); }
grep -E '^error: ' "$tmp/out" && { echo "FAIL error lines in the log"; fails=$((fails + 1)); }
[ -s "$tmp/frame.png" ] || { echo "FAIL no screenshot of the last timed frame"; exit 1; }
python3 "$(dirname "$0")/check_frame.py" "$tmp/frame.png" || fails=$((fails + 1))
[ $fails -eq 0 ] || { cat "$tmp/out"; exit 1; }
echo "the bench printed its figures"
