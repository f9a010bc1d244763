#!/usr/bin/env bash
# Builds the tests once more with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and runs them. Any sanitizer report fails.
#
# A subset, to keep the whole CI run well inside its time limit on two
# cores: the widget-free code and everything that reads outside input
# (text, weather, report, net, the registry store, the station's logic and
# its core: the weather cycle, the links, the history; the local site).
# Left out: the window, the heading tape and its designer plugin, the
# end-to-end runs and the tools run as child processes; they add most of
# the build time and their input comes from the code tested here. This subset built and ran in 32 minutes on two
# cores shared with four other builds (load average near 10); on two cores
# of its own it takes a fraction of that, beside the 15-20 minutes of the
# normal build.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${CIRROLINK_ASAN_BUILD_DIR:-$root/build-asan}
tests=(text_tests weather_tests report_tests net_tests uiss_tests station_settings_tests station_core_tests station_headless_tests wxsite_tests)

options=()
command -v ninja >/dev/null && options+=(-G Ninja)
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${options[@]}" \
    -DCMAKE_BUILD_TYPE=Debug -DCIRROLINK_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
    "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined"
fi
cmake --build "$build" -j2 --target "${tests[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for name in "${tests[@]}"; do
  program=$(find "$build/tests" -type f -name "$name" -perm -u+x | head -n 1)
  log="$build/$name.log"
  echo "sanitize: $name"
  if ! "$program" --gtest_brief=1 >"$log" 2>&1; then
    tail -n 60 "$log"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "sanitize: FAILED ${failed[*]} (logs in $build)"
  exit 1
fi
echo "sanitize: all passed"
