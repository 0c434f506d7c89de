#!/usr/bin/env bash
# The bot from the command line: the same seed prints the same runs, each
# run and the summary are printed, progress goes to standard error, and a
# bad number of runs is one clear line.
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL $1"; fails=$((fails + 1)); }

"$bin" --bot 3 --seed 7 >"$tmp/a" 2>"$tmp/a.err" || fail "bot exit $?"
"$bin" --headless --seed 7 --bot 3 >"$tmp/b" 2>/dev/null
cmp -s "$tmp/a" "$tmp/b" || fail "same seed, other output"
[ "$(grep -c '^run [0-9]* (seed [0-9]*): [0-9]* scenes, [0-9]* ticks, \(ending\|died\): .*, coins [0-9]*$' "$tmp/a")" -eq 3 ] ||
  fail "three run lines"
[ "$(grep -c '^  scenes: StartScene' "$tmp/a")" -eq 3 ] || fail "three scene lists"
grep -q '^summary of 3 runs$' "$tmp/a" || fail "summary"
grep -q 'mean length: ' "$tmp/a" || fail "mean length"
grep -q 'bot: 3/3 runs played' "$tmp/a.err" || fail "progress line"
# On several processes the runs and the table are the same, in the same
# order; a bad number of jobs is one clear line.
"$bin" --bot 5 --seed 7 --jobs 1 >"$tmp/j1" 2>/dev/null || fail "--jobs 1: exit $?"
"$bin" --bot 5 --seed 7 --jobs 3 >"$tmp/j3" 2>"$tmp/j3.err" || fail "--jobs 3: exit $?"
cmp -s "$tmp/j1" "$tmp/j3" || fail "--jobs 3 prints other runs than --jobs 1"
head -6 "$tmp/j1" | cmp -s - <(head -6 "$tmp/a") || fail "--jobs 1 plays the runs the default number of jobs plays"
grep -q 'bot: 5/5 runs played' "$tmp/j3.err" || fail "progress line on several jobs"
for bad in 0 x 5000; do
  "$bin" --bot 2 --jobs "$bad" >/dev/null 2>"$tmp/err"
  code=$?
  [ "$code" -eq 2 ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "--jobs $bad: exit $code"
done
# Run 2 of a series is the run of its own seed.
"$bin" --bot 1 --seed 8 2>/dev/null | head -2 | sed 's/^run 1 /run 2 /' >"$tmp/one"
sed -n 3,4p "$tmp/a" | cmp -s - "$tmp/one" || fail "run i plays seed N+i"
for bad in 0 many -3; do
  "$bin" --bot "$bad" >/dev/null 2>"$tmp/err"
  code=$?
  [ "$code" -eq 2 ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "--bot $bad: exit $code"
done
# A recorded bot run replays as recorded; a series needs a file pattern.
"$bin" --bot 1 --seed 2 --record "$tmp/run.txt" >"$tmp/rec" 2>/dev/null || fail "recorded bot run: exit $?"
"$bin" --headless --replay "$tmp/run.txt" >"$tmp/replayed" 2>/dev/null || fail "bot run replayed: exit $?"
grep -q 'ended as recorded$' "$tmp/replayed" || fail "bot run replayed as recorded"
want=$(head -1 "$tmp/rec" | sed 's/^run 1 (seed 2): \([0-9]* scenes\), [0-9]* ticks, \(.*\), coins .*$/replay: \1, \2/')
grep -qxF "$want" "$tmp/replayed" || fail "replay shows the run's scenes and outcome ($want)"
"$bin" --bot 2 --seed 2 --record "$tmp/run-%d.txt" >/dev/null 2>&1 || fail "recorded series: exit $?"
[ -s "$tmp/run-1.txt" ] && [ -s "$tmp/run-2.txt" ] || fail "one file per run"
cmp -s "$tmp/run.txt" "$tmp/run-1.txt" || fail "run 1 of a series records as the run alone"
"$bin" --bot 2 --record "$tmp/same.txt" >/dev/null 2>"$tmp/err"
code=$?
[ "$code" -eq 2 ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "--bot 2 --record without %d: exit $code"
[ "$fails" -eq 0 ] && echo "bot command line: ok"
exit "$fails"
