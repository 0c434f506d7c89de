#!/usr/bin/env bash
# Installs what is missing, builds with a preset (default: debug) and runs
# the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/deps.sh
cmake --preset "$preset" >/dev/null
# CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs (cmake reads it) and
# the tests run at once alike; unset, every core is used.
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$jobs"
