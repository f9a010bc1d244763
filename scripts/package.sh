#!/usr/bin/env bash
# Makes the Debian package build/cirrolink_VERSION_ARCH.deb with CPack:
# builds only what the package holds (not the tests) and prints the
# package's path last.
#   scripts/package.sh               for this machine, in build/
#   scripts/package.sh --arch arm64  cross-built for 64-bit ARM (a Raspberry
#                                    Pi), in build-arm64/
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

arch=''
case "${1:-}" in
  '') ;;
  --arch) arch=${2:-} ;;
  --arch=*) arch=${1#--arch=} ;;
  *) echo "usage: $0 [--arch arm64]" >&2; exit 2 ;;
esac
[ -z "$arch" ] || [ "$arch" = arm64 ] || [ "$arch" = "$(dpkg --print-architecture)" ] ||
  { echo "package: cannot build for \"$arch\"; arm64 is the one other architecture" >&2; exit 2; }

# The package installs under /usr, with Debian's multiarch library folder,
# where Qt looks for Designer plugins.
if [ "$arch" = arm64 ] && [ "$(dpkg --print-architecture)" != arm64 ]; then
  # A cross build with Debian's arm64 libraries, in a build folder of its
  # own; it runs the programs it writes manual pages from under qemu.
  "$root/scripts/install-deps-arm64.sh"
  build=${CIRROLINK_ARM64_BUILD_DIR:-$root/build-arm64}
  configure_build -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_INSTALL_PREFIX=/usr -DCIRROLINK_BUILD_TESTS=OFF -DCIRROLINK_BUILD_BENCH=OFF
else
  configure_build -DCMAKE_INSTALL_PREFIX=/usr
  if ! grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$build/CMakeCache.txt"; then
    cmake -S "$root" -B "$build" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
  fi
fi
build_targets cirrolink_package_contents

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root"/station/*.metainfo.xml
fi
echo "package: running cpack"
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log"; exit 1; }
package=$(ls -t "$build"/cirrolink_*.deb | head -n 1)
echo "package: $package"
