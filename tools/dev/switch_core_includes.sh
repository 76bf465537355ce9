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
# Run it from anywhere; it works on the checkout that holds it.
set -eu

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
cd "$ROOT"

keep=no
if [ "${1:-}" = "--keep-forwarding" ]; then
    keep=yes
    shift
fi
[ $# -gt 0 ] || set -- src tests bench demos

# The forwarding headers themselves are not rewritten: they go below.
files=$(grep -rlE '#include[[:space:]]+"platform/(object|messaging|data)/' "$@" \
            --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' 2>/dev/null |
        grep -vE '^src/platform/(object|messaging|data)/' || true)

for f in $files; do
    sed -i -E \
        -e 's@(#include[[:space:]]+")platform/data/loader\.h"@\1platform/scene/loader.h"@' \
        -e 's@(#include[[:space:]]+")platform/(object|messaging|data)/@\1platform/core/@' \
        "$f"
    echo "switched $f"
done

if [ "$keep" = no ]; then
    for d in src/platform/object src/platform/messaging src/platform/data; do
        [ -d "$d" ] || continue
        rm -f "$d"/*.h
        rmdir "$d" 2>/dev/null || echo "left $d: it holds more than forwarding headers" >&2
    done
    echo "removed the forwarding headers"
fi

# Anything still naming an old folder is a caller this script could not see.
left=$(grep -rnE '"platform/(object|messaging|data)/' "$@" 2>/dev/null || true)
if [ -n "$left" ]; then
    echo "still naming an old folder:" >&2
    echo "$left" >&2
    exit 1
fi
