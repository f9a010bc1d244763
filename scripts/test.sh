#!/usr/bin/env bash
# The test command: installs the Debian packages, builds, and runs every test.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

echo "== test: installing Debian packages"
"$root/scripts/install-deps.sh"
echo "== test: building"
build_targets
echo "== test: running the tests"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j2 --timeout 600
# Our operators' locales write a decimal comma: the station's core and its
# programs end to end, once more under es_AR.
echo "== test: the station core and end-to-end tests again under es_AR.UTF-8"
LC_ALL=es_AR.UTF-8 ctest --test-dir "$build" -L comma-locale --output-on-failure -j2 --timeout 600
for extra in "$root"/scripts/test.d/*.sh; do
  [ -e "$extra" ] || continue
  echo "== test: $(basename "$extra")"
  bash "$extra"
done
echo "== test: all passed"
