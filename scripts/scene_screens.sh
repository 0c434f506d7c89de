#!/usr/bin/env bash
# Draws every scene template the game level wires (its pools, start and
# navigator scenes, the story line and its endings), in English and in
# Chinese, with the program's screenshot mode: FOLDER/NAME-en.png and
# FOLDER/NAME-zh.png (default folder docs/screens/scenes). Scenes added to the
# level later are drawn without touching this script. Needs the sqlite3 tool
# to store the language choice.
#   scripts/scene_screens.sh [FOLDER] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screens/scenes}"
frames="${2:-90}"  # a second and a half: the scene's own opening has played
cmake --preset release >/dev/null
cmake --build --preset release --target facility-run >/dev/null
bin=build/release/app/facility-run
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A fresh save per language, with the language chosen as the settings store it.
store() {  # store NAME LANGUAGE-ID
  "$bin" --data-dir "$tmp/$1" --level SampleScene --headless --frames 1 2>/dev/null
  sqlite3 "$tmp/$1/prefs.db" "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('LanguageID', 0, $2);"
}
store en 0
store zh 3

count=0
while IFS=$'\t' read -r name where; do
  file=$(printf '%s' "$name" | tr -c 'A-Za-z0-9_-' '-')
  for lang in en zh; do
    # Each picture starts from the untouched save: one scene's play never
    # leaks into the next picture.
    rm -rf "$tmp/shot" && cp -r "$tmp/$lang" "$tmp/shot"
    if ! "$bin" --data-dir "$tmp/shot" --seed 7 --scene "$name" --frames "$frames" \
      --screenshot "$out/$file-$lang.png" 2>"$tmp/err"; then
      echo "cannot draw $name ($where) in $lang:" >&2
      cat "$tmp/err" >&2
      exit 1
    fi
  done
  echo "$out/$file-{en,zh}.png  ($where)"
  count=$((count + 1))
done < <("$bin" --list-scenes 2>/dev/null)
echo "$count scenes drawn into $out"
