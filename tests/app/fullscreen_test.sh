#!/usr/bin/env bash
# Fullscreen on a bare X server (no window manager): an 800x600 window on a
# 1280x720 screen goes fullscreen and back; each frame must have the window's
# real size and be drawn to every edge. Exit 77 (skipped) without xvfb-run.
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sed "s#\$SHOTS#$tmp#g" "$here/fullscreen_toggle.txt" >"$tmp/script.txt"
LIBGL_ALWAYS_SOFTWARE=1 "$(dirname "$0")/../support/xvfb_run.sh" -s "-screen 0 1280x720x24" \
    "$bin" --seed 7 --window 800x600 --exec "$tmp/script.txt" --screenshot "$tmp/windowed.png" \
    --data-dir "$tmp/data" >"$tmp/log" 2>&1
status=$?
cat "$tmp/log"
[ $status -eq 0 ] || { echo "the script failed (status $status)"; exit 1; }
HERE="$here" python3 - "$tmp/fullscreen.png" 1280 720 "$tmp/windowed.png" 800 600 <<'PY'
import os, sys
sys.path.insert(0, os.environ["HERE"])
from png import read_png
args = sys.argv[1:]
for path, w, h in zip(args[0::3], args[1::3], args[2::3]):
    fw, fh, ch, rows = read_png(path)
    print(f"{os.path.basename(path)}: {fw}x{fh}")
    if (fw, fh) != (int(w), int(h)):
        sys.exit(f"{path} is {fw}x{fh}, not {w}x{h}")
    for x, y in ((2, 2), (fw - 3, 2), (2, fh - 3), (fw - 3, fh - 3)):
        if max(rows[y][x * ch:x * ch + 3]) < 12:
            sys.exit(f"{path}: black corner at {x},{y}: the frame is cropped")
PY
