#!/usr/bin/env bash
# The console's pad command: bad input is one clear "!" line each (and a
# failed script), and the pad is left as it was.
#   pad_console_test.sh LONGSHOT
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/bad.txt" <<'SCRIPT'
pad axis rightx 3
pad axis lefttrigger -0.5
pad axis rightx nan
pad axis rightz 0.5
pad button jump
pad button a sideways
pad button
pad wiggle
pad focus now
step 2
pad
SCRIPT
"$bin" --headless --data-dir "$tmp/data" --exec "$tmp/bad.txt" >"$tmp/out" 2>&1
status=$?
want=(
  "! pad: rightx takes a number from -1 to 1, not 3"
  "! pad: lefttrigger takes a number from 0 to 1, not -0.5"
  "! pad: rightx takes a number from -1 to 1, not nan"
  "! pad: no axis rightz (axes: leftx, lefty, rightx, righty, lefttrigger, righttrigger)"
  "! pad: no button jump (buttons: a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright, lefttrigger, righttrigger)"
  "! pad: a button is down or up, not sideways"
  "! usage: pad button NAME [down|up]"
  "! usage: pad [connect [xbox|playstation|nintendo] [NAME] | disconnect | button NAME [down|up] | axis NAME VALUE | focus]"
  "= not connected, not in use"
)
fails=0
[ $status = 1 ] || { echo "FAIL status $status, want 1"; fails=1; }
for w in "${want[@]}"; do
    grep -qxF -- "$w" "$tmp/out" && echo "ok   $w" || { echo "FAIL no line: $w"; fails=1; }
done
[ "$(grep -c '^!' "$tmp/out")" = 9 ] || { echo "FAIL not one line per bad command"; fails=1; }
# Plugging in and out by hand, and a held button seen in the state; no focus
# shows on a screen without buttons.
printf '%s\n' "pad connect Test Pad" "pad button y down" "step 1" "pad" "pad focus" "pad disconnect" "pad" \
    "pad connect playstation Wireless Controller" "pad" >"$tmp/plug.txt"
"$bin" --headless --data-dir "$tmp/data" --exec "$tmp/plug.txt" >"$tmp/out" 2>&1 || { echo "FAIL plug script"; fails=1; }
for w in "= connected Test Pad (xbox), in use, y" "= none" "= not connected, not in use" \
         "= connected Wireless Controller (playstation), not in use"; do
    grep -qxF -- "$w" "$tmp/out" && echo "ok   $w" || { echo "FAIL no line: $w"; fails=1; }
done
[ $fails = 0 ] || { cat "$tmp/out"; exit 1; }
