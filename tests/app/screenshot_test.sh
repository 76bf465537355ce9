#!/usr/bin/env bash
# Runs the game in a real window on a virtual X server (Mesa's software
# renderer) and checks the PNG of its last frame. Exit 77 (skipped) without xvfb-run.
set -u
bin="$1"; level="${2:-1}"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
LIBGL_ALWAYS_SOFTWARE=1 "$(dirname "$0")/../support/xvfb_run.sh" -s "-screen 0 1280x720x24" \
    "$bin" --level "$level" --frames 45 --screenshot "$tmp/frame.png" --data-dir "$tmp/data" >"$tmp/log" 2>&1
status=$?
if [ $status -ne 0 ] || [ ! -s "$tmp/frame.png" ]; then
    echo "the game exited with $status or wrote no frame:"; cat "$tmp/log"; exit 1
fi
if grep -E '^error: ' "$tmp/log"; then echo "error lines in the log"; exit 1; fi
python3 "$(dirname "$0")/check_frame.py" "$tmp/frame.png"
