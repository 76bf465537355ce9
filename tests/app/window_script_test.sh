#!/usr/bin/env bash
# Runs a console script in a real window on a virtual X server (Mesa's software
# renderer), then checks the frame it ends on:
#   [WINDOW=WxH] [OPTIONS=...] window_script_test.sh LONGSHOT SCRIPT CHECKER [CHECKER ARGS...]
# The last frame is written to a PNG that CHECKER gets as its first argument;
# a script may also take its own `screenshot` frames under $SHOTS. Exit 77
# (skipped) without xvfb-run.
set -u
bin="$1"; script="$2"; checker="$3"; shift 3
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SHOTS="$tmp"
# The script may name $SHOTS in its screenshot paths.
sed "s#\$SHOTS#$tmp#g" "$script" >"$tmp/script.txt"
# WINDOW=WxH plays it in a window of that shape (on a screen of the same size).
size="${WINDOW:-1280x720}"
window_args=()
[ -n "${WINDOW:-}" ] && window_args=(--window "$WINDOW")
# OPTIONS="--platform android" plays it as on another platform.
[ -n "${OPTIONS:-}" ] && read -ra option_args <<<"$OPTIONS" && window_args+=("${option_args[@]}")
LIBGL_ALWAYS_SOFTWARE=1 "$(dirname "$0")/../support/xvfb_run.sh" -s "-screen 0 ${size}x24" \
    "$bin" --seed 7 "${window_args[@]}" --exec "$tmp/script.txt" --screenshot "$tmp/frame.png" --data-dir "$tmp/data" >"$tmp/log" 2>&1
status=$?
cat "$tmp/log"
if [ $status -ne 0 ] || [ ! -s "$tmp/frame.png" ]; then
    echo "the script failed (status $status) or wrote no frame"; exit 1
fi
if grep -E '^error: ' "$tmp/log"; then echo "error lines in the log"; exit 1; fi
python3 "$checker" "$tmp/frame.png" "$@"
