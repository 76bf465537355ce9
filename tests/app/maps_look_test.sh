#!/usr/bin/env bash
# Plays map_look.txt in a window for the first level of each map (levels 1 to 5:
# valley, compound, harbour, desert, ridge) and checks with check_maps_look.py
# that the five frames tell the maps apart:  maps_look_test.sh LONGSHOT [KEEP_DIR]
# KEEP_DIR, when given, keeps the five PNGs. Exit 77 (skipped) without xvfb-run.
set -u
bin="$1"; keep="${2:-}"
here=$(cd "$(dirname "$0")" && pwd)
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
names=(valley compound harbour desert ridge)
for level in 1 2 3 4 5; do
    name=${names[$((level - 1))]}
    sed "s#LEVEL#$level#" "$here/map_look.txt" >"$tmp/$name.txt"
    LIBGL_ALWAYS_SOFTWARE=1 "$(dirname "$0")/../support/xvfb_run.sh" -s "-screen 0 1280x720x24" \
        "$bin" --seed 7 --exec "$tmp/$name.txt" --screenshot "$tmp/$name.png" --data-dir "$tmp/data_$name" >"$tmp/$name.log" 2>&1
    status=$?
    if [ $status -ne 0 ] || [ ! -s "$tmp/$name.png" ]; then
        cat "$tmp/$name.log"; echo "level $level: the script failed (status $status) or wrote no frame"; exit 1
    fi
    if grep -E '^error: ' "$tmp/$name.log"; then echo "level $level: error lines in the log"; exit 1; fi
done
if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$tmp"/*.png "$keep"/; fi
python3 "$here/check_maps_look.py" "$tmp"
