#!/usr/bin/env bash
# The program's command line: what a user can get wrong ends in one clear
# line and a non-zero exit; a screenshot is written headless; a save that
# cannot be read is moved aside.
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

fail() {
  echo "FAIL $*"
  fails=$((fails + 1))
}

# recheck FILE: writes a replay's check line anew after an edit, as a tool
# that knows the format would (FNV-1a over everything before that line).
recheck() {
  local body h=-3750763034362895579 i o
  body=$(sed '$d' "$1" && echo x)
  body=${body%x}
  for ((i = 0; i < ${#body}; ++i)); do
    printf -v o '%d' "'${body:i:1}"
    [ "${body:i:1}" = $'\n' ] && o=10
    h=$(((h ^ o) * 1099511628211))
  done
  printf '%scheck %016x\n' "$body" "$h" >"$1"
}

# expect NAME CODE LINES -- command...: exit code and number of stderr lines.
expect() {
  local name="$1" code="$2" lines="$3"
  shift 4
  "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$? n
  n=$(wc -l <"$tmp/err")
  if [ "$got" -ne "$code" ] || { [ "$lines" != "-" ] && [ "$n" -ne "$lines" ]; }; then
    echo "FAIL $name: exit $got (want $code), $n error lines (want $lines):"
    cat "$tmp/err"
    fails=$((fails + 1))
  else
    echo "ok   $name"
  fi
}

d="$tmp/data"
expect help 0 0 -- "$bin" --help
grep -q -- "--screenshot" "$tmp/out" || { echo "FAIL help text"; fails=$((fails + 1)); }
expect bad-option 2 1 -- "$bin" --frobnicate
for n in twelve " -1" "+5" "-1" " 7" "7 " "0x10" "1e3" ""; do
  expect "bad-seed '$n'" 2 1 -- "$bin" --headless --seed "$n"
  expect "bad-frames '$n'" 2 1 -- "$bin" --headless --frames "$n"
done
expect missing-value 2 1 -- "$bin" --level
expect bad-ads-mode 2 1 -- "$bin" --headless --ads sometimes
expect ads-never 0 - -- "$bin" --headless --ads never --frames 5
# An unknown level is refused before a window or a data folder is made.
expect no-such-level 2 1 -- "$bin" --headless --data-dir "$tmp/nolevel" --level Nowhere
expect no-such-level-window 2 1 -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --data-dir "$tmp/nolevel" --level Nope
[ ! -e "$tmp/nolevel" ] || fail "no data folder made for an unknown level"
expect no-display 1 1 -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --data-dir "$d" --level SampleScene
expect no-display-no-folder 1 1 -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --data-dir "$tmp/unmade" --level SampleScene --frames 3
[ ! -e "$tmp/unmade" ] || { echo "FAIL no data folder made without a display"; fails=$((fails + 1)); }
expect window-and-headless 2 1 -- "$bin" --headless --window --screenshot "$tmp/y.png"

printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$tmp/fonts.conf"
expect no-font 1 1 -- env FONTCONFIG_FILE="$tmp/fonts.conf" "$bin" --data-dir "$d" --level SampleScene --screenshot "$tmp/x.png"
grep -q fonts-wqy-microhei "$tmp/err" || { echo "FAIL no-font names the package"; fails=$((fails + 1)); }

expect screenshot 0 - -- "$bin" --data-dir "$d" --seed 1 --level SampleScene --frames 20 --screenshot "$tmp/shot.png"
[ -s "$tmp/shot.png" ] || { echo "FAIL screenshot written"; fails=$((fails + 1)); }
[ "$(stat -c %a "$d")" = 700 ] || { echo "FAIL data folder is private"; fails=$((fails + 1)); }

# A picture that cannot be written is a failure in one line, and leaves
# neither a partial file nor a damaged older one: a device that is full,
# and a disk that fills (a file size limit stands in for it).
expect screenshot-dev-full 1 1 -- "$bin" --seed 1 --level SampleScene --frames 5 --screenshot /dev/full
grep -q "/dev/full: No space left on device" "$tmp/err" || fail "screenshot-dev-full names the cause"
mkdir "$tmp/full" && echo "older picture" >"$tmp/full/shot.png"
expect screenshot-disk-full 1 1 -- bash -c 'trap "" XFSZ; ulimit -f 16; exec "$@"' - \
  "$bin" --seed 1 --level SampleScene --frames 5 --screenshot "$tmp/full/shot.png"
[ "$(cat "$tmp/full/shot.png")" = "older picture" ] || fail "a failed picture left the older one damaged"
[ "$(ls "$tmp/full")" = shot.png ] || fail "a failed picture left a partial file: $(ls "$tmp/full")"
expect screenshot-folder 1 1 -- "$bin" --seed 1 --level SampleScene --frames 5 --screenshot "$tmp/full"
if [ -n "${DISPLAY:-}" ]; then
  # (no sound device is no fault of the picture's; the display's libraries
  # keep a few allocations past exit that are not ours)
  win=(env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0)
  expect window-screenshot-dev-full 1 1 -- "${win[@]}" "$bin" --data-dir "$tmp/wfull" --window \
    --frames 5 --screenshot /dev/full
  expect window-screenshot-disk-full 1 1 -- bash -c 'trap "" XFSZ; ulimit -f 64; exec "$@"' - \
    "${win[@]}" "$bin" --data-dir "$tmp/wfull2" --window --level SampleScene --frames 5 \
    --screenshot "$tmp/full/shot.png"
  [ "$(ls "$tmp/full")" = shot.png ] || fail "a failed window picture left a partial file"
fi

# The game's diagnostic lines go to a small file in the data folder, not
# to the terminal; a warning (a damaged stored value) still reaches it, and
# --verbose prints everything.
l="$tmp/logged"
expect quiet 0 0 -- "$bin" --headless --data-dir "$l" --level SampleScene --frames 30
grep -qx Started "$l/facility-run.log" || fail "diagnostics in the log file"
sqlite3 "$l/prefs.db" "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('gameStarted', 0, 7)"
expect warning-shown 0 - -- "$bin" --headless --data-dir "$l" --level SampleScene --frames 30
grep -q "gameStarted 7 is out of range" "$tmp/err" && ! grep -qx Started "$tmp/err" ||
  fail "a corrected value, and only that, is said on the terminal"
expect verbose 0 - -- "$bin" --headless --data-dir "$l" --level SampleScene --frames 30 --verbose
grep -qx Started "$tmp/err" || fail "--verbose prints the diagnostics"
head -c 300000 /dev/zero | tr '\0' x >"$l/facility-run.log"
expect log-kept-small 0 0 -- "$bin" --headless --data-dir "$l" --level SampleScene --frames 30
[ "$(stat -c %s "$l/facility-run.log")" -lt 1000 ] && [ -s "$l/facility-run.log.old" ] ||
  fail "a full log is started anew, the older one kept once"
rm "$l/facility-run.log" && ln -s "$tmp/outside.log" "$l/facility-run.log"
expect log-link 0 0 -- "$bin" --headless --data-dir "$l" --level SampleScene --frames 30
[ ! -e "$tmp/outside.log" ] || fail "the log followed a link out of the data folder"

# A data folder that cannot be written or made: one line, and the session
# plays on in memory, as on a read-only disk (as a player without the right;
# root has every right).
mkdir -p "$tmp/locked" && chmod 555 "$tmp/locked" && chmod 755 "$tmp"
as_player=()
[ "$(id -u)" -eq 0 ] && as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if "${as_player[@]}" test -x "$bin"; then
  expect unwritable-data-dir 0 1 -- "${as_player[@]}" "$bin" --headless --data-dir "$tmp/locked" --level SampleScene --frames 5
  expect unmakeable-data-dir 0 1 -- "${as_player[@]}" "$bin" --headless --data-dir "$tmp/locked/sub" --level SampleScene --frames 5
  grep -q "not saved this session" "$tmp/err" || fail "an unmakeable data folder says the progress is not saved"
fi

echo "not a database" >"$d/prefs.db"
expect corrupt-save 0 - -- "$bin" --headless --data-dir "$d" --level SampleScene --frames 2
grep -q "moved it to" "$tmp/err" || { echo "FAIL corrupt save reported"; fails=$((fails + 1)); }
moved=$(ls "$d" | grep -c 'prefs.db.corrupt-')
[ "$moved" -eq 1 ] && grep -q "not a database" "$d"/prefs.db.corrupt-*/prefs.db || { echo "FAIL corrupt save kept aside"; fails=$((fails + 1)); }

# A recorded run replays to the same end; a damaged or foreign record is
# refused in one line.
r="$tmp/run.replay"
expect record 0 - -- "$bin" --headless --seed 3 --level SampleScene --frames 300 --record "$r"
expect replay 0 - -- "$bin" --headless --replay "$r"
# The version --version prints is the one the record carries.
version=$("$bin" --version) && [[ "$version" =~ ^facility-run\ [0-9]+\.[0-9][^\ ]*$ ]] &&
  grep -qxF "game ${version#facility-run }" "$r" || { echo "FAIL --version ($version) and the record's version"; fails=$((fails + 1)); }
grep -q "ended as recorded" "$tmp/out" || { echo "FAIL replay judged"; fails=$((fails + 1)); }
sed 's/^seed 3$/seed 4/' "$r" >"$tmp/edited.replay"
expect replay-damaged 1 1 -- "$bin" --headless --replay "$tmp/edited.replay"
grep -q "damaged" "$tmp/err" || { echo "FAIL damaged replay named"; fails=$((fails + 1)); }
sed '1s/.*/facility-run replay 99/' "$r" >"$tmp/future.replay"
expect replay-other-format 1 1 -- "$bin" --headless --replay "$tmp/future.replay"
expect replay-missing 1 1 -- "$bin" --headless --replay "$tmp/nowhere.replay"
expect replay-with-seed 2 1 -- "$bin" --headless --seed 1 --replay "$r"
sed 's/^level SampleScene$/level Nowhere/' "$r" >"$tmp/nolevel.replay" && recheck "$tmp/nolevel.replay"
expect replay-unknown-level 1 1 -- "$bin" --headless --replay "$tmp/nolevel.replay"
grep -q "Nowhere" "$tmp/err" || fail "replay-unknown-level names the level"
# A count of frames past what a record holds is refused at once, and a pipe
# is refused rather than waited on.
sed 's/^frames 300$/frames 100000000000/' "$r" >"$tmp/long.replay" && recheck "$tmp/long.replay"
expect replay-endless 1 1 -- timeout 20 "$bin" --headless --replay "$tmp/long.replay"
mkfifo "$tmp/pipe.replay"
expect replay-pipe 1 1 -- timeout 20 "$bin" --headless --replay "$tmp/pipe.replay"
expect replay-folder 1 1 -- "$bin" --headless --replay "$tmp"
# A mismatch says what differs.
sed 's/^\(log [0-9]*\) .*/\1 0123456789abcdef/' "$r" >"$tmp/log.replay" && recheck "$tmp/log.replay"
expect replay-other-log 1 1 -- "$bin" --headless --replay "$tmp/log.replay"
grep -q "as many lines as recorded, 2, but not the same text" "$tmp/err" || fail "replay-other-log says what differs: $(cat "$tmp/err")"
# --frames stops a replay early or plays on past its end (judged at its
# end), and --screenshot draws that frame: the frame a plain run draws.
expect plain-frame-150 0 - -- "$bin" --headless --seed 3 --level SampleScene --frames 150 --screenshot "$tmp/plain150.png"
expect replay-frame-150 0 - -- "$bin" --headless --replay "$r" --frames 150 --screenshot "$tmp/replay150.png"
grep -q "stopped at frame 150 of 300" "$tmp/out" || fail "replay-frame-150 says where it stopped"
cmp -s "$tmp/plain150.png" "$tmp/replay150.png" || fail "a replay draws the frame --frames names"
expect replay-past-end 0 - -- "$bin" --headless --replay "$r" --frames 400 --screenshot "$tmp/replay400.png"
grep -q "300 frames, ended as recorded" "$tmp/out" || fail "replay-past-end judged at its recorded end"
if [ -n "${DISPLAY:-}" ]; then
  # In the window a replay stays open, showing what followed, until closed.
  env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$bin" --replay "$r" >"$tmp/wout" 2>"$tmp/werr" &
  wpid=$!
  for _ in $(seq 600); do
    grep -q "ended as recorded" "$tmp/wout" && break
    sleep 0.1
  done
  grep -q "ended as recorded" "$tmp/wout" || fail "window replay judged at its end"
  sleep 1
  kill -0 "$wpid" 2>/dev/null || fail "window replay stays open after its end"
  kill "$wpid" 2>/dev/null
  wait "$wpid" 2>/dev/null
fi

# The game level's scenes by name: listed, and one shown at once.
expect list-scenes 0 0 -- "$bin" --list-scenes
grep -q "^BreakScene	pool 1 #13$" "$tmp/out" || { echo "FAIL break scene listed"; fails=$((fails + 1)); }
expect scene-shot 0 - -- "$bin" --seed 1 --scene BreakScene --frames 5 --screenshot "$tmp/break.png"
[ -s "$tmp/break.png" ] || { echo "FAIL scene screenshot written"; fails=$((fails + 1)); }
expect no-such-scene 2 1 -- "$bin" --headless --scene Nowhere

[ "$fails" -eq 0 ] && echo "all passed" || exit 1
