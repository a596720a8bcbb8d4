#!/usr/bin/env bash
# Builds the release build and starts the game; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target sniper
exec ./build/release/sniper "$@"
