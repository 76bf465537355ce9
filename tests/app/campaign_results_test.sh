#!/usr/bin/env bash
# The demo player's whole campaign, from a fresh store, gives the recorded
# table for each recorded seed (wall-clock column left out): a speed-up or a
# refactoring must not change what the game does with the same seed.
#
# The tables were recorded with this project's build on the CI machine; the
# maths library picks its routines by CPU, so another kind of CPU may end a
# level a few frames differently: record the tables there to compare there.
#
# After a change meant to alter play (a new rule, a retuned level), record the
# tables again and say why in the commit:
#   for s in 1 2; do tools/play_all_levels.sh build/src/app/longshot $s \
#     | awk 'NR<=31 {$6=""} NR<=32' | sed 's/  */ /g' > tests/app/campaign/seed_$s.txt; done
set -u
bin="$1"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
fails=0
for want in "$here"/campaign/seed_*.txt; do
    seed=$(basename "$want" .txt)
    seed=${seed#seed_}
    got=$("$root/tools/play_all_levels.sh" "$bin" "$seed" | awk 'NR<=31 {$6=""} NR<=32' | sed 's/  */ /g')
    if ! diff -u "$want" <(printf '%s\n' "$got"); then
        echo "FAIL seed $seed: the campaign played differently from the recorded table"
        fails=$((fails + 1))
    fi
done
[ "$fails" -eq 0 ] && echo "campaign tables match"
exit $((fails > 0))
