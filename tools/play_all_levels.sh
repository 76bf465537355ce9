#!/usr/bin/env bash
# Plays the thirty levels in order with the demo player, headless, keeping one
# settings store for the whole run (coins and unlocked levels carry over as
# they do for a player), and prints one table row per level.
#
#   tools/play_all_levels.sh [LONGSHOT_BINARY] [SEED]
#
# LONGSHOT_BINARY defaults to build/src/app/longshot; SEED (default 1) is
# added to the level number for each level's seed. MAX_GAME_SECONDS (default
# 900) bounds each level. Exit status 0 only when every level was won.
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
    line=$("$bin" --headless --level "$level" --autoplay --seed $((seed + level)) \
        --max-game-seconds "$max" --data-dir "$data" 2>/dev/null | tail -n 1)
    python3 - "$line" <<'PY'
import json, sys
r = json.loads(sys.argv[1])
print(f'{r["level"]:<5} {r["result"]:<8} {r["frames"]:>8} {r["game_seconds"]:>9.1f} {r["wall_seconds"]:>8.2f} '
      f'{r["soldiers_killed"]:>7} {r["vehicles_destroyed"]:>8} {r["coins_after"]:>6}')
PY
    case "$line" in *'"result":"victory"'*) won=$((won + 1)) ;; esac
done
end=$(date +%s.%N)
printf 'won %d of 30 levels in %.1f s\n' "$won" "$(echo "$end - $start" | bc)"
[ "$won" -eq 30 ]
