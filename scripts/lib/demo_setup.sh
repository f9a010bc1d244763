# Shared by the demo and the screenshot commands: the local weather site,
# a data folder that beacons for a bundled city, and the UISS stand-in on a
# registry file of its own. Source it after common.sh.

# What the demo and the screenshot run, and all they build.
DEMO_TARGETS=(cirrolink cirrolink-wxsite cirrolink-uiss)

# The bundled city the demo beacons for, and where it lies.
DEMO_CITY=Rosario
DEMO_COUNTRY=Argentina
DEMO_POSITION='=3257.00S/06039.00W_'
DEMO_CALL=N0CALL-13
DEMO_PATH=WIDE2-1

# start_site LOG PORT [PROGRAM]: starts the local weather site (the build's,
# or PROGRAM, an installed one), falling back to any free port when PORT is
# taken. Sets SITE_PID and SITE_BASE.
start_site() {
  local log=$1 port=$2 program=${3:-$build/cirrolink-wxsite} attempt
  for attempt in "$port" 0; do
    "$program" --port "$attempt" >"$log" 2>&1 &
    SITE_PID=$!
    for _ in $(seq 50); do
      SITE_BASE=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$log" || true)
      [ -n "$SITE_BASE" ] && return 0
      kill -0 "$SITE_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$SITE_PID" 2>/dev/null || true
    wait "$SITE_PID" 2>/dev/null || true
    echo "   (port $attempt: $(tail -n 1 "$log"))"
  done
  echo "the local weather site did not start (see $log)" >&2
  return 1
}

# write_settings FOLDER EVERY ENABLED: Cirro.ini for the demo city, every
# EVERY minutes, beaconing ENABLED (1 or 0), with Windows line ends as the
# station writes it.
write_settings() {
  local folder=$1 every=$2 enabled=$3
  mkdir -p "$folder"
  printf '%s\r\n' "Cirrolink Station 1.0" "" "Path=" "Every=$every" "City=$DEMO_CITY" \
    "Country=$DEMO_COUNTRY" "Enabled= $enabled" "UPath=$DEMO_PATH" >"$folder/Cirro.ini"
}

# once_in_fresh_home WORK PROGRAM... : the station PROGRAM (and its
# options) runs one cycle as an installed one does on a new user's first
# run, with no display, HOME in WORK/home and its registry in WORK, against
# the site start_site started. Prints the frame; its error stream goes to
# WORK/once.err; its exit status is the program's.
once_in_fresh_home() {
  local work=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME QT_QPA_PLATFORM= HOME="$work/home" \
    CIRROLINK_REGISTRY="$work/registry.sqlite3" \
    "$@" --once --weather-host "$SITE_BASE" 2>"$work/once.err"
}

# prepare_data FOLDER EVERY: the bundled catalogue as it ships (its real
# METAR and Open-Meteo addresses; the station is pointed at the local site
# with --weather-host), and settings that beacon for the demo city every
# EVERY minutes.
prepare_data() {
  local folder=$1 every=$2
  mkdir -p "$folder"
  cp "$root/data/wx_web.txt" "$folder/wx_web.txt"
  write_settings "$folder" "$every" 1
}

# start_standin FOLDER: the UISS stand-in with its registry file, UISS.ini
# folder and monitor log in FOLDER. Sets STANDIN_PID.
start_standin() {
  local folder=$1
  mkdir -p "$folder"
  : >"$folder/monitor.log"
  CIRROLINK_REGISTRY=$folder/registry.sqlite3 "$build/tools/uiss/cirrolink-uiss" \
    --call "$DEMO_CALL" --position "$DEMO_POSITION" --folder "$folder/uiss" \
    --log "$folder/monitor.log" 2>"$folder/uiss.err" &
  STANDIN_PID=$!
  for _ in $(seq 100); do
    grep -q ready "$folder/uiss.err" 2>/dev/null && return 0
    kill -0 "$STANDIN_PID" 2>/dev/null || break
    sleep 0.1
  done
  cat "$folder/uiss.err" >&2
  echo "the UISS stand-in did not start" >&2
  return 1
}

# stop_all PID...: ends the programs the command started, each by its id.
stop_all() {
  local pid
  for pid in "$@"; do
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null || true
  done
  for pid in "$@"; do
    [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
  done
}
