#!/usr/bin/env bash
# Builds the release program and its Debian package into build/package/,
# then checks the package (lintian), its menu entry (desktop-file-validate)
# and its AppStream metainfo (appstreamcli). Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
tools=(dpkg-dev file gzip librsvg2-bin lintian desktop-file-utils appstream)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi

out=build/package
build="$out/release"
# The release preset, in a folder of its own, with Debian's hardening flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset release -B "$build" -DFR_PACKAGE=ON -DFR_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
# CMAKE_BUILD_PARALLEL_LEVEL limits the jobs, as for scripts/test.sh.
cmake --build "$build" --target facility-run fr_dist
rm -f "$out"/facility-run_*.deb
(cd "$build" && cpack -G DEB -B "$PWD/../") >/dev/null
deb=$(ls "$out"/facility-run_*.deb)
rm -rf "$out/_CPack_Packages"

desktop-file-validate dist/facility-run.desktop
appstreamcli validate --no-net dist/*.metainfo.xml
# lintian says when it runs as root; that line is no finding.
status=0
report=$(lintian --fail-on error --display-info "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "lintian found errors in $deb" >&2; exit 1; }
echo "$deb"
