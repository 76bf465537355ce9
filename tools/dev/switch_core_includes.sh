#!/bin/sh
# Points every include of the old engine-core folders at their new homes
# (platform/object/, platform/messaging/, platform/data/ -> platform/core/, and
# the JSON loader -> platform/scene/), then deletes the forwarding headers left
# at the old paths.
#
#     tools/dev/switch_core_includes.sh [--keep-forwarding] [DIR ...]
#
# With no DIR it rewrites src/ tests/ bench/ demos/ of this checkout. With
# --keep-forwarding the old headers stay (for switching part of the tree).
# A block of includes that was in order before stays in order. Exit status 1
# when something still names an old folder afterwards.
set -eu

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
cd "$ROOT"

keep=no
if [ "${1:-}" = "--keep-forwarding" ]; then
    keep=yes
    shift
fi
[ $# -gt 0 ] || set -- src tests bench demos

python3 - "$@" <<'EOF'
import os
import re
import sys

OLD = re.compile(r'^(\s*#\s*include\s+")platform/(object|messaging|data)/([^"]+)"')
FORWARDING = re.compile(r"^src/platform/(object|messaging|data)/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"')


def new_line(line):
    m = OLD.match(line)
    if not m:
        return line
    folder = "scene" if (m.group(2), m.group(3)) == ("data", "loader.h") else "core"
    return f'{m.group(1)}platform/{folder}/{m.group(3)}"' + line[m.end():]


def switch(path):
    with open(path, encoding="utf-8") as f:
        old = f.read().split("\n")
    new = [new_line(l) for l in old]
    if new == old:
        return False
    i = 0
    while i < len(new):
        if not INCLUDE.match(new[i]):
            i += 1
            continue
        j = i
        while j < len(new) and INCLUDE.match(new[j]):
            j += 1
        if old[i:j] == sorted(old[i:j]):
            new[i:j] = sorted(new[i:j])
        i = j
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(new))
    return True


for top in sys.argv[1:]:
    for dirpath, _, files in os.walk(top):
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            if name.endswith((".h", ".hpp", ".cpp", ".cc")) and not FORWARDING.match(path) and switch(path):
                print("switched " + path)
EOF

if [ "$keep" = no ]; then
    for d in src/platform/object src/platform/messaging src/platform/data; do
        [ -d "$d" ] || continue
        rm -f "$d"/*.h
        rmdir "$d" 2>/dev/null || echo "left $d: it holds more than forwarding headers" >&2
    done
    echo "removed the forwarding headers"
fi

# Anything still naming an old folder is a caller this script could not rewrite.
left=$(grep -rnE '"platform/(object|messaging|data)/' "$@" 2>/dev/null || true)
if [ -n "$left" ]; then
    echo "still naming an old folder:" >&2
    echo "$left" >&2
    exit 1
fi
