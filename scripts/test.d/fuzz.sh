#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (libraries instrumented with
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz/ and runs
# each for a short bounded time. Any crash or sanitizer report fails.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
build=${CIRROLINK_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${CIRROLINK_FUZZ_SECONDS:-20}
targets=(fuzz_extraction fuzz_catalogue fuzz_metar fuzz_open_meteo fuzz_numbers fuzz_uiss_ini)

CXX=clang++ configure_build \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIRROLINK_BUILD_QT=OFF -DCIRROLINK_BUILD_TESTS=OFF -DCIRROLINK_BUILD_BENCH=OFF \
  -DCIRROLINK_BUILD_FUZZ=ON \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined"
build_targets "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
  case $target in
    fuzz_extraction) dir=weather seeds=("$root/data/pages") ;;
    fuzz_catalogue) dir=weather seeds=("$root/fuzz/weather/catalogue_seeds") ;;
    fuzz_metar) dir=weather seeds=("$root/fuzz/weather/metar_seeds") ;;
    fuzz_open_meteo) dir=weather seeds=("$root/fuzz/weather/open_meteo_seeds") ;;
    fuzz_numbers) dir=report seeds=("$root/fuzz/report/number_seeds") ;;
    fuzz_uiss_ini) dir=uiss seeds=("$root/fuzz/uiss/ini_seeds") ;;
  esac
  corpus="$build/corpus/$target"
  log="$build/$target.log"
  mkdir -p "$corpus"
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/fuzz/$dir/$target" -max_total_time="$seconds" -max_len=65536 \
       -artifact_prefix="$build/$target-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $target FAILED (log: $log)"
    exit 1
  fi
  grep -E "^Done|runs in" "$log" | tail -n 1 || true
done
