#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-charts-dev
  qt6-l10n-tools qt6-translations-l10n
  libqt6opengl6-dev libxkbcommon-dev libgl-dev
  libsqlite3-dev zlib1g-dev libbrotli-dev libcurl4-openssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcsv-dev
  clang libclang-rt-14-dev
  direwolf
  wine64 g++-mingw-w64-x86-64-posix
  xvfb xauth fonts-dejavu-core
  dpkg-dev file appstream systemd
  locales openssl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all Debian packages already present"
else
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests run a second time under our operators' locales, whose decimal
# mark is a comma.
generate=0
for l in es_AR.UTF-8 es_ES.UTF-8; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" && continue
  grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  generate=1
done
if [ $generate -eq 1 ]; then
  echo "install-deps: generating the locales es_AR.UTF-8 and es_ES.UTF-8"
  $SUDO locale-gen >/dev/null
fi
