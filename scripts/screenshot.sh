#!/usr/bin/env bash
# Takes a picture of the station window under Xvfb: the local weather site
# and the UISS stand-in run as in the demo, the window runs one weather
# cycle for the demo city, and its picture is saved as a PNG
# (default docs/window.png).
#
#   scripts/screenshot.sh [FILE]
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$root/scripts/lib/demo_setup.sh"
out=$(realpath -m "${1:-$root/docs/window.png}")

echo "== screenshot: installing Debian packages"
"$root/scripts/install-deps.sh"
echo "== screenshot: building"
build_targets "${DEMO_TARGETS[@]}"

work=$(mktemp -d)
SITE_PID='' STANDIN_PID=''
trap 'stop_all "$STANDIN_PID" "$SITE_PID"; rm -rf "$work"' EXIT

echo "== screenshot: starting the local weather site and the UISS stand-in"
start_site "$work/wxsite.log" 0
start_standin "$work" >/dev/null
prepare_data "$work/data" 10
mkdir -p "$(dirname "$out")"

echo "== screenshot: one cycle for $DEMO_CITY under Xvfb"
# xvfb-run picks a free display; the font is the one the demo uses.
env -u QT_QPA_PLATFORM CIRROLINK_REGISTRY="$work/registry.sqlite3" \
  xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
  "$build/cirrolink" --data-dir "$work/data" --site "$SITE_BASE" --weather-host "$SITE_BASE" \
  --screenshot "$out" --screenshot-after 800
