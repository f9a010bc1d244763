#!/usr/bin/env bash
# Cross-builds the arm64 package (scripts/package.sh --arch arm64), checks it
# holds the same files as this machine's package, and runs its station once
# under qemu, with Debian's arm64 libraries, against the local weather site:
# it must print a weather frame. Installs the arm64 tool chain the first
# time (needs root or sudo).
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
source "$root/scripts/lib/demo_setup.sh"

fail() { echo "package-arm64 test: $*" >&2; exit 1; }

package=$("$root/scripts/package.sh" --arch arm64 | tail -n 1 | sed 's/^package: //')
[ -f "$package" ] || fail "scripts/package.sh --arch arm64 made no package"
[[ "$(basename "$package")" =~ ^cirrolink_[0-9.]+_arm64\.deb$ ]] || fail "unexpected package name $package"
[ "$(dpkg-deb -f "$package" Architecture)" = arm64 ] ||
  fail "the package is for $(dpkg-deb -f "$package" Architecture), not arm64"
# The dependencies come from the arm64 libraries the programs link.
depends=$(dpkg-deb -f "$package" Depends)
for needed in ca-certificates libqt6core6 libqt6widgets6 libc6; do
  grep -qw "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

work=$(mktemp -d)
SITE_PID=''
cleanup() {
  [ -n "$SITE_PID" ] && { kill "$SITE_PID" 2>/dev/null || true; wait "$SITE_PID" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT

# The same files as this machine's package, the multiarch folder aside.
native=$("$root/scripts/package.sh" | tail -n 1 | sed 's/^package: //')
[ -f "$native" ] || fail "scripts/package.sh made no package for this machine"
files() { dpkg-deb --fsys-tarfile "$1" | tar -t; }
files "$native" | sed "s|/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/|/aarch64-linux-gnu/|" |
  LC_ALL=C sort >"$work/native.files"
files "$package" | LC_ALL=C sort >"$work/arm64.files"
diff -u "$work/native.files" "$work/arm64.files" >"$work/files.diff" ||
  { cat "$work/files.diff"; fail "the arm64 package's files differ from this machine's package's"; }
grep -q '^\./usr/lib/aarch64-linux-gnu/libHeadingTape\.so\.1$' "$work/arm64.files" ||
  fail "the libraries are not in the arm64 multiarch folder"

dpkg-deb -x "$package" "$work/root"
file -L "$work/root/usr/bin/cirrolink" | grep -q 'ARM aarch64' ||
  fail "usr/bin/cirrolink is not an arm64 program: $(file -L "$work/root/usr/bin/cirrolink")"

# This machine's weather site serves the arm64 station.
build_targets cirrolink-wxsite >/dev/null
start_site "$work/wxsite.log" 0 >/dev/null || fail "the weather site did not start: $(cat "$work/wxsite.log")"

# The unpacked station finds its catalogue beside its bin/ folder, as an
# installed one does; -L / gives qemu Debian's arm64 loader and libraries.
data="$work/home/.local/share/cirrolink"
write_settings "$data" 10 0
status=0
frame=$(once_in_fresh_home "$work" timeout 300 qemu-aarch64-static -L / "$work/root/usr/bin/cirrolink" \
          --timeout-ms 30000) || status=$?
[ "$status" -eq 0 ] || fail "arm64 cirrolink --once ended with $status: $frame $(cat "$work/once.err")"
cmp -s "$work/root/usr/share/cirrolink/wx_web.txt" "$data/wx_web.txt" ||
  fail "the first run did not take the package's catalogue into $data"
# A positionless weather report: time stamp, then the wind first.
[[ "$frame" =~ ^_[0-9]{8}c[0-9.]{3}s[0-9.]{3} ]] || fail "arm64 cirrolink --once printed no weather frame: $frame"
echo "package-arm64 test: the arm64 station under qemu sent $frame"
