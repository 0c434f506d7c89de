#!/usr/bin/env bash
# The program's command line: what a user can get wrong ends in one clear
# line and a non-zero exit; a screenshot is written headless; a save that
# cannot be read is moved aside.
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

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
expect bad-seed 2 1 -- "$bin" --seed twelve
expect missing-value 2 1 -- "$bin" --level
expect bad-ads-mode 2 1 -- "$bin" --headless --ads sometimes
expect ads-never 0 - -- "$bin" --headless --ads never --frames 5
expect no-such-level 2 1 -- "$bin" --headless --data-dir "$d" --level Nowhere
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

echo "not a database" >"$d/prefs.db"
expect corrupt-save 0 - -- "$bin" --headless --data-dir "$d" --level SampleScene --frames 2
grep -q "moved it to" "$tmp/err" || { echo "FAIL corrupt save reported"; fails=$((fails + 1)); }
moved=$(ls "$d" | grep -c 'prefs.db.corrupt-')
[ "$moved" -eq 1 ] && grep -q "not a database" "$d"/prefs.db.corrupt-* || { echo "FAIL corrupt save kept aside"; fails=$((fails + 1)); }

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

# The game level's scenes by name: listed, and one shown at once.
expect list-scenes 0 0 -- "$bin" --list-scenes
grep -q "^BreakScene	pool 1 #13$" "$tmp/out" || { echo "FAIL break scene listed"; fails=$((fails + 1)); }
expect scene-shot 0 - -- "$bin" --seed 1 --scene BreakScene --frames 5 --screenshot "$tmp/break.png"
[ -s "$tmp/break.png" ] || { echo "FAIL scene screenshot written"; fails=$((fails + 1)); }
expect no-such-scene 2 1 -- "$bin" --headless --scene Nowhere

[ "$fails" -eq 0 ] && echo "all passed" || exit 1
