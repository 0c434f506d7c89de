#!/usr/bin/env bash
# Plays the game headless with random input, SEEDS seeds of FRAMES frames
# each, every seed in a process of its own, and checks at every frame what
# must always hold (see soak/invariants.h). Counts crashes, sanitizer
# reports, hangs and broken rules; a failing seed prints its seed and frame
# and leaves a record that plays again to the same failure.
#
# Usage: scripts/soak.sh SEEDS FRAMES [BUILD_DIR]
#   SOAK_FIRST  the first seed (default 1)
#   SOAK_JOBS   seeds played at once (default 2)
#   SOAK_DIR    where the logs and records go (default a new folder in /tmp)
#   SOAK_ADS    how the ads network answers: fill (default), never or fail
set -u
cd "$(dirname "$0")/.."
seeds="${1:?usage: scripts/soak.sh SEEDS FRAMES [BUILD_DIR]}"
frames="${2:?usage: scripts/soak.sh SEEDS FRAMES [BUILD_DIR]}"
build="${3:-}"
if [ -z "$build" ]; then
  if [ -x build/release/soak/facility-soak ]; then build=build/release; else build=build/debug; fi
fi
soak="$build/soak/facility-soak"
[ -x "$soak" ] || { echo "soak: build $soak first (cmake --build --preset release)" >&2; exit 2; }
first="${SOAK_FIRST:-1}"
jobs="${SOAK_JOBS:-2}"
out="${SOAK_DIR:-$(mktemp -d /tmp/soak.XXXXXX)}"
mkdir -p "$out"
# A hang: a seed that takes far longer than its frames need (a million
# frames play in seconds in a release build, in minutes under sanitizers).
limit=$((600 + frames / 500))

one() {
  local seed=$1
  timeout "$limit" "$soak" --first "$seed" --seeds 1 --frames "$frames" --ads "${SOAK_ADS:-fill}" --record-dir "$out" \
    >"$out/seed-$seed.out" 2>"$out/seed-$seed.err"
  echo $? >"$out/seed-$seed.rc"
}

start=$(date +%s)
for ((s = first; s < first + seeds; ++s)); do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  one "$s" &
done
wait

crashes=0 hangs=0 broken=0 reports=0 played=0
for ((s = first; s < first + seeds; ++s)); do
  rc=$(cat "$out/seed-$s.rc" 2>/dev/null || echo 255)
  if grep -qE 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:' "$out/seed-$s.err"; then
    reports=$((reports + 1))
    echo "soak: seed $s: a sanitizer report (see $out/seed-$s.err)"
  fi
  if [ "$rc" = 124 ]; then
    hangs=$((hangs + 1))
    echo "soak: seed $s: still running after ${limit}s: a hang"
  elif grep -q 'FAILED' "$out/seed-$s.out"; then
    broken=$((broken + 1))
    grep '^soak: seed .* frame ' "$out/seed-$s.out"
    grep '^soak: replay it with' "$out/seed-$s.out"
  elif [ "$rc" != 0 ]; then
    crashes=$((crashes + 1))
    echo "soak: seed $s: ended with status $rc: a crash; facility-soak --first $s --frames $frames plays it again"
  else
    played=$((played + 1))
  fi
done
# The figures of each seed's closing line.
lines=$(grep -h '^soak: seed [0-9]*: [0-9]* frames' "$out"/seed-*.out)
scenes=$(echo "$lines" | grep -o 'sessions, [0-9]* scenes' | awk '{ if ($2 + 0 > m) m = $2 + 0 } END { print m + 0 }')
slowest=$(echo "$lines" | grep -o 'slowest frame [0-9.]*' | awk '{ if ($3 + 0 > m) m = $3 + 0 } END { printf "%.2f", m }')
seen=$(sed -n 's/^soak: seed [0-9]* scenes: //p' "$out"/seed-*.out | tr ',' '\n' | sed 's/^ *//' | grep -v '^$' | sort -u | wc -l)
over=$(echo "$lines" | grep -o '[0-9][0-9]* over 1/60' | awk '{ n += $1 } END { print n + 0 }')
loads=$(echo "$lines" | grep -o '[0-9][0-9]* of them loading a level' | awk '{ n += $1 } END { print n + 0 }')
echo "soak: $seeds seeds x $frames frames in $(($(date +%s) - start)) s: $played clean, $crashes crashes," \
  "$reports with sanitizer reports, $hangs hangs, $broken with a broken rule;" \
  "$seen scenes seen in all, at most $scenes in one seed; slowest frame $slowest ms, $over frames over 1/60 s ($loads of them loading a level)"
echo "soak: logs in $out"
((crashes + reports + hangs + broken == 0))
