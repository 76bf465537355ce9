#!/usr/bin/env bash
# The start-up log names what a bug report needs: the data directory, the
# game data's folder, the renderer, the audio device and the gamepad.
#   startup_log_test.sh LONGSHOT headless|windowed
# Windowed runs under xvfb-run (exit 77, skipped, without it).
set -u
bin="$1"; mode="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [ "$mode" = headless ]; then
    "$bin" --headless --frames 2 --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/log"
    want=("log: Data directory: $tmp/data" "log: assets: /" "log: renderer: none (headless)"
          "log: audio device: none (silent)" "log: gamepad: none (headless)")
else
    command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
    LIBGL_ALWAYS_SOFTWARE=1 "$(dirname "$0")/../support/xvfb_run.sh" -s "-screen 0 1280x720x24" \
        "$bin" --level 1 --frames 3 --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/log"
    # No pad is plugged into the test machine; a real one is named here.
    want=("log: Data directory: $tmp/data" "log: assets: /" "log: renderer: OpenGL [0-9]"
          "log: audio device: " "log: gamepad: ")
fi
status=$?
fails=0
[ $status = 0 ] || { echo "FAIL status $status"; fails=1; }
for w in "${want[@]}"; do
    if grep -q -- "^$w" "$tmp/log"; then echo "ok   $(grep -m1 -- "^$w" "$tmp/log")"
    else echo "FAIL no line starting '$w'"; fails=1; fi
done
[ $fails = 0 ] || { cat "$tmp/log"; exit 1; }
