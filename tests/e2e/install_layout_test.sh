#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the
# programs, the bundled catalogue, the desktop entry and its icon. Then runs
# the installed station once for a user with no files yet: it must keep its
# files in that user's data folder, seeded with the installed catalogue.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"

fail() { echo "install_layout: $*" >&2; exit 1; }
for program in cirrolink cirrolink-page cirrolink-wxsite cirrolink-uiss headingtape-host; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
  # Each starts from its installed place (libraries found, no display).
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/$program" --version >/dev/null ||
    fail "installed $program --version failed"
done
cmp -s "$prefix/share/cirrolink/wx_web.txt" "$(dirname "$0")/../../data/wx_web.txt" ||
  fail "share/cirrolink/wx_web.txt is not the bundled catalogue"
cmp -s "$prefix/share/cirrolink/wx_places.txt" "$(dirname "$0")/../../data/wx_places.txt" ||
  fail "share/cirrolink/wx_places.txt is not the bundled table of city positions"
desktop=$prefix/share/applications/cirrolink.desktop
[ -f "$desktop" ] || fail "the desktop entry is missing"
grep -qx 'Exec=cirrolink' "$desktop" || fail "the desktop entry does not start cirrolink"
grep -qx 'Icon=cirrolink' "$desktop" || fail "the desktop entry names another icon"
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/cirrolink.png
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
done

# The window's Spanish texts, the licences, the change log and the
# station's manual in both languages.
[ -s "$prefix/share/cirrolink/translations/cirrolink_es.qm" ] || fail "share/cirrolink/translations/cirrolink_es.qm is missing"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$prefix/share/doc/cirrolink/copyright" || fail "share/doc/cirrolink/copyright is not DEP-5"
gzip -t "$prefix/share/doc/cirrolink/changelog.Debian.gz" || fail "no compressed changelog.Debian.gz"
for page in man/man1/cirrolink.1 man/es/man1/cirrolink.1; do
  [ -s "$prefix/share/$page" ] || fail "share/$page is missing"
done
grep -q '^Name\[es\]=\|^Comment\[es\]=' "$desktop" || fail "the desktop entry has no Spanish"

# The installed station shows its History window with its charts.
mkdir -p "$scratch/history"
QT_QPA_PLATFORM=offscreen CIRROLINK_REGISTRY="$scratch/registry.sqlite3" \
  "$prefix/bin/cirrolink" --data-dir "$scratch/history" --screenshot "$scratch/history.png" --show history \
  --screenshot-after 100 >/dev/null 2>"$scratch/history.err" ||
  fail "the History window's picture failed: $(cat "$scratch/history.err")"
[ -s "$scratch/history.png" ] || fail "the History window's picture is empty"

# A user who never ran it: no data folder yet. A new station starts on the
# first country's capital (the locale names none); no site answers on the
# loopback port the test points the catalogue at, so the run ends with the
# cycle's failure message, after seeding, and says it sends nothing.
home=$scratch/home
mkdir -p "$home"
status=0
out=$(env -u XDG_DATA_HOME -u LANG -u LC_MESSAGES LC_ALL=C HOME="$home" \
      CIRROLINK_REGISTRY="$scratch/registry.sqlite3" \
      "$prefix/bin/cirrolink" --once --timeout-ms 2000 --weather-host http://127.0.0.1:9 2>"$scratch/once.err") ||
  status=$?
[ "$status" -eq 1 ] || fail "installed cirrolink --once ended with $status: $out $(cat "$scratch/once.err")"
[ "$out" = "There isn't info for Buenos Aires!" ] || fail "unexpected output: $out"
grep -q "no settings file .* was found: a new station's settings, beaconing off: nothing is sent" "$scratch/once.err" ||
  fail "the new station did not say it sends nothing: $(cat "$scratch/once.err")"
cmp -s "$home/.local/share/cirrolink/wx_web.txt" "$prefix/share/cirrolink/wx_web.txt" ||
  fail "the per-user data folder was not seeded with the catalogue"
[ ! -e "$prefix/bin/Cirro.ini" ] && [ ! -e "$prefix/bin/wx_web.txt" ] ||
  fail "the installed program wrote into its own folder"
echo "install_layout: passed"
