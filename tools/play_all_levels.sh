#!/usr/bin/env bash
# Plays the game with the demo player from a fresh store, headless and in one
# process (`longshot --campaign`): from the title through the main menu, the
# weapon shop and the item shop into each level in order, spending its coins
# as its rule says (README, "The demo player"), and prints one table row per
# level played (a lost level is tried again after the item shop, up to three
# times). A level that ran out of time also lists the enemies still up.
#
#   tools/play_all_levels.sh [LONGSHOT_BINARY] [SEED]
#
# LONGSHOT_BINARY defaults to build/src/app/longshot; SEED (default 1) seeds
# the run. MAX_GAME_SECONDS (default 900) bounds each level. Exit status 0
# only when all thirty levels were won. A run that could not go on shows
# "error" and its reason.
set -euo pipefail
bin=${1:-build/src/app/longshot}
seed=${2:-1}
max=${MAX_GAME_SECONDS:-900}
[ -x "$bin" ] || { echo "play_all_levels: no program at $bin (build it first)" >&2; exit 2; }
data=$(mktemp -d /tmp/longshot_all_levels_XXXXXX)
trap 'rm -rf "$data"' EXIT

table=$(cat <<'PY'
import json, sys
cols = [("level", "<5"), ("result", "<8"), ("try", ">3"), ("frames", ">8"), ("game_s", ">9"), ("wall_s", ">8"),
        ("kills", ">7"), ("vehicles", ">8"), ("coins", ">6"), ("spent", ">6"), ("upgrades", ">8")]
print(" ".join(format(name, width) for name, width in cols), flush=True)
won, first_try, coins = set(), 0, 0
for text in sys.stdin:
    try:
        r = json.loads(text)
    except ValueError:
        continue
    values = [r["level"], r["result"], r.get("attempt", 0), r.get("frames", 0),
              format(r.get("game_seconds", 0), ".1f"), format(r.get("wall_seconds", 0), ".2f"),
              r.get("soldiers_killed", 0), r.get("vehicles_destroyed", 0), r.get("coins_after", 0),
              r.get("coins_spent", 0), r.get("upgrades_bought", 0)]
    row = " ".join(format(str(v), width) for v, (_, width) in zip(values, cols))
    if r["result"] == "error":
        row += "  " + r.get("reason", "")
    print(row, flush=True)
    # A level that ran out of time names who was still up, and where.
    for a in r.get("alive", []):
        point = " -> " + ",".join(format(v, ".1f") for v in a["point"]) if "point" in a else ""
        print("      alive: {} at {}{}: {}{}, health {}".format(
            a["name"], ",".join(format(v, ".1f") for v in a["at"]), point, a["state"],
            "" if a["seen"] else ", out of sight", a["health"]), flush=True)
    coins = r.get("coins_after", coins)
    if r["result"] == "victory":
        won.add(r["level"])
        first_try += r.get("attempt", 1) == 1
print(f"won {len(won)} of 30 levels ({first_try} at the first try), {coins} coins at the end")
sys.exit(0 if len(won) == 30 else 1)
PY
)
start=$(date +%s.%N)
# A crashed run still leaves the rows printed so far; the summary says what is missing.
{ "$bin" --headless --campaign --seed "$seed" --max-game-seconds "$max" --data-dir "$data" 2>/dev/null || true; } |
    python3 -c "$table" && status=0 || status=$?
end=$(date +%s.%N)
printf 'in %.1f s\n' "$(echo "$end - $start" | bc)"
exit "$status"
