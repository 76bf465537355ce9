#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it at its title and main
# menu. Extra arguments go to the game, e.g.  tools/play.sh --level 7
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DLONGSHOT_TESTS=OFF -DLONGSHOT_BENCH=OFF
cmake --build build -j "$(nproc)" --target longshot
exec build/src/app/longshot "$@"
