#!/usr/bin/env bash
# Command-line contract of the longshot program: exit statuses, one-line errors,
# and headless console scripts through --exec.
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
check() {  # check NAME WANT_STATUS ARGS...
    local name=$1 want=$2
    shift 2
    "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL $name: status $got, want $want"; cat "$tmp/out" "$tmp/err"; fails=$((fails + 1))
    else
        echo "ok   $name"
    fi
}
check help 0 --help
grep -q -- "--level N" "$tmp/out" || { echo "FAIL help text"; fails=$((fails + 1)); }
check version 0 --version
check unknown-option 2 --bogus
[ "$(wc -l <"$tmp/err")" = 1 ] || { echo "FAIL unknown option prints one line"; fails=$((fails + 1)); }
check bad-level 2 --level abc
check level-out-of-range 2 --level 31
check missing-value 2 --seed
check bad-frames 2 --frames -4

# The registered component types, with their fields and field types, as JSON.
check list-types 0 --list-types
python3 - "$tmp/out" <<'PY' || { echo "FAIL list-types JSON"; fails=$((fails + 1)); }
import json, sys
d = json.load(open(sys.argv[1]))
types = {t["name"]: t for t in d["types"]}
gun = {f["name"]: f["type"] for f in types["Gun"]["fields"]}
assert gun["rocket_count"] == "int" and gun["is_rocket_launcher"] == "bool", gun
assert "start_the_game" in types["game_starter"]["operations"]
assert {"owner": "GameManager", "name": "level_no", "type": "int"} in d["statics"]
PY

# The level generator without the program: one clear line, status 2.
python3 "$(dirname "$0")/../../tools/levels/make_levels.py" --check --longshot "$tmp/no_such_program" >"$tmp/out" 2>"$tmp/err"
got=$?
if [ "$got" != 2 ] || [ "$(wc -l <"$tmp/err")" != 1 ] || ! grep -q '^make_levels: no longshot program at ' "$tmp/err"; then
    echo "FAIL make-levels-without-program: status $got"; cat "$tmp/err"; fails=$((fails + 1))
else
    echo "ok   make-levels-without-program"
fi

cat >"$tmp/good.txt" <<'SCRIPT'
# keys survive in the data directory
key set total_coins int 42
expect 42
key set sen_value float 0.5
expect 0.5
timescale 0
step 10
SCRIPT
check exec-good 0 --headless --data-dir "$tmp/data" --exec "$tmp/good.txt"
grep -q '^= 42$' "$tmp/out" || { echo "FAIL exec prints results"; fails=$((fails + 1)); }
printf 'key get total_coins\nexpect 42\n' >"$tmp/again.txt"
check exec-store-persists 0 --headless --data-dir "$tmp/data" --exec "$tmp/again.txt"
printf 'key get total_coins\nexpect 7\n' >"$tmp/bad.txt"
check exec-failing-script 1 --headless --data-dir "$tmp/data" --exec "$tmp/bad.txt"
grep -q '^! expected 7, got 42$' "$tmp/out" || { echo "FAIL exec prints the failure"; fails=$((fails + 1)); }
check exec-missing-file 1 --headless --data-dir "$tmp/data" --exec "$tmp/none.txt"

# A window with no display to open: one clear line, status 1, never a crash.
DISPLAY= WAYLAND_DISPLAY= "$bin" --level 1 --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/err"
got=$?
if [ "$got" != 1 ] || ! grep -q '^longshot: cannot open a window' "$tmp/err"; then
    echo "FAIL no-display: status $got"; cat "$tmp/err"; fails=$((fails + 1))
else
    echo "ok   no-display"
fi

echo "$((15 - fails)) passed, $fails failed"
[ "$fails" = 0 ]
