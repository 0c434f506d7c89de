#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, N times, and checks its save
# after every kill: the store is sound, no coin of the wallet is lost, no
# coin is credited twice, and a run at its checkpoint resumes there.
#
# Usage: scripts/killloop.sh N [BUILD_DIR]
#        scripts/killloop.sh --aimed [--short] [BUILD_DIR]   (kills aimed at each write; below)
# Most kills hit the game playing headless by random input (facility-soak on
# the save's folder); one in KILLLOOP_WINDOW_EVERY (default 5) hits the real
# window under Xvfb, clicked at random by xdotool. The save lives in a folder
# of its own (KILLLOOP_DIR, default a new one under /tmp) and is kept.
set -u
cd "$(dirname "$0")/.."
# ---------------------------------------------------------------- aimed kills
#
# scripts/killloop.sh --aimed [--short] [BUILD_DIR]
# Kills each act that writes several stored values together at every one
# of its writes (strace's fault injection: SIGKILL at the Nth pwrite64, or
# at the Nth rename for a damaged save moved aside), on a save made for the
# act, and checks after each kill that the store is sound and holds the
# act's values either as before it or as after it, never some of each; a
# damaged save is found again whole, in one folder aside. --short aims at
# a few positions of each act spread over its writes (the suite's series).
# Exit 77 where strace may not trace.
# The build folder given, else the release build where there is one, else
# the debug build.
build_dir() {
  if [ -n "$1" ]; then echo "$1"
  elif [ -x build/release/app/facility-run ]; then echo build/release
  else echo build/debug
  fi
}

aimed() {
  local short=0
  if [ "${1:-}" = --short ]; then short=1; shift; fi
  local build
  build=$(build_dir "${1:-}")
  game="$build/app/facility-run"
  act="$build/tests/facility-store-act"
  [ -x "$game" ] && [ -x "$act" ] || { echo "killloop: build $game and $act first" >&2; exit 2; }
  command -v sqlite3 >/dev/null || { echo "killloop: needs the sqlite3 tool (scripts/deps.sh installs it)" >&2; exit 2; }
  command -v strace >/dev/null || { echo "killloop: needs strace (scripts/deps.sh installs it)" >&2; exit 2; }
  strace -qq -o /dev/null true 2>/dev/null || { echo "killloop: strace may not trace on this machine: no aimed kills"; exit 77; }
  work="${KILLLOOP_DIR:-$(mktemp -d /tmp/killloop-aimed.XXXXXX)}"
  mkdir -p "$work"
  # The leak checker of a sanitizer build cannot run under a tracer.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  local kills=0 between=0 damaged=0 unreached=0 acts=0
  for name in checkpoint ending purchase settlement aside; do
    acts=$((acts + 1))
    local seedDir="$work/$name-seed" calls="pwrite64" keys=""
    rm -rf "$seedDir"
    mkdir -p "$seedDir"
    # The save each act starts from, the keys it writes together, and the
    # command that plays it on a folder (into `cmd`).
    local base="FirstLaunch 1, gdpr 1, IsGameStarted 1"
    case "$name" in
      checkpoint)
        seed "$seedDir" "$base, coins 100, getedCoins 12, gameStarted 0, code 1"
        keys="gameStarted codeSaved getedCoinsSave rdc alphaAccess alpha alphaLaunched BloodStatus ColdStatus NuclearStatus MaxBlood MaxCold MaxNuclear"
        play() { cmd=("$game" --headless --data-dir "$1" --seed 1 --level SampleScene --scene BreakScene --frames 10); } ;;
      ending)
        seed "$seedDir" "$base, coins 100, getedCoins 30, gameStarted 0, code 1"
        keys="coins getedCoins gameStarted code"
        play() { cmd=("$game" --headless --data-dir "$1" --seed 1 --level SampleScene --scene GateAEnding0 --frames 600); } ;;
      purchase)
        seed "$seedDir" "$base, coins 100"
        keys="coins classD1 classD"
        play() { cmd=("$act" "$1" purchase); } ;;
      settlement)
        # A run left past its checkpoint is settled as the game level loads.
        seed "$seedDir" "$base, coins 100, getedCoins 30, gameStarted 2, code 1"
        keys="coins getedCoins gameStarted code"
        play() { cmd=("$game" --headless --data-dir "$1" --seed 1 --level SampleScene --frames 5); } ;;
      aside)
        head -c 8192 /dev/urandom >"$seedDir/prefs.db"
        head -c 3000 /dev/urandom >"$seedDir/prefs.db-wal"
        calls="rename"
        play() { cmd=("$game" --headless --data-dir "$1" --seed 1 --frames 2); } ;;
    esac
    # The act played whole: how many writes it makes, and where it ends.
    local whole="$work/$name-whole"
    rm -rf "$whole" && cp -r "$seedDir" "$whole"
    play "$whole"
    strace -f -qq -e trace="$calls" -o "$work/$name.trace" "${cmd[@]}" >/dev/null 2>&1
    local n
    n=$(grep -c "^[0-9]* *$calls(" "$work/$name.trace")
    local before after
    before=$(state "$seedDir" "$keys")
    after=$(state "$whole" "$keys")
    if [ "$name" != aside ] && [ "$before" = "$after" ]; then
      echo "killloop: the act $name changed nothing ($before)"
      between=$((between + 1))
      continue
    fi
    local positions
    if ((short && n > 6)); then
      positions=$(awk -v n="$n" 'BEGIN { for (i = 0; i < 6; ++i) printf "%d ", 1 + int(i * (n - 1) / 5) }')
    else
      positions=$(seq 1 "$n")
    fi
    for pos in $positions; do
      local dir="$work/$name-$pos"
      rm -rf "$dir" && cp -r "$seedDir" "$dir"
      play "$dir"
      # strace ends as its tracee did: by the kill, or on its own when the
      # position was past the writes of this run (a thread's timing).
      { strace -f -qq -o /dev/null -e trace="$calls" -e inject="$calls:signal=KILL:when=$pos" "${cmd[@]}" \
        >"$dir.out" 2>&1; } 2>/dev/null
      if [ $? -eq 137 ]; then kills=$((kills + 1)); else unreached=$((unreached + 1)); fi
      if [ "$name" = aside ]; then
        # The next start finishes the move: the damaged files, together.
        "$game" --headless --data-dir "$dir" --seed 1 --frames 2 >/dev/null 2>"$dir.restart"
        if ! together "$seedDir" "$dir"; then
          between=$((between + 1))
          echo "killloop: aimed kill $name at rename $pos left the damaged save apart (kept in $dir)"
        fi
        continue
      fi
      if ! sound "$dir"; then
        damaged=$((damaged + 1))
        echo "killloop: aimed kill $name at write $pos left a damaged store (kept in $dir)"
        continue
      fi
      local now
      now=$(state "$dir" "$keys")
      if [ "$now" != "$before" ] && [ "$now" != "$after" ]; then
        between=$((between + 1))
        echo "killloop: aimed kill $name at write $pos of $n left it between: $now (before: $before; after: $after)"
      fi
      # And the game starts on what the kill left.
      "$game" --headless --data-dir "$dir" --seed 1 --level SampleScene --frames 300 >/dev/null 2>"$dir.restart" ||
        { between=$((between + 1)); echo "killloop: after the aimed kill $name at write $pos the game did not start"; }
      sound "$dir" || { damaged=$((damaged + 1)); echo "killloop: the restart after $name at write $pos damaged the store"; }
    done
    echo "killloop: $name: $n writes ($calls), $(echo "$positions" | wc -w) aimed at"
  done
  echo "killloop: $kills aimed kills over $acts acts ($unreached positions not reached): $damaged damaged stores," \
    "$between left between before and after"
  echo "killloop: the saves are in $work"
  ((damaged + between == 0))
}

# seed DIR "key value, key value": a store as the game makes it.
seed() {
  local sql="PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value); PRAGMA user_version = 1;"
  local pair
  IFS=',' read -ra pairs <<<"$2"
  for pair in "${pairs[@]}"; do
    read -r k v <<<"$pair"
    sql="$sql INSERT INTO prefs VALUES('$k', 0, $v);"
  done
  sqlite3 "$1/prefs.db" "$sql" >/dev/null
}

# state DIR "KEYS": the keys' values as the store holds them ("-" absent),
# read from a copy: the sqlite3 tool folds a log into the file it opens.
state() {
  local copy
  copy=$(mktemp -d "$work/state.XXXXXX")
  cp "$1"/prefs.db* "$copy/" 2>/dev/null
  local out="" k v
  for k in $2; do
    v=$(sqlite3 "$copy/prefs.db" "SELECT value FROM prefs WHERE key = '$k'" 2>/dev/null)
    out="$out $k=${v:--}"
  done
  rm -rf "$copy"
  echo "${out# }"
}

# sound DIR: the store in DIR passes SQLite's check, read from a copy.
sound() {
  local copy ok
  copy=$(mktemp -d "$work/sound.XXXXXX")
  cp "$1"/prefs.db* "$copy/" 2>/dev/null
  ok=$(sqlite3 "$copy/prefs.db" 'PRAGMA integrity_check' 2>&1)
  rm -rf "$copy"
  [ "$ok" = ok ]
}

# together SEED DIR: the damaged file and log of SEED are in DIR once each,
# with their bytes, in one folder aside, and no move is left unfinished.
together() {
  local db wal
  [ -e "$2/prefs.db.moving-aside" ] && return 1
  db=$(find "$2" -name prefs.db -type f -exec cmp -s "$1/prefs.db" {} \; -print)
  wal=$(find "$2" -name prefs.db-wal -type f -exec cmp -s "$1/prefs.db-wal" {} \; -print)
  [ "$(echo "$db" | grep -c .)" = 1 ] && [ "$(echo "$wal" | grep -c .)" = 1 ] || return 1
  [ "$(dirname "$db")" = "$(dirname "$wal")" ] && [[ "$(basename "$(dirname "$db")")" == prefs.db.corrupt-* ]]
}

if [ "${1:-}" = --aimed ]; then
  shift
  aimed "$@"
  exit $?
fi

n="${1:?usage: scripts/killloop.sh N [BUILD_DIR]}"
build=$(build_dir "${2:-}")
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
