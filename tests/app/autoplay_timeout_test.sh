#!/usr/bin/env bash
# A level the demo player does not finish in time says who held it up: the
# headless autoplay line of a timed-out run lists every enemy still up (the
# shipped level 1, stopped after 3 game seconds while its soldiers run to
# their attack points), and tools/play_all_levels.sh prints them under the row.
set -u
bin="$1"
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

"$bin" --headless --autoplay --level 1 --max-game-seconds 3 --data-dir "$tmp/run" >"$tmp/line" 2>/dev/null
python3 - "$tmp/line" <<'PY' || fails=$((fails + 1))
import json, sys
line = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
assert line["result"] == "timeout", line
alive = line["alive"]
assert alive, "no survivors listed"
for a in alive:
    assert set(a) >= {"name", "state", "at", "seen", "health"}, a
    assert len(a["at"]) == 3 and a["health"] > 0, a
runners = [a for a in alive if a["state"].startswith("attacking running")]
assert runners and all(len(a["point"]) == 3 for a in runners), alive
print("ok   autoplay-timeout-lists-survivors")
PY

# The table shows them too (a stub stands in for the program).
cat >"$tmp/stub" <<STUB
#!/bin/sh
cat "$tmp/line"
STUB
chmod +x "$tmp/stub"
"$here/../../tools/play_all_levels.sh" "$tmp/stub" >"$tmp/table" 2>&1
if grep -q '^1 *timeout' "$tmp/table" && grep -q '^ *alive: soldier_type_2 at .* -> .*: attacking running point' "$tmp/table"; then
    echo "ok   play-all-levels-lists-survivors"
else
    echo "FAIL play-all-levels-lists-survivors"; cat "$tmp/table"; fails=$((fails + 1))
fi
[ "$fails" = 0 ]
