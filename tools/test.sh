#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite.
#   tools/test.sh            release build with tests
#   SANITIZE=1 tools/test.sh the same under AddressSanitizer and UBSan (build-asan/)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build=build
flags=()
if [ "${SANITIZE:-0}" = 1 ]; then
  build=build-asan
  flags+=(-DLONGSHOT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  # Third-party reports we cannot fix, each named with its file (see the file).
  export UBSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/ubsan.supp:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" -j "$jobs"
# Tests that open a window run under a virtual X server on the software renderer.
export LIBGL_ALWAYS_SOFTWARE=1
ctest --test-dir "$build" --output-on-failure -j "$jobs"
# A short run of every fuzz target (about 60 s in all, seeded, so the same
# inputs each time) catches a regression in the readers of outside files.
# FUZZ=0 skips it; it needs clang (tools/install-deps.sh installs it).
if [ "${FUZZ:-1}" = 1 ] && [ "${SANITIZE:-0}" != 1 ]; then
  # A loaded CI machine may be slow: 3 s per input there, 1 s in the long runs.
  JOBS=$jobs TIMEOUT=3 tools/fuzz.sh 12
fi
