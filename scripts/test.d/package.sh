#!/usr/bin/env bash
# Makes the Debian package, installs it with apt-get, runs the installed
# station once against the installed local weather site, then purges the
# package and checks that /usr holds exactly what it held before.
# Needs root (or sudo): it changes the system.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
source "$root/scripts/lib/demo_setup.sh"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "package test: needs root or sudo to install the package" >&2; exit 1; }
  SUDO="sudo"
fi
# Another apt-get on this machine may hold the lock for a while.
apt=($SUDO env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600)
fail() { echo "package test: $*" >&2; exit 1; }

if dpkg-query -W -f='${Status}' cirrolink 2>/dev/null | grep -q "ok installed"; then
  fail "the cirrolink package is already installed here; remove it first (apt-get purge cirrolink)"
fi

package=$("$root/scripts/package.sh" | tail -n 1 | sed 's/^package: //')
[ -f "$package" ] || fail "scripts/package.sh made no package"

work=$(mktemp -d)
SITE_PID='' installed=''
cleanup() {
  [ -n "$SITE_PID" ] && { kill "$SITE_PID" 2>/dev/null || true; wait "$SITE_PID" 2>/dev/null || true; }
  [ -n "$installed" ] && "${apt[@]}" purge cirrolink >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

list_usr() { find /usr -xdev -printf '%y %p\n' | LC_ALL=C sort; }
list_usr >"$work/usr.before"

echo "package test: installing $(basename "$package")"
installed=1
"${apt[@]}" install "$(realpath "$package")" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install failed"; }

version=$(cirrolink --version)
[ "$version" = "cirrolink $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
  fail "cirrolink --version printed \"$version\""
for program in cirrolink-page cirrolink-wxsite cirrolink-uiss headingtape-host; do
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" --version >/dev/null ||
    fail "installed $program --version failed"
  man -l "/usr/share/man/man1/$program.1" >/dev/null 2>&1 || [ -s "/usr/share/man/man1/$program.1" ] ||
    fail "no manual page for $program"
done

# What Debian asks of every package, the station's manual in English and
# Spanish, and the window's Spanish texts.
for file in /usr/share/doc/cirrolink/copyright /usr/share/doc/cirrolink/changelog.Debian.gz \
            /usr/share/man/man1/cirrolink.1 /usr/share/man/es/man1/cirrolink.1 \
            /usr/share/cirrolink/translations/cirrolink_es.qm; do
  [ -s "$file" ] || fail "the package does not install $file"
done

# Every live source is https: without the certificate authorities no
# cycle could check a server.
dpkg-query -W -f='${Depends}' cirrolink | grep -qw 'ca-certificates' ||
  fail "the package does not depend on ca-certificates: $(dpkg-query -W -f='${Depends}' cirrolink)"

# Qt's own Spanish, for the standard dialogs of a Spanish window.
dpkg-query -W -f='${Recommends}' cirrolink | grep -qw 'qt6-translations-l10n' ||
  fail "the package does not recommend qt6-translations-l10n: $(dpkg-query -W -f='${Recommends}' cirrolink)"

# The systemd user unit, checked as a user's manager reads it. The check
# needs no running systemd, only a runtime folder; it prints what it does
# not like and still exits 0, so any word from it fails the test.
unit=/usr/lib/systemd/user/cirrolink.service
[ -f "$unit" ] || fail "the package installs no systemd user unit at $unit"
grep -qx 'ExecStart=/usr/bin/cirrolink --service' "$unit" || fail "$unit does not start cirrolink --service"
mkdir -m 700 "$work/runtime"
verify=$(XDG_RUNTIME_DIR="$work/runtime" systemd-analyze --user verify --man=no "$unit" 2>&1) ||
  fail "systemd-analyze verify refused $unit: $verify"
[ -z "$verify" ] || fail "systemd-analyze verify found fault with $unit: $verify"

# The installed station, once, for a bundled city, against the installed
# site: the per-user data folder takes the installed catalogue on the first
# run, and --weather-host points its real addresses at the port the site took.
start_site "$work/wxsite.log" 0 cirrolink-wxsite >/dev/null || fail "the installed weather site did not start: $(cat "$work/wxsite.log")"
data="$work/home/.local/share/cirrolink"
write_settings "$data" 10 0
status=0
frame=$(once_in_fresh_home "$work" cirrolink --timeout-ms 10000) || status=$?
[ "$status" -eq 0 ] || fail "installed cirrolink --once ended with $status: $frame $(cat "$work/once.err")"
cmp -s /usr/share/cirrolink/wx_web.txt "$data/wx_web.txt" ||
  fail "the first run did not take the installed catalogue into $data"
# A positionless weather report: time stamp, then the wind first.
[[ "$frame" =~ ^_[0-9]{8}c[0-9.]{3}s[0-9.]{3} ]] || fail "cirrolink --once printed no weather frame: $frame"
echo "package test: the installed station sent $frame"

# The History window, with its charts, from the installed program.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="$work/home" \
  CIRROLINK_REGISTRY="$work/registry.sqlite3" \
  cirrolink --screenshot "$work/history.png" --show history --screenshot-after 100 >/dev/null 2>"$work/history.err" ||
  fail "the installed station could not show its History window: $(cat "$work/history.err")"
[ "$(head -c 8 "$work/history.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "the installed station's History window gave no picture"

kill "$SITE_PID" 2>/dev/null || true
wait "$SITE_PID" 2>/dev/null || true
SITE_PID=''
"${apt[@]}" purge cirrolink >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge failed"; }
installed=''
list_usr >"$work/usr.after"
if ! diff -u "$work/usr.before" "$work/usr.after" >"$work/usr.diff"; then
  head -n 40 "$work/usr.diff"
  fail "/usr differs after the package was purged"
fi
echo "package test: installed, ran and purged cleanly"
