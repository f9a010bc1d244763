#!/usr/bin/env bash
# Takes a picture of the History window under Xvfb for the README
# (default docs/history.png). The history shown is made up: the tests'
# fixture of two days at one cycle a minute, written into a scratch data
# folder by cirrolink-history-fixture, then shown with
# `cirrolink --screenshot FILE --show history`. The time axis is in the
# time zone of the fixture's city unless TZ says otherwise.
#
#   scripts/history-screenshot.sh [FILE]
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
out=$(realpath -m "${1:-$root/docs/history.png}")

echo "== history screenshot: installing Debian packages"
"$root/scripts/install-deps.sh"
echo "== history screenshot: building"
build_targets cirrolink cirrolink-history-fixture

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$(dirname "$out")"
"$build/tests/station/cirrolink-history-fixture" "$work/data/history.sqlite" 2880 1 >/dev/null

echo "== history screenshot: the History window under Xvfb"
env -u QT_QPA_PLATFORM TZ="${TZ:-America/Argentina/Cordoba}" CIRROLINK_REGISTRY="$work/registry.sqlite3" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  "$build/cirrolink" --data-dir "$work/data" --screenshot "$out" --show history --screenshot-after 800
