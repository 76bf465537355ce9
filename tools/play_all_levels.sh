#!/usr/bin/env bash
# Plays the thirty levels in order with the demo player, headless, keeping one
# settings store for the whole run (coins and unlocked levels carry over as
# they do for a player), and prints one table row per level.
#
#   tools/play_all_levels.sh [LONGSHOT_BINARY] [SEED]
#
# LONGSHOT_BINARY defaults to build/src/app/longshot; SEED (default 1) is
# added to the level number for each level's seed. MAX_GAME_SECONDS (default
# 900) bounds each level. Exit status 0 only when every level was won. A run
# that could not play shows "error" and its reason.
set -euo pipefail
bin=${1:-build/src/app/longshot}
seed=${2:-1}
max=${MAX_GAME_SECONDS:-900}
[ -x "$bin" ] || { echo "play_all_levels: no program at $bin (build it first)" >&2; exit 2; }
data=$(mktemp -d /tmp/longshot_all_levels_XXXXXX)
trap 'rm -rf "$data"' EXIT

printf '%-5s %-8s %8s %9s %8s %7s %8s %6s\n' level result frames game_s wall_s kills vehicles coins
won=0
start=$(date +%s.%N)
for level in $(seq 1 30); do
    # A failed run still prints its result line; the status is read from it.
    line=$("$bin" --headless --level "$level" --autoplay --seed $((seed + level)) \
        --max-game-seconds "$max" --data-dir "$data" 2>/dev/null | tail -n 1) || true
    python3 - "$level" "$line" <<'PY'
import json, sys
try:
    r = json.loads(sys.argv[2])
except ValueError:
    r = {"level": int(sys.argv[1]), "result": "error", "reason": "no result line (the program crashed?)"}
row = (f'{r["level"]:<5} {r["result"]:<8} {r.get("frames", 0):>8} {r.get("game_seconds", 0):>9.1f} '
       f'{r.get("wall_seconds", 0):>8.2f} {r.get("soldiers_killed", 0):>7} {r.get("vehicles_destroyed", 0):>8} '
       f'{r.get("coins_after", 0):>6}')
if r["result"] == "error":
    row += "  " + r.get("reason", "")
print(row)
PY
    case "$line" in *'"result":"victory"'*) won=$((won + 1)) ;; esac
done
end=$(date +%s.%N)
printf 'won %d of 30 levels in %.1f s\n' "$won" "$(echo "$end - $start" | bc)"
[ "$won" -eq 30 ]
