#!/usr/bin/env bash
# Configures and builds everything into build/ (two jobs: the machine has two cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CIRROLINK_BUILD_DIR:-$root/build}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "build: configuring in $build"
  cmake -S "$root" -B "$build" "${generator[@]}" "$@"
fi
echo "build: compiling (-j2)"
cmake --build "$build" -j2
