#!/usr/bin/env bash
# Builds the Debian package and checks its control data and contents, then
# unpacks it into a temporary root and runs the programs from there.
#   check-package.sh <build folder> <temporary folder> <app id> <version>
set -euo pipefail
build="$1" work="$2" id="$3" version="$4"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work.log" 2>&1 || { cat "$work.log"; exit 1; }
deb="$work/mykuvero_${version}_amd64.deb"
[ -f "$deb" ] || deb="$(ls "$work"/mykuvero_*.deb)"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# Libraries found in the binaries, and what the app loads by name.
for want in "libqt6core6 (>=" "libqt6quick6 (>=" "libqt6network6 (>=" "libc6 (>=" \
            qml6-module-qtquick-controls qml6-module-qtwebview libqt6sql6-sqlite; do
  [[ "$depends" == *"$want"* ]] || fail "Depends lacks $want"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"

contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/mykuvero ./usr/bin/mykuvero-demo-service \
         "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
         "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/icons/hicolor/48x48/apps/$id.png" \
         ./usr/lib/systemd/user/mykuvero-demo-service.service; do
  grep -qF " $f" <<<"$contents" || fail "the package lacks $f"
done
# Nothing of the build or the tests comes along.
grep -E "/usr/local/|_tst_|bench|render-icon" <<<"$contents" && fail "the package holds build files"

root="$work/root"
dpkg -x "$deb" "$root"
out="$(env -u DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/mykuvero" --version)" || fail "mykuvero --version failed"
[ "$out" = "mykuvero $version" ] || fail "mykuvero --version says: $out"
"$root/usr/bin/mykuvero-demo-service" --help | grep -q -- "--data-dir" || fail "mykuvero-demo-service --help"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "package checks passed"
