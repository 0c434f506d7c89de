#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, N times, and checks its save
# after every kill: the store is sound, no coin of the wallet is lost, no
# coin is credited twice, and a run at its checkpoint resumes there.
#
# Usage: scripts/killloop.sh N [BUILD_DIR]
# Most kills hit the game playing headless by random input (facility-soak on
# the save's folder); one in KILLLOOP_WINDOW_EVERY (default 5) hits the real
# window under Xvfb, clicked at random by xdotool. The save lives in a folder
# of its own (KILLLOOP_DIR, default a new one under /tmp) and is kept.
set -u
cd "$(dirname "$0")/.."
n="${1:?usage: scripts/killloop.sh N [BUILD_DIR]}"
build="${2:-}"
if [ -z "$build" ]; then
  if [ -x build/release/soak/facility-soak ]; then build=build/release; else build=build/debug; fi
fi
soak="$build/soak/facility-soak"
game="$build/app/facility-run"
[ -x "$soak" ] && [ -x "$game" ] || { echo "killloop: build $soak and $game first" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "killloop: needs the sqlite3 tool (scripts/deps.sh installs it)" >&2; exit 2; }
every="${KILLLOOP_WINDOW_EVERY:-5}"
work="${KILLLOOP_DIR:-$(mktemp -d /tmp/killloop.XXXXXX)}"
data="$work/data"
probe="$work/probe"
mkdir -p "$data"

# A display for the window's share, when the machine has Xvfb and xdotool.
xpid=""
if [ "$every" -gt 0 ] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  disp=":$((70 + RANDOM % 19))"
  while [ -e "/tmp/.X${disp#:}-lock" ]; do disp=":$((70 + RANDOM % 19))"; done
  Xvfb "$disp" -screen 0 1280x720x24 >/dev/null 2>&1 &
  xpid=$!
  sleep 1
else
  every=0
  echo "killloop: no Xvfb or xdotool: every kill is headless"
fi
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null; }
trap cleanup EXIT

value() {  # value DIR KEY: the stored integer, 0 when absent
  local v
  v=$(sqlite3 "$1/prefs.db" "SELECT value FROM prefs WHERE key = '$2'" 2>/dev/null)
  echo "${v:-0}"
}
hats() {  # how many hats beyond the first are owned
  local v
  v=$(sqlite3 "$1/prefs.db" "SELECT count(*) FROM prefs WHERE value = 1 AND kind = 0 AND \
    (key GLOB 'classD[1-9]' OR key GLOB 'qor173[1-9]' OR key GLOB 'qor096[1-9]')" 2>/dev/null)
  echo "${v:-0}"
}
# Opens a copy of the save in the game level, headless, for as long as the
# first scene takes to come: what a restart does first (settle a run left
# unsettled, or resume one at its checkpoint).
restart() {
  "$game" --headless --data-dir "$probe" --level SampleScene --frames 400 --seed 1 --verbose 2>"$work/restart.log" >/dev/null
}

kills=0 headless=0 window=0 corrupt=0 lost=0 doubled=0 resumes=0 unresumed=0 settled=0 exited=0
prevCoins=0 prevHats=0
for ((k = 1; k <= n; ++k)); do
  life=$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", 0.05 + r / 32767 * 1.95 }')
  clicker=""
  if [ "$every" -gt 0 ] && ((k % every == 0)); then
    DISPLAY=$disp "$game" --data-dir "$data" --seed "$k" >"$work/window.log" 2>&1 &
    pid=$!
    # Random clicks and drags into the window while it lives.
    (
      sleep 0.4
      while kill -0 "$pid" 2>/dev/null; do
        DISPLAY=$disp xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 720)) click 1 2>/dev/null
        sleep 0.0$((RANDOM % 9 + 1))
      done
    ) &
    clicker=$!
    window=$((window + 1))
  else
    "$soak" --data-dir "$data" --first $((RANDOM * 32768 + RANDOM)) --frames 100000000 --record-dir "$work" \
      >>"$work/soak.out" 2>"$work/soak.log" &
    pid=$!
    headless=$((headless + 1))
  fi
  sleep "$life"
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
  else
    exited=$((exited + 1))  # it ended by itself first (a stray tap on Quit)
  fi
  wait "$pid" 2>/dev/null
  [ -n "$clicker" ] && { kill "$clicker" 2>/dev/null; wait "$clicker" 2>/dev/null; }
  kills=$((kills + 1))

  # The store as the kill left it: sound, and opened by the game as it is.
  if ls "$data"/prefs.db.corrupt-* >/dev/null 2>&1 ||
    [ "$(sqlite3 "$data/prefs.db" 'PRAGMA integrity_check' 2>&1)" != "ok" ]; then
    corrupt=$((corrupt + 1))
    echo "killloop: kill $k left a damaged store (kept in $work)"
    mkdir -p "$work/damaged-$k" && mv "$data"/prefs.db* "$work/damaged-$k/"
    prevCoins=0 prevHats=0
    continue
  fi
  coins=$(value "$data" coins) tally=$(value "$data" getedCoins) run=$(value "$data" gameStarted)
  owned=$(hats "$data")
  # The wallet falls only by a purchase.
  if ((coins < prevCoins && owned <= prevHats)); then
    lost=$((lost + 1))
    echo "killloop: kill $k: the wallet fell from $prevCoins to $coins with no purchase"
  fi
  prevCoins=$coins prevHats=$owned

  # A restart on a copy: a run past its checkpoint is credited once, a run
  # at its checkpoint resumes there, and a second restart credits nothing.
  rm -rf "$probe" && cp -r "$data" "$probe"
  restart
  c1=$(value "$probe" coins) t1=$(value "$probe" getedCoins) r1=$(value "$probe" gameStarted)
  case "$run" in
    2)
      settled=$((settled + 1))
      want=$((coins + tally > 1000000000 ? 1000000000 : coins + tally))
      if ((c1 != want || t1 != 0 || r1 != 0)); then
        ((c1 > want)) && doubled=$((doubled + 1)) || lost=$((lost + 1))
        echo "killloop: kill $k: settling $coins + $tally gave coins $c1, tally $t1, state $r1"
      fi
      ;;
    1)
      resumes=$((resumes + 1))
      if ((r1 != 1 || t1 != tally || c1 != coins)) || ! grep -q '^SpawnNs' "$work/restart.log"; then
        unresumed=$((unresumed + 1))
        echo "killloop: kill $k: the run at its checkpoint did not resume there (state $r1, tally $t1 of $tally)"
        cp "$work/restart.log" "$work/restart-$k.log"
      fi
      ;;
    *)
      if ((c1 != coins)); then
        ((c1 > coins)) && doubled=$((doubled + 1)) || lost=$((lost + 1))
        echo "killloop: kill $k: a restart with no run changed the wallet from $coins to $c1"
      fi
      ;;
  esac
  restart
  c2=$(value "$probe" coins)
  if ((c2 != c1)); then
    doubled=$((doubled + 1))
    echo "killloop: kill $k: a second restart changed the wallet from $c1 to $c2"
  fi
  ((k % 50 == 0)) && echo "killloop: $k kills: $corrupt damaged stores, $lost lost, $doubled doubled, $unresumed of $resumes checkpoints not resumed"
done
echo "killloop: $kills kills ($headless headless, $window in the window; $exited had ended by themselves):" \
  "$corrupt damaged stores, $lost times coins lost, $doubled times coins doubled;" \
  "$resumes runs at a checkpoint, $unresumed not resumed; $settled runs settled at the restart; wallet at $prevCoins"
echo "killloop: the save is in $data"
((corrupt + lost + doubled + unresumed == 0))
