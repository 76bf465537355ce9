#!/usr/bin/env bash
# Every way into a level from the command line starts from the stock a
# first-time player has: --level N and --autoplay, headless and in a window
# (the window part only where xvfb-run is found).
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }

cat >"$tmp/stock.txt" <<'SCRIPT'
key get medic_pack_count
expect 2
key get rocket_count
expect 1
key get air_strike_count
expect 1
key get total_coins
expect 10
key get sen_value
expect 0.5
key get levels_unlocked
expect 1
SCRIPT

# run NAME ARGS...: one run with a fresh data directory, then its stock is checked and listed.
run() {
    local name=$1
    shift
    mkdir -p "$tmp/$name"
    if ! "$@" --data-dir "$tmp/$name" >"$tmp/$name.out" 2>&1; then
        fail "$name: the run failed"; cat "$tmp/$name.out"; return
    fi
    if ! "$bin" --headless --data-dir "$tmp/$name" --exec "$tmp/stock.txt" >"$tmp/$name.check" 2>&1; then
        fail "$name: wrong stock"; grep '^!' "$tmp/$name.check"; return
    fi
    printf 'key list\n' >"$tmp/list.txt"
    "$bin" --headless --data-dir "$tmp/$name" --exec "$tmp/list.txt" | grep '^= ' >"$tmp/$name.keys"
    echo "ok   $name"
}

run headless-level "$bin" --headless --level 4 --frames 3
run headless-autoplay "$bin" --headless --autoplay --level 4 --frames 1
# The demo player starts from the same store as a person: the same keys, the same values.
cmp -s "$tmp/headless-level.keys" "$tmp/headless-autoplay.keys" ||
    { fail "autoplay store differs from --level"; diff "$tmp/headless-level.keys" "$tmp/headless-autoplay.keys"; }

# A returning player's stock is not topped up by entering a level.
mkdir -p "$tmp/returning"
printf 'key set medic_pack_count int 0\nkey set rocket_count int 0\n' >"$tmp/spend.txt"
"$bin" --headless --data-dir "$tmp/returning" --exec "$tmp/spend.txt" >/dev/null 2>&1
"$bin" --headless --level 2 --frames 3 --data-dir "$tmp/returning" >/dev/null 2>&1
printf 'key get medic_pack_count\nexpect 0\nkey get rocket_count\nexpect 0\n' >"$tmp/kept.txt"
"$bin" --headless --data-dir "$tmp/returning" --exec "$tmp/kept.txt" >"$tmp/kept.out" 2>&1 ||
    { fail "returning player's values were overwritten"; grep '^!' "$tmp/kept.out"; }

if command -v xvfb-run >/dev/null; then
    win() { LIBGL_ALWAYS_SOFTWARE=1 "$(dirname "$0")/../support/xvfb_run.sh" -s "-screen 0 1280x720x24" "$@"; }
    run windowed-level win "$bin" --level 4 --frames 3
    run windowed-autoplay win "$bin" --autoplay --frames 3
else
    echo "xvfb-run missing: window runs skipped"
fi

[ "$fails" = 0 ] && echo "all passed"
[ "$fails" = 0 ]
