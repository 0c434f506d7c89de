#!/usr/bin/env bash
# The Debian package on this machine as a player gets it: builds it
# (scripts/package.sh), installs it with apt-get, plays the installed game
# from PATH headless, checks that its menu entry, icon, metainfo and manual
# page are where the desktop and man look, that a damaged or missing font
# file is named in one line with exit 1, then removes the package and checks
# that nothing of it is left but the player's own save.
# Installs and removes the package system-wide: run it as root or with sudo.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/package.sh >"${TMPDIR:-/tmp}/facility-run-package.log" 2>&1 || {
  cat "${TMPDIR:-/tmp}/facility-run-package.log"; echo "FAIL the package could not be built"; exit 1; }
cat "${TMPDIR:-/tmp}/facility-run-package.log"
deb=$(tail -1 "${TMPDIR:-/tmp}/facility-run-package.log")
case "$deb" in *.deb) ;; *) echo "FAIL no package built"; exit 1 ;; esac
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
apt=($sudo apt-get -o DPkg::Lock::Timeout=900 -y -qq)
# The checks' own tools: man, and netpbm to count a picture's colours.
for p in man-db netpbm; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    "${apt[@]}" install --no-install-recommends "$p" >/dev/null
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
ok() { echo "ok   $*"; }
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
# check NAME command...: passes when the command does.
check() {
  local name="$1"
  shift
  if "$@" >"$tmp/out" 2>"$tmp/err"; then ok "$name"; else fail "$name:"; cat "$tmp/out" "$tmp/err"; fi
}

"${apt[@]}" install "./$deb" >"$tmp/apt" 2>&1 || { cat "$tmp/apt"; echo "FAIL apt-get install ./$deb"; exit 1; }
ok "apt-get install ./$deb"
mapfile -t owned < <(dpkg-query -L facility-run | grep -v '^/\.$')

# A player's session: a home of its own and the PATH a Debian login gives.
player() {
  env -i HOME="$tmp/home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    LANG=C.UTF-8 ${FONTCONFIG_FILE:+FONTCONFIG_FILE="$FONTCONFIG_FILE"} "$@"
}
mkdir -p "$tmp/home"
[ "$(player sh -c 'command -v facility-run')" = /usr/games/facility-run ] && ok "facility-run on PATH in /usr/games" ||
  fail "facility-run is not /usr/games/facility-run on a player's PATH"
want=$(build/package/release/app/facility-run --version)
[ "$(player facility-run --version)" = "$want" ] && ok "--version: $want" || fail "--version of the installed game"
check "--headless --bot 2" player facility-run --headless --bot 2
grep -q "^  all  *2 " "$tmp/out" || fail "the bot's summary table"
check "--screenshot of the menu" player facility-run --screenshot "$tmp/menu.png" --frames 30
colours=$(pngtopnm "$tmp/menu.png" 2>/dev/null | ppmhist -noheader 2>/dev/null | wc -l)
[ "$colours" -gt 50 ] && ok "the menu shot is a picture ($colours colours)" || fail "the menu shot is blank ($colours colours)"
# The player's save, in the default data folder.
check "a save in the player's data folder" player facility-run --headless --data-dir "$tmp/home/.local/share/facility-run" --frames 5
[ -f "$tmp/home/.local/share/facility-run/prefs.db" ] || fail "no save written"

# Where the desktop looks: the entry under applications/ of XDG_DATA_DIRS,
# its command on PATH, its icon in the hicolor theme, the metainfo, man.
entry=/usr/share/applications/facility-run.desktop
check "desktop-file-validate $entry" desktop-file-validate "$entry"
grep -qx 'Exec=facility-run' "$entry" && grep -qx 'Icon=facility-run' "$entry" && grep -q '^Categories=Game;' "$entry" &&
  ok "the entry starts facility-run with its icon, in Game" || fail "the entry's Exec, Icon or Categories"
for size in 16 22 24 32 48 64 128 256; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/facility-run.png
  file "$png" | grep -q "PNG image data, $size x $size," || fail "icon $png"
done
[ -s /usr/share/icons/hicolor/scalable/apps/facility-run.svg ] && ok "icon: scalable and 8 PNG sizes" || fail "scalable icon"
check "appstreamcli validate (installed)" appstreamcli validate --no-net /usr/share/metainfo/*facility*.metainfo.xml
[ "$(player man -w facility-run)" = /usr/share/man/man6/facility-run.6.gz ] && ok "man -w facility-run" ||
  fail "man does not find facility-run"
player env MANWIDTH=80 man facility-run 2>"$tmp/manerr" | grep -q "FILES" && [ ! -s "$tmp/manerr" ] &&
  ok "man facility-run renders" || { fail "man facility-run"; cat "$tmp/manerr"; }

# The game's data is in the program; what it opens besides is the font. A
# damaged font file and a missing one, in a font folder of its own, end in
# one error line naming the file (or the font and its package) and exit 1.
font=$(dpkg-query -L fonts-wqy-microhei | grep -E '\.tt[cf]$' | head -1)
mkdir -p "$tmp/fonts"
cp "$font" "$tmp/fonts/"
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
  "$tmp/fonts" "$tmp/fccache" >"$tmp/fonts.conf"
copy="$tmp/fonts/$(basename "$font")"
export FONTCONFIG_FILE="$tmp/fonts.conf"
check "a good font copy" player facility-run --screenshot "$tmp/good.png"
dd if=/dev/urandom of="$copy" bs=4096 count=1 conv=notrunc status=none
for case in damaged missing; do
  [ "$case" = missing ] && rm "$copy"
  player facility-run --screenshot "$tmp/x.png" >/dev/null 2>"$tmp/err"
  code=$?
  named=$(basename "$font")
  [ "$case" = missing ] && named=fonts-wqy-microhei
  said=$(grep '^facility-run: ' "$tmp/err")
  if [ "$code" -eq 1 ] && [ "$(grep -c . <<<"$said")" -eq 1 ] && grep -q "$named" <<<"$said"; then
    ok "$case font: $said"
  else
    fail "$case font: exit $code:"; cat "$tmp/err"
  fi
done
unset FONTCONFIG_FILE

"${apt[@]}" purge facility-run >"$tmp/apt" 2>&1 || { cat "$tmp/apt"; fail "apt-get purge facility-run"; }
left=()
for f in "${owned[@]}"; do
  # The folders it shares with other packages stay, as they should.
  [ -d "$f" ] && dpkg-query -S "$f" >/dev/null 2>&1 && continue
  [ -e "$f" ] && left+=("$f")
done
[ ${#left[@]} -eq 0 ] && ok "purged: none of its ${#owned[@]} paths is left" || fail "left after purge: ${left[*]}"
dpkg-query -W facility-run >/dev/null 2>&1 && fail "dpkg still knows facility-run"
[ -e /usr/share/games/facility-run ] && fail "/usr/share/games/facility-run is left"
# In the player's home: the save folder, and fontconfig's own cache.
others=$(cd "$tmp/home" && find . -mindepth 1 -not -path './.local' -not -path './.local/share' \
  -not -path './.local/share/facility-run' -not -path './.local/share/facility-run/*' \
  -not -path './.cache' -not -path './.cache/fontconfig' -not -path './.cache/fontconfig/*')
[ -f "$tmp/home/.local/share/facility-run/prefs.db" ] && [ -z "$others" ] &&
  ok "the player's save is kept, and nothing else" || fail "the player's home after purge: save kept? others: $others"

[ "$fails" -eq 0 ] && echo "all passed" || exit 1
