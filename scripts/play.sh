#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts the game.
# Arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target facility-run
exec build/release/app/facility-run "$@"
