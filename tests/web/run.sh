#!/usr/bin/env bash
# Plays the built web page (build/web) in Debian's chromium, headless, and
# compares it with the native program. Installs chromium and the test's npm
# packages when missing. FR_NATIVE names the native facility-run (default:
# the first of the sanitize, release and debug builds).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
[ -f build/web/index.html ] || { echo "web test: no page in build/web: run scripts/web.sh first" >&2; exit 1; }
if [ -z "${FR_NATIVE:-}" ]; then
  for preset in sanitize release debug; do
    if [ -x "build/$preset/app/facility-run" ]; then FR_NATIVE=$root/build/$preset/app/facility-run; break; fi
  done
fi
[ -n "${FR_NATIVE:-}" ] || { echo "web test: no native facility-run built (FR_NATIVE)" >&2; exit 1; }
export FR_NATIVE
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q 'install ok installed'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends chromium
fi
if ! command -v npm >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends npm
fi
cd tests/web
# puppeteer-core brings no browser of its own; the test drives /usr/bin/chromium.
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error
# The native program's sanitizers must not stop at leaks of the test's own
# short runs; its output is compared, not its exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec node --test --test-concurrency=1 page_test.mjs
