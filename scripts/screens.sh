#!/usr/bin/env bash
# Draws the game's screens headless into docs/screens/*.png with the
# program's screenshot mode, to look at them. Saved states are prepared
# with the sqlite3 tool (scripts/deps.sh installs it). Every run draws the
# same pictures: fixed seeds, fresh data folders, nothing from the clock.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target facility-run >/dev/null
bin=build/release/app/facility-run
out=docs/screens
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

shot() {  # shot NAME DATA-DIR FRAMES [options...]
  local name="$1" data="$2" frames="$3"
  shift 3
  "$bin" --data-dir "$data" --seed 7 --level SampleScene --headless --frames "$frames" --screenshot "$out/$name.png" "$@" 2>/dev/null
  echo "$out/$name.png"
}
# A saved state: integer keys written the way the game stores them.
save() {  # save DATA-DIR KEY VALUE
  "$bin" --data-dir "$1" --seed 7 --level SampleScene --headless --frames 1 2>/dev/null
  sqlite3 "$1/prefs.db" "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('$2', 0, $3);"
}

shot start-scene "$tmp/fresh" 30
save "$tmp/zh2" LanguageID 3
shot start-scene-zh "$tmp/zh2" 30
save "$tmp/passed" IsGameStarted 1
shot transition "$tmp/passed" 90
shot first-scene "$tmp/passed" 340

# Screens that need a player's hands (the inventory open, a gift waiting)
# are drawn by the game's screen tests.
cmake --build --preset release --target game_tests >/dev/null
FR_SCREENS_DIR="$PWD/$out" build/release/tests/game_tests --gtest_filter='Screens.*' >/dev/null
ls "$out"/hud-*.png
