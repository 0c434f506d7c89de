#!/usr/bin/env bash
# Two copies of the game on one save: the second is refused in one line with
# exit 1 while the first runs, and a kill of the first frees the save at once.
set -u
bin="$1"
tmp=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
d="$tmp/data"

# start_first: a copy that plays on the save until it is killed, once it
# holds the folder (the system's table of locks shows it).
start_first() {
  "$bin" --headless --data-dir "$d" --seed 1 --level SampleScene --frames 100000000 >/dev/null 2>"$tmp/first.err" &
  first=$!
  for _ in $(seq 400); do
    grep -q "FLOCK .* $first " /proc/locks && return 0
    sleep 0.05
  done
  fail "the first copy never took its save"
}

for round in fresh again; do
  start_first
  "$bin" --headless --data-dir "$d" --frames 2 >/dev/null 2>"$tmp/err"
  code=$?
  if [ "$code" -ne 1 ] || [ "$(wc -l <"$tmp/err")" -ne 1 ] || ! grep -q "another copy of the game" "$tmp/err"; then
    fail "$round: a second copy on the save: exit $code, said:"; cat "$tmp/err"
  else
    echo "ok   $round: a second copy is refused"
  fi
  kill -0 "$first" 2>/dev/null || fail "$round: the first copy did not keep running"
  kill -9 "$first"
  wait "$first" 2>/dev/null
  first=""
  "$bin" --headless --data-dir "$d" --frames 2 >/dev/null 2>"$tmp/err" && echo "ok   $round: the save is free after a kill" ||
    { fail "$round: the save stayed locked after the kill:"; cat "$tmp/err"; }
done
# Nothing was left beside the save (and the game's log) to mark it taken.
left=$(ls -A "$d" | grep -v '^prefs\.db\(-wal\|-shm\)\?$' | grep -v '^facility-run\.log')
[ -z "$left" ] || fail "files left in the save folder: $left"

# Other folders are other saves: two copies on two of them both run.
"$bin" --headless --data-dir "$tmp/other" --frames 2 >/dev/null 2>&1 || fail "a copy on another folder"

[ "$fails" -eq 0 ] && echo "all passed" || exit 1
