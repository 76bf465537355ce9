#!/usr/bin/env bash
# Plays soldier_seen.txt for one level and soldier in a window and checks the
# soldier stands out:  soldier_seen_test.sh LONGSHOT LEVEL SOLDIER CHECKER ARGS...
set -u
bin="$1"; level="$2"; soldier="$3"; shift 3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sed "s#LEVEL#$level#; s#SOLDIER#$soldier#g" "$here/soldier_seen.txt" >"$tmp/soldier_seen_$level.txt"
"$here/window_script_test.sh" "$bin" "$tmp/soldier_seen_$level.txt" "$here/check_soldier_seen.py" "$@"
