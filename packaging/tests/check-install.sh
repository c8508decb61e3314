#!/usr/bin/env bash
# Installs the build into a temporary folder and checks what a desktop, a
# software centre and a user see there.
#   check-install.sh <build folder> <temporary folder> <app id> <version> "<icon sizes>"
set -euo pipefail
build="$1" dest="$2" id="$3" version="$4" sizes="${5//;/ }"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$dest"
cmake --install "$build" --prefix "$dest" >/dev/null

for f in bin/mykuvero bin/mykuvero-demo-service; do
  [ -x "$dest/$f" ] || fail "$f is not installed"
done
desktop="$dest/share/applications/$id.desktop"
metainfo="$dest/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release entry for $version"
grep -q "^Icon=$id$" "$desktop" || fail "the desktop entry's icon is not $id"

# Each screenshot the metainfo names is one of the tree's own pictures.
shots="$(dirname "$0")/../../docs/screenshots"
for shot in $(grep -o '<image>[^<]*</image>' "$metainfo" | sed -e 's|</image>||' -e 's|.*/||'); do
  [ -s "$shots/$shot" ] || fail "the metainfo names $shot, which docs/screenshots does not have"
done

# The icon: scalable, and each PNG at the size its folder names.
icons="$dest/share/icons/hicolor"
[ -s "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in $sizes; do
  png="$icons/${size}x${size}/apps/$id.png"
  if [ ! -s "$png" ]; then fail "no ${size}px icon"; continue; fi
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done

# --version and --help answer without a window and start nothing of Qt: with
# no display and the X11 platform forced, anything that made a GUI application
# would abort, and the web engine's start-up hook would warn on stderr.
err="$dest/stderr"
for program in mykuvero mykuvero-demo-service; do
  for option in --version --help; do
    if ! out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$dest/bin/$program" "$option" 2>"$err"); then
      fail "$program $option failed: $out $(cat "$err")"
      continue
    fi
    [ -s "$err" ] && fail "$program $option wrote on stderr: $(cat "$err")"
    case "$option" in
      --version) [[ "$out" == *"$version"* ]] || fail "$program --version says: $out" ;;
      --help) [[ "$out" == *"--version"* && "$out" == *"Usage:"* ]] || fail "$program --help says: $out" ;;
    esac
  done
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "install checks passed"
