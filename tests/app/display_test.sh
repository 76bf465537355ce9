#!/usr/bin/env bash
# Level 1 in a window of a given shape on a virtual X server (Mesa's software
# renderer), checked by check_layout.py:
#   display_test.sh LONGSHOT SCREEN SIZE FPS [LONGSHOT OPTIONS...]
# SCREEN is the X screen (WxH), SIZE the frame the game must draw (WxH), FPS
# "yes"/"no" whether the frame-rate counter must show. FPS "remembered" first
# runs a short script that turns the counter on and picks --graphics low, then
# checks that the next run, with no options, shows the counter and keeps low.
# Exit 77 (skipped) without xvfb-run.
set -u
bin="$1"; screen="$2"; size="$3"; fps="$4"; shift 4
here="$(cd "$(dirname "$0")" && pwd)"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run() {  # run SCRIPT FRAME OPTIONS...: plays SCRIPT, writes FRAME; the log goes to $tmp/log
    local script="$1" frame="$2"; shift 2
    LIBGL_ALWAYS_SOFTWARE=1 "$(dirname "$0")/../support/xvfb_run.sh" -s "-screen 0 ${screen}x24" \
        "$bin" --seed 7 --exec "$script" --screenshot "$frame" --data-dir "$tmp/data" "$@" >"$tmp/log" 2>&1
    local status=$?
    cat "$tmp/log"
    if [ $status -ne 0 ] || [ ! -s "$frame" ]; then echo "the run failed (status $status) or wrote no frame"; exit 1; fi
    if grep -E '^error: ' "$tmp/log"; then echo "error lines in the log"; exit 1; fi
    # The high preset's shadows are made by the first frame that draws them.
    if grep -F 'shadows off' "$tmp/log"; then echo "the shadows could not be made"; exit 1; fi
}
want_graphics="graphics: medium (software renderer llvmpipe)"
prev=
for a in "$@"; do
    [ "$prev" = --graphics ] && want_graphics="graphics: $a (chosen with --graphics)"
    prev="$a"
done
if [ "$fps" = remembered ]; then
    printf 'fps\nexpect false\nfps on\nexpect true\nstep 1\n' >"$tmp/first.txt"
    run "$tmp/first.txt" "$tmp/first.png" --graphics low "$@"
    grep -qx "log: graphics: low (chosen with --graphics)" "$tmp/log" || { echo "--graphics low not taken"; exit 1; }
    fps=yes
    want_graphics="graphics: low (kept setting)"
fi
sed "s#\$SHOTS#$tmp#g" "$here/level_1_start_panel.txt" >"$tmp/script.txt"
run "$tmp/script.txt" "$tmp/pause.png" "$@"
grep -qx "log: $want_graphics" "$tmp/log" || { echo "the log does not say '$want_graphics'"; exit 1; }
python3 "$here/check_layout.py" "$tmp/panel.png" "$tmp/hud.png" "$tmp/pause.png" "$size" "$fps"
