# The preamble every command shares: where the sources and the build folder
# lie, and how the build folder is configured and built. Source it.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${CIRROLINK_BUILD_DIR:-$root/build}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

# configure_build [CMAKE ARGUMENTS...]: configures $build the first time;
# later runs keep its cache.
configure_build() {
  [ -f "$build/CMakeCache.txt" ] && return 0
  echo "build: configuring in $build"
  cmake -S "$root" -B "$build" "${generator[@]}" "$@"
}

# build_targets [TARGET...]: configures if needed and builds only the
# targets named, or everything when none is. Two jobs: the machine has two
# cores.
build_targets() {
  configure_build
  if [ $# -eq 0 ]; then
    echo "build: compiling everything (-j2)"
    cmake --build "$build" -j2
  else
    echo "build: compiling $* (-j2)"
    cmake --build "$build" -j2 --target "$@"
  fi
}
