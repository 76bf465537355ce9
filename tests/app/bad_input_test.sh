#!/usr/bin/env bash
# Bad input to the program: each case is a fixture, a command and the one line
# it must print, with the exit status. Nothing hangs (each run is bounded by
# `timeout`), nothing crashes, and a problem is never reported as success.
#   bad_input_test.sh LONGSHOT_BINARY
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
fx="$here/bad_input"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
passed=0

# case NAME WANT_STATUS STREAM LINE -- ARGS...: runs the program and wants LINE
# (a fixed string) as a whole line of STREAM (out or err).
case_() {
    local name=$1 want=$2 stream=$3 line=$4
    shift 5
    timeout 60 "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL $name: status $got, want $want"; tail -n 5 "$tmp/out" "$tmp/err"; fails=$((fails + 1)); return
    fi
    if ! grep -qxF -- "$line" "$tmp/$stream"; then
        echo "FAIL $name: no line '$line' on std$stream"; tail -n 5 "$tmp/out" "$tmp/err"; fails=$((fails + 1)); return
    fi
    echo "ok   $name"; passed=$((passed + 1))
}

# A store file that is a FIFO, or whose journal is a directory: not corrupt, not
# moved, one error on stderr and a failed run, never a hang.
mkdir -p "$tmp/fifo" "$tmp/waldir/settings.db-wal"
mkfifo "$tmp/fifo/settings.db"
: >"$tmp/waldir/settings.db"
# A store that is garbage: moved aside, and both lines reach stderr in a script run.
mkdir -p "$tmp/garbage" && printf 'this is not a database; %.0s' $(seq 200) >"$tmp/garbage/settings.db"
# A script line past the 64 KiB cap.
{ printf 'echo '; head -c 70000 /dev/zero | tr '\0' x; echo; } >"$tmp/long_line.txt"

case_ exec-form-feed-lines 0 out "after" -- --headless --data-dir "$tmp/d1" --exec "$fx/form_feed.txt"
case_ exec-directory 1 out "! cannot read $fx: it is a directory" -- --headless --data-dir "$tmp/d1" --exec "$fx"
case_ exec-dev-zero 1 out "! cannot read /dev/zero: not a regular file" -- --headless --data-dir "$tmp/d1" --exec /dev/zero
case_ exec-long-line 1 out "! $tmp/long_line.txt:1: line longer than 65536 bytes" -- --headless --data-dir "$tmp/d1" --exec "$tmp/long_line.txt"
case_ headless-screenshot 2 err "longshot: --screenshot needs a window; it cannot be used with --headless" -- --headless --level 1 --frames 1 --screenshot "$tmp/x.png"
case_ bench-window-level-out-of-range 2 err "longshot: --bench-window needs a level number from 1 to 30, got '31'" -- --bench-window 31
case_ bench-window-headless 2 err "longshot: --bench-window plays its level in a window; it cannot be used with --headless, --exec, --level, --scene, --autoplay or --campaign" -- --bench-window 1 --headless
case_ bench-floor-with-a-level 2 err "longshot: --bench-floor draws one quad in a window; it takes only --window and --frames" -- --bench-floor --level 1
[ ! -e "$tmp/x.png" ] || { echo "FAIL headless-screenshot wrote a file"; fails=$((fails + 1)); }
case_ campaign-with-level 2 err "longshot: --campaign starts at the title; it cannot be used with --level, --scene, --autoplay or --exec" -- --headless --campaign --level 3 --data-dir "$tmp/d1"
case_ store-fifo 1 err "error: settings store: cannot use $tmp/fifo/settings.db: $tmp/fifo/settings.db is a FIFO, not a file; settings are kept in memory for this run" -- --headless --data-dir "$tmp/fifo" --exec "$fx/good.txt"
case_ store-wal-directory 1 err "error: settings store: cannot use $tmp/waldir/settings.db: $tmp/waldir/settings.db-wal is a directory, not a file; settings are kept in memory for this run" -- --headless --data-dir "$tmp/waldir" --exec "$fx/good.txt"
[ -p "$tmp/fifo/settings.db" ] && [ -d "$tmp/waldir/settings.db-wal" ] && [ "$(ls "$tmp/waldir" | wc -l)" = 2 ] ||
    { echo "FAIL the unusable stores were moved or changed"; fails=$((fails + 1)); }

# A console run prints the log through the console on stdout; warnings and
# errors reach stderr as well, also those from before the console starts
# (here: a garbage store moved aside at start-up).
timeout 60 "$bin" --headless --data-dir "$tmp/garbage" --exec "$fx/good.txt" >"$tmp/out" 2>"$tmp/err"
got=$?
if [ "$got" = 0 ] && grep -qE "^error: settings store: $tmp/garbage/settings.db is corrupt or unreadable: " "$tmp/err" &&
    grep -qE "^warning: settings store: the old store was moved to $tmp/garbage/settings.db.corrupt-[0-9-]+; starting with a fresh store$" "$tmp/err"; then
    echo "ok   exec-store-problems-on-stderr"; passed=$((passed + 1))
else
    echo "FAIL exec-store-problems-on-stderr: status $got"; cat "$tmp/err"; fails=$((fails + 1))
fi

# An autoplay run that cannot play says so: "result":"error" with the reason, status 1.
timeout 60 "$bin" --headless --autoplay --level 3 --data-dir "$tmp/fifo" >"$tmp/out" 2>"$tmp/err"
got=$?
if [ "$got" = 1 ] && python3 - "$(tail -n 1 "$tmp/out")" "$tmp/fifo/settings.db is a FIFO" <<'PY'
import json, sys
r = json.loads(sys.argv[1])
assert r["level"] == 3 and r["result"] == "error", r
assert sys.argv[2] in r["reason"], r
PY
then
    echo "ok   autoplay-error-result"; passed=$((passed + 1))
else
    echo "FAIL autoplay-error-result: status $got"; cat "$tmp/out" "$tmp/err"; fails=$((fails + 1))
fi

# tools/play_all_levels.sh shows such a run as an error row with its reason, and fails.
cat >"$tmp/stub" <<'STUB'
#!/bin/sh
echo '{"level":1,"result":"error","frames":0,"game_seconds":0,"wall_seconds":0,"soldiers_killed":0,"vehicles_destroyed":0,"coins_after":0,"reason":"scenes/1.json: no component type \"Bogus\""}'
exit 1
STUB
chmod +x "$tmp/stub"
MAX_GAME_SECONDS=1 timeout 120 "$here/../../tools/play_all_levels.sh" "$tmp/stub" >"$tmp/out" 2>&1
got=$?
if [ "$got" != 0 ] && grep -q '^1 *error .*scenes/1.json: no component type "Bogus"' "$tmp/out" &&
    grep -q '^won 0 of 30 levels' "$tmp/out"; then
    echo "ok   play-all-levels-shows-errors"; passed=$((passed + 1))
else
    echo "FAIL play-all-levels-shows-errors: status $got"; head -n 5 "$tmp/out"; fails=$((fails + 1))
fi

echo "$passed passed, $fails failed"
[ "$fails" = 0 ]
