#!/usr/bin/env bash
# Makes the Debian package build/cirrolink_VERSION_ARCH.deb with CPack:
# builds only what the package holds (not the tests) and prints the
# package's path last.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

# The package installs under /usr, with Debian's multiarch library folder,
# where Qt looks for Designer plugins.
configure_build -DCMAKE_INSTALL_PREFIX=/usr
if ! grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
fi
build_targets cirrolink_package_contents

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root"/station/*.metainfo.xml
fi
echo "package: running cpack"
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log"; exit 1; }
package=$(ls -t "$build"/cirrolink_*.deb | head -n 1)
echo "package: $package"
