#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/, every library
# instrumented) and runs each one for SECONDS, seeded with the real files of
# its format. Exit status 0 only when no target found a crash, a leak or an
# input slower than 1 s.
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 12 s; all targets)
# Inputs found go to build-fuzz/corpus/TARGET (kept between runs); a failing
# input is written to build-fuzz/crashes/ and named in the output. SEED (default
# 1) fixes libFuzzer's choices; TIMEOUT (default 1 s) is the slowest input
# allowed; SKIP_BUILD=1 runs what is built. WORKERS=N (default 1) runs N
# fuzzing processes side by side on one corpus, each for SECONDS or RUNS inputs
# (RUNS, default unbounded, is per process), and adds up their inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-12}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(loader_fuzz anim_json_fuzz model_fuzz console_fuzz sound_fuzz)
build=build-fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DLONGSHOT_FUZZ=ON -DLONGSHOT_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) >/dev/null
fi
[ "${SKIP_BUILD:-0}" = 1 ] || cmake --build "$build" -j "${JOBS:-4}" --target "${targets[@]}"

seeds() {  # the real files each target reads
  case "$1" in
    loader_fuzz) echo tests/fuzz/seed1.json assets/scenes assets/templates ;;
    anim_json_fuzz) echo assets/animation tests/platform/anim/data ;;
    model_fuzz) echo assets/models ;;
    console_fuzz) echo tests/scenarios tests/app/level_1_started.txt tests/platform/console/fixtures/win.txt ;;
    sound_fuzz) echo tests/fuzz/sounds ;;
  esac
}
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p "$build/crashes"
failed=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  seeddir="$build/seeds/$t"
  mkdir -p "$corpus"
  rm -rf "$seeddir" && mkdir -p "$seeddir"
  for s in $(seeds "$t"); do
    if [ -d "$s" ]; then find "$s" -maxdepth 1 -type f -exec cp {} "$seeddir/" \; ; else cp "$s" "$seeddir/"; fi
  done
  workers=${WORKERS:-1}
  limits=(-max_total_time="$seconds")
  [ -z "${RUNS:-}" ] || limits+=(-runs="$RUNS")
  logs="$build/logs/$t"
  rm -rf "$logs" && mkdir -p "$logs"
  if [ "$workers" -gt 1 ]; then
    # Each process picks its own seed, so the workers do not repeat each other.
    parallel=(-jobs="$workers" -workers="$workers")
  else
    parallel=(-seed="${SEED:-1}")
  fi
  if (cd "$logs" && "$OLDPWD/$build/tests/fuzz/$t" "${limits[@]}" "${parallel[@]}" -timeout="${TIMEOUT:-1}" \
      -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$OLDPWD/$build/crashes/$t-" \
      "$OLDPWD/$corpus" "$OLDPWD/$seeddir" >run.log 2>&1) &&
      ! grep -qE '^==[0-9]+== ?ERROR|^SUMMARY: ' "$logs"/*.log; then
    runs=$(cat "$logs"/*.log | grep -o 'stat::number_of_executed_units: *[0-9]*' | grep -o '[0-9]*$' |
           awk '{n += $1} END {print n + 0}')
    cov=$(cat "$logs"/*.log | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' | sort -n | tail -1)
    echo "fuzz $t: ok, $runs inputs (at most ${seconds} s) on $workers process(es), ${cov:-?} edges covered"
  else
    echo "fuzz $t: FAILED (see $logs/)"
    cat "$logs"/*.log | grep -E 'ERROR|SUMMARY|Test unit written' | head -5
    failed=1
  fi
done
exit "$failed"
