#!/usr/bin/env bash
# What `cmake --install` lays out, and a C program and a CMake project of
# someone else's built against it through pkg-config and find_package, run
# against the simulated device that the install put in its Windows folder.
#
#   install_test.sh <build folder> <client sources>
set -uo pipefail
BUILD=$1
CLIENT=$2
WORK=${TEST_FOLDER:-$(mktemp -d)}
PREFIX=$WORK/prefix
# The installed library finds its own driver: no Windows directory is given.
unset WINDIR
# Sanitizer builds: the client programs are not instrumented themselves.
export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0

# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"

cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1
check "the install runs" test $? -eq 0 || cat "$WORK/install.log"

LIB=$(dirname "$(find "$PREFIX" -name 'libtrellis.so.*.*.*' | head -1)")
check "the library is installed with its full version" test -f "$LIB/libtrellis.so.1.0.0"
check "its SONAME names the major version" \
  contains "$(readelf -d "$LIB/libtrellis.so.1.0.0")" "Library soname: [libtrellis.so.1]"
check "libtrellis.so.1 links to it" test "$(readlink "$LIB/libtrellis.so.1")" = libtrellis.so.1.0.0
check "libtrellis.so links for the linker" test -e "$LIB/libtrellis.so"
check "the header" test -f "$PREFIX/include/trellis/trellis.h"
check "the companion interface's header" test -f "$PREFIX/include/trellis/companion.h"
check "trellis.pc" test -f "$LIB/pkgconfig/trellis.pc"
check "the CMake package" test -f "$LIB/cmake/trellis/trellisConfig.cmake"
check "the command" test -x "$PREFIX/bin/trellis"
check "the launcher" test -x "$PREFIX/bin/quorin-launcher"
check "its menu entry" test -f "$PREFIX/share/applications/quorin-launcher.desktop"
check "its autostart entry" test -f "$PREFIX/etc/xdg/autostart/quorin-launcher.desktop"
check "its icon" test -f "$PREFIX/share/icons/hicolor/64x64/apps/quorin-launcher.png"
check "the scanning companion" test -x "$PREFIX/bin/quorin-scan"
for page in trellis quorin-launcher quorin-scan; do
  check "the manual page $page.1, compressed" test -f "$PREFIX/share/man/man1/$page.1.gz"
done
check "the bash completion" test -f "$PREFIX/share/bash-completion/completions/trellis"
check "the simulated device in the prefix's Windows folder" \
  test -f "$PREFIX/lib/trellis/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"
check "nothing of the tests is installed" bash -c "! ls '$PREFIX/bin' | grep -q test"

# The installed command runs from its prefix and finds the installed device.
out=$("$PREFIX/bin/trellis" --version 2>&1)
check "the installed command tells its version" contains "$out" "trellis 1.0.0"
out=$("$PREFIX/bin/trellis" device status 2>&1)
check "the installed command reaches the installed device ($out)" contains "$out" "ready"
# The device report talks to the driver itself, and must find the one the
# library finds.
out=$("$PREFIX/bin/trellis" device info 2>&1)
check "the device report reaches the installed device too ($out)" contains "$out" "can hold"

# A C program through pkg-config.
export PKG_CONFIG_PATH=$LIB/pkgconfig
check "pkg-config knows the version" test "$(pkg-config --modversion trellis)" = 1.0.0
mkdir -p "$WORK/c"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Werror -o "$WORK/c/client" "$CLIENT/client.c" $(pkg-config --cflags --libs trellis) \
  -Wl,-rpath,"$(pkg-config --variable=libdir trellis)" 2>"$WORK/c/build.log"
check "a C program builds through pkg-config" test $? -eq 0 || cat "$WORK/c/build.log"
out=$("$WORK/c/client" 2>&1)
check "and runs ($out)" contains "$out" "fax entries: 1"
check "and reaches the device ($out)" contains "$out" "device status: 0x21000001"

# A C11 program that calls every function of the companion interface,
# built against the installed headers only, run against the installed
# simulated device; no display, so the wizard ends at once.
mkdir -p "$WORK/companion"
printf 'Name;Fax\r\nAnn;0123\r\nBen;030 12\r\nCy;44\r\n' >"$WORK/companion/in.csv"
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Berg\r\nEMAIL:anna@x.example\r\nEND:VCARD\r\n' >"$WORK/companion/people.vcf"
python3 - "$WORK/companion/abook.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
PRAGMA user_version = 4;
CREATE TABLE properties (card TEXT, name TEXT, value TEXT);
CREATE TABLE lists (uid TEXT PRIMARY KEY, name TEXT, nickName TEXT, description TEXT);
CREATE TABLE list_cards (list TEXT, card TEXT, PRIMARY KEY(list, card));
INSERT INTO properties VALUES ('a', 'DisplayName', 'Anna Berg'), ('a', 'FaxNumber', '5550100'),
  ('b', 'DisplayName', 'Bert Cole'), ('b', 'FaxNumber', '555 0101'), ('c', 'DisplayName', 'Cleo');
INSERT INTO lists (uid, name) VALUES ('l', 'Team');
INSERT INTO list_cards VALUES ('l', 'a'), ('l', 'b');
""")
db.commit()
PY
# shellcheck disable=SC2046
cc -std=c11 -Wall -Wextra -Werror -o "$WORK/companion/client" "$CLIENT/companion_client.c" \
  $(pkg-config --cflags --libs trellis) -Wl,-rpath,"$(pkg-config --variable=libdir trellis)" \
  2>"$WORK/companion/build.log"
check "a C11 program of the companion interface builds against the installed headers" test $? -eq 0 ||
  cat "$WORK/companion/build.log"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$WORK/companion/client" "$WORK/companion" 2>&1)
check "and every call answers as it should ($out)" contains "$out" "0 failed"
check "the device report reaches the installed device" contains "$out" "fax entries 0 of 200"
check "the CSV rows and the one left out" contains "$out" "csv: 0x00000000, 3 rows, 2 imported, 1 left out"
check "the row left out is named with its reason" \
  contains "$out" "row 3: the fax number holds characters other than 0-9 * # : = - (Ben)"
check "the list of a Thunderbird book" contains "$out" "thunderbird: 0x00000000, 2 contacts, 1 imported, 1 left out"
check "the driver is the installed one" contains "$out" "$PREFIX/lib/trellis/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"

# A CMake project through find_package.
cmake -S "$CLIENT" -B "$WORK/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$PREFIX" >"$WORK/cmake.log" 2>&1 &&
  cmake --build "$WORK/cmake" >>"$WORK/cmake.log" 2>&1
check "a CMake project builds with find_package(trellis)" test $? -eq 0 || cat "$WORK/cmake.log"
out=$("$WORK/cmake/client" 2>&1)
check "and runs ($out)" contains "$out" "fax entries: 1"
check "and reaches the device" contains "$out" "device status: 0x21000001"

# The manual pages format without warnings.
if command -v man >/dev/null; then
  for page in "$PREFIX"/share/man/man1/*.1.gz; do
    err=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    check "$(basename "$page") formats cleanly ($err)" test -z "$err"
  done
fi

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
