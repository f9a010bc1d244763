#!/usr/bin/env bash
# The run command: installs the Debian packages, builds only the three
# programs it runs (not the tests), and starts the local weather site, the
# UISS stand-in and the station window, beaconing for a bundled city.
# Everything the demo writes lies in build/demo/. Ctrl-C stops all of it.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$root/scripts/lib/demo_setup.sh"

echo "== demo: installing Debian packages"
"$root/scripts/install-deps.sh"
echo "== demo: building the station, the weather site and the UISS stand-in"
build_targets "${DEMO_TARGETS[@]}"

demo=$build/demo
mkdir -p "$demo"
SITE_PID='' STANDIN_PID='' STATION_PID='' XVFB_PID=''
finish() {
  # A second Ctrl-C (or a signal sent to the whole process group) must not
  # cut the clean-up short and leave the programs running.
  trap - EXIT
  trap '' INT TERM
  echo
  echo "== demo: stopping the station, the UISS stand-in and the weather site"
  stop_all "$STATION_PID" "$STANDIN_PID" "$SITE_PID" "$XVFB_PID"
  echo "== demo: stopped"
}
trap finish EXIT
trap 'exit 130' INT TERM

echo "== demo: starting the local weather site"
start_site "$demo/wxsite.log" "${CIRROLINK_DEMO_PORT:-8737}"
echo "   $SITE_BASE (log: $demo/wxsite.log)"

echo "== demo: starting the UISS stand-in"
start_standin "$demo"
echo "   call sign $DEMO_CALL, registry $demo/registry.sqlite3, UISS.ini in $demo/uiss/"

prepare_data "$demo/data" 1

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  where="on your display ${DISPLAY:-$WAYLAND_DISPLAY}"
else
  # No desktop here (a server, a container): the window still runs, on a
  # virtual screen.
  : >"$demo/xvfb.display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$demo/xvfb.display" >"$demo/xvfb.log" 2>&1 &
  XVFB_PID=$!
  number=''
  for _ in $(seq 100); do
    # The number is written, with a line end, once the screen is ready.
    [ "$(wc -l <"$demo/xvfb.display")" -ge 1 ] && number=$(tr -dc 0-9 <"$demo/xvfb.display") && break
    sleep 0.1
  done
  [ -n "$number" ] || { echo "Xvfb did not start (see $demo/xvfb.log)" >&2; exit 1; }
  export DISPLAY=:$number
  unset QT_QPA_PLATFORM
  where="on a virtual screen: no display was set, so the demo started Xvfb on $DISPLAY (scripts/screenshot.sh saves a picture of the window)"
fi

echo "== demo: starting the station window"
CIRROLINK_REGISTRY=$demo/registry.sqlite3 "$build/cirrolink" --data-dir "$demo/data" \
  --site "$SITE_BASE" --weather-host "$SITE_BASE" 2>"$demo/cirrolink.err" &
STATION_PID=$!

cat <<INFO

   The window is $where.
   It beacons for $DEMO_CITY ($DEMO_COUNTRY): the first frame 30 s after the start,
   then every minute, through the unproto path $DEMO_PATH.
   Its weather is the bundled catalogue's own address for the city (the
   METAR reports of its airport), with the host replaced by the local site's.
   Its settings and the catalogue are in $demo/data/.
   The UISS stand-in logs every frame it sends to $demo/monitor.log,
   and prints it here as a monitor line (CALL>APCL04,VIA:frame).

   Ctrl-C stops everything.

INFO

# Until the window is closed, or Ctrl-C.
wait "$STATION_PID" || true
STATION_PID=''
