#!/usr/bin/env bash
# Runs the cross-compiled registry tests under Wine in a prefix of their own.
#   run_under_wine.sh TESTS.EXE PREFIX SKIP-REASON
# Exit 77 (skipped, with the reason) when the tests could not be built or
# Wine is not installed; otherwise the tests' own result.
set -uo pipefail
exe=$1 prefix=$2 reason=${3:-}

if [ -z "$exe" ]; then
  echo "SKIPPED: the Windows registry back end was not tested: $reason"
  exit 77
fi
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
if [ ! -x "$wine" ]; then
  echo "SKIPPED: the Windows registry back end was not tested: Wine ($wine, Debian package wine64) is not installed"
  exit 77
fi

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$prefix"
log=$prefix/../windows-tests.log

# Wine's helper processes outlive the program; their noise goes to the log
# and they are stopped afterwards, so that nothing holds the test's output.
"$wine" "$exe" --gtest_color=no >"$log" 2>&1
status=$?
"$wineserver" -k >/dev/null 2>&1 || true
grep -v -E '^(wine: |[0-9a-f]{4}:(err|fixme|warn):)' "$log"

if [ $status -eq 0 ] && ! grep -q '^\[  PASSED  \] [1-9]' "$log"; then
  echo "FAILED: Wine ran the program but no test passed"
  exit 1
fi
exit $status
