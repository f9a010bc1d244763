#!/usr/bin/env bash
# Installs what the arm64 cross build and its trial under qemu need, beside
# this machine's own packages: Debian's arm64 architecture (multiarch), the
# cross compiler, qemu, this machine's Qt tools (moc, uic, rcc, lrelease and
# the CMake files that find them) and the :arm64 development packages.
# apt is asked first what it would do; if it would remove any package, this
# script stops and installs nothing. Safe to run again.
set -euo pipefail

# Run on this machine during the build.
host_packages=(
  cmake ninja-build pkg-config dpkg-dev file appstream
  crossbuild-essential-arm64 qemu-user-static
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  nlohmann-json3-dev
)
# Compiled and linked against: the libraries the package's programs use.
arm64_packages=(
  qt6-base-dev:arm64 qt6-charts-dev:arm64 qt6-tools-dev:arm64
  libqt6opengl6-dev:arm64 libxkbcommon-dev:arm64 libgl-dev:arm64
  libsqlite3-dev:arm64 zlib1g-dev:arm64 libbrotli-dev:arm64 libcurl4-openssl-dev:arm64
)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
# Another apt-get on this machine may hold the lock for a while.
apt=($SUDO env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600)

added=''
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "install-deps-arm64: adding the arm64 architecture to dpkg"
  $SUDO dpkg --add-architecture arm64
  added=1
fi

missing=()
for p in "${host_packages[@]}" "${arm64_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ] && [ -z "$added" ]; then
  echo "install-deps-arm64: all Debian packages already present"
  exit 0
fi

"${apt[@]}" update
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# The :arm64 packages must sit beside the amd64 ones, never replace them.
plan=$("${apt[@]}" -s install --no-install-recommends "${missing[@]}")
if grep -q '^Remv ' <<<"$plan"; then
  grep '^Remv ' <<<"$plan" >&2
  echo "install-deps-arm64: apt would remove the packages above; nothing installed" >&2
  exit 1
fi

echo "install-deps-arm64: installing ${missing[*]}"
"${apt[@]}" -y install --no-install-recommends "${missing[@]}"
