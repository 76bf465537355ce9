#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a program that runs from any
# folder with the data installed beside it, a desktop entry and an icon; a
# copy of the data can be tried with --assets.
#   install_test.sh CMAKE BUILD_DIR VERSION
set -u
cmake="$1"; build="$2"; version="$3"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix with space"
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
ok() { echo "ok   $*"; }

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install"; exit 1; }
ok "cmake --install into a fresh prefix"
for f in bin/longshot share/longshot/scenes/1.json share/longshot/templates/ingame_gui.json \
         share/longshot/sounds share/longshot/models share/applications/longshot.desktop \
         share/icons/hicolor/scalable/apps/longshot.svg share/icons/hicolor/48x48/apps/longshot.png \
         share/icons/hicolor/256x256/apps/longshot.png; do
    [ -e "$prefix/$f" ] || fail "installed $f is missing"
done
desktop="$prefix/share/applications/longshot.desktop"
grep -qx 'Exec=longshot' "$desktop" && grep -qx 'Icon=longshot' "$desktop" && grep -q '^Categories=Game;' "$desktop" \
    || fail "desktop entry: Exec, Icon or Categories"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi

# From another folder, with nothing but the prefix to go on.
mkdir "$tmp/elsewhere" && cd "$tmp/elsewhere" || exit 1
bin="$prefix/bin/longshot"
out=$("$bin" --version) && [ "$out" = "longshot $version" ] && ok "--version: $out" || fail "--version printed '$out'"

cat >"$tmp/steps.txt" <<'SCRIPT'
level 1
call @game_starter game_starter start_the_game
step 30
count enemy_soldier
expect 4
aim enemy_soldier
step 2
fire
step 90
static GameManager soldier_killed
expect 1
SCRIPT
XDG_STATE_HOME="$tmp/state" "$bin" --headless --seed 7 --data-dir "$tmp/data" --exec "$tmp/steps.txt" >"$tmp/out" 2>&1 \
    && ok "a level played headless from $tmp/elsewhere" || { cat "$tmp/out"; fail "the headless level run"; }
# A console run's start-up lines go to the log file.
grep -qxF "log: assets: $prefix/share/longshot" "$tmp/state/longshot/longshot.log" \
    || { cat "$tmp/state/longshot/longshot.log"; fail "the data did not come from the prefix"; }

"$bin" --headless --autoplay --max-game-seconds 60 --data-dir "$tmp/data2" >"$tmp/out" 2>"$tmp/err" \
    && grep -q '"result":"victory"' "$tmp/out" && ok "autoplay from the installed program" \
    || { cat "$tmp/out" "$tmp/err"; fail "autoplay from the installed program"; }

# --assets: a copy is read instead of the installed data (with the level
# scene taken out of the copy, level 1 cannot load); a folder with no game
# data is refused with one line and status 2.
cp -r "$prefix/share/longshot" "$tmp/copy"
"$bin" --headless --assets "$tmp/copy" --level 1 --frames 2 --data-dir "$tmp/data" >"$tmp/out" 2>&1 \
    && grep -qF "assets: $tmp/copy" "$tmp/out" && ok "--assets COPY is read" || { cat "$tmp/out"; fail "--assets COPY"; }
rm "$tmp/copy/scenes/1.json"
"$bin" --headless --assets "$tmp/copy" --level 1 --frames 2 --data-dir "$tmp/data" >"$tmp/out" 2>&1 \
    && { cat "$tmp/out"; fail "level 1 loaded without its scene in the --assets copy"; } || ok "the --assets copy is the only data read"
"$bin" --headless --assets "$tmp/nowhere" --frames 1 --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/err"
status=$?
if [ $status = 2 ] && [ "$(wc -l <"$tmp/err")" = 1 ] && grep -q -- "--assets .*nowhere holds no game data" "$tmp/err"; then
    ok "--assets with no game data: $(cat "$tmp/err")"
else
    cat "$tmp/out" "$tmp/err"; fail "--assets with no game data: status $status"
fi

[ $fails = 0 ] || { echo "$fails failed"; exit 1; }
