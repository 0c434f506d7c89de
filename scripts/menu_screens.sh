#!/usr/bin/env bash
# Draws the menu's screens headless into docs/screens/*.png (the menu, the
# settings in nine languages, the shop in two and its two anomalies in a
# hat, the consent panel, the death
# screen with its offer, a test ad). They need a player's hands, so the
# game's screen tests draw them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target game_tests >/dev/null
out=docs/screens
mkdir -p "$out"
FR_SCREENS_DIR="$PWD/$out" build/release/tests/game_tests --gtest_filter='MenuScreens.*' >/dev/null
ls "$out"/menu.png "$out"/settings-*.png "$out"/shop-*.png "$out"/consent*.png "$out"/death-offer*.png "$out"/test-ad.png
