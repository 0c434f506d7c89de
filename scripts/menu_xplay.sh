#!/usr/bin/env bash
# Plays the menu in a real window under a virtual display, clicked with a
# real input tool, as a new player would: answers the consent panel, opens
# the shop, watches the reward ad and buys a hat with its coins, steps the
# language in the settings, opens the consent panel from there, starts a
# run, pauses it with Esc and quits from the pause panel. Pictures of each
# step go to the folder given (default: a new temporary one).
# Usage: scripts/menu_xplay.sh [OUT-DIR]   (needs ../shared/tools/xplay)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-$(mktemp -d)}"
mkdir -p "$out"
xplay="${XPLAY:-../shared/tools/xplay}"
cmake --preset debug >/dev/null
cmake --build --preset debug --target facility-run >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Canvas point (x, y) of the 1280x720 design screen -> window pixel.
at() { echo "$((640 + $1)) $((360 - $2))"; }
{
  echo "wait 2"
  echo "shot $out/1-consent.png"
  echo "click $(at 200 -70)"          # "No, any ads"
  echo "wait 1"
  echo "click $(at -140 -230)"        # the shop
  echo "wait 1"
  echo "click $(at 420 150)"          # the next hat: the Christmas cap, 20 coins
  echo "click $(at 210 -130)"         # buy: too few coins, the reward offer
  echo "wait 1"
  echo "shot $out/2-offer.png"
  echo "click $(at -140 -90)"         # watch the ad
  echo "wait 4"
  echo "shot $out/3-test-ad.png"
  echo "wait 5"
  echo "click $(at 550 300)"          # close the ad: 20 coins
  echo "wait 1"
  echo "click $(at 210 -130)"         # buy the cap
  echo "wait 1"
  echo "shot $out/4-bought.png"
  echo "click $(at 210 -240)"         # close the shop
  echo "click $(at 140 -230)"         # the settings
  echo "wait 1"
  echo "click $(at 360 130)"          # language: the next one, Russian
  echo "wait 1"
  echo "shot $out/5-settings-ru.png"
  echo "click $(at 190 -114)"         # the ads row: the consent panel
  echo "wait 1"
  echo "shot $out/6-consent-from-settings.png"
  echo "click $(at -200 -70)"         # the other answer
  echo "click $(at 0 -218)"           # done: the menu in Russian
  echo "wait 1"
  echo "shot $out/7-menu-ru.png"
  echo "click $(at 0 -90)"            # start
  echo "wait 3"
  echo "key Escape"                   # pause
  echo "wait 1"
  echo "shot $out/8-paused.png"
  echo "click $(at 0 -170)"           # quit
  echo "wait 1"
} | XPLAY_LOG="$out/program.log" "$xplay" build/debug/app/facility-run --data-dir "$data" --seed 7
sqlite3 "$data/prefs.db" "SELECT key, value FROM prefs WHERE key IN ('coins','classD','classD1','LanguageID','gdpr','shopOpens');" 2>/dev/null || true
echo "pictures in $out"
