#!/usr/bin/env bash
# The Debian packages made by cpack from this build folder: one per part,
# each with exactly its files, the dependencies dpkg-shlibdeps computed
# (between the packages too), the shlibs of the library, no search path into
# the build machine, compressed manual pages, a copyright file and a
# changelog, and no error from lintian. The maintainer scripts of
# roster-desk are run on a registry folder of the test's own: the install
# data is written, and a purge takes it out again, keeping everything else.
#
# With TRELLIS_DEBIAN_ROOT_TEST=1 the packages are also installed with apt
# into a fresh Debian 12 root: a copy of TRELLIS_DEBIAN_BASE_ROOT (a root
# made by debootstrap, never changed itself), else one debootstrap makes
# from TRELLIS_DEBIAN_MIRROR (default deb.debian.org). Both need a Debian
# mirror for the packages' dependencies. There: all packages, the command
# reaching the simulated device, the install data naming the installed
# editor, and a purge leaving none of their files; then the library and the
# command alone, which name the missing driver; and, when
# TRELLIS_OLD_PACKAGE names the all-in-one trellis_1.0.0 package, an upgrade
# from it.
#
#   package_test.sh <build folder>
set -uo pipefail
BUILD=$1
WORK=${TEST_FOLDER:-$(mktemp -d)}
mkdir -p "$WORK"
export ASAN_OPTIONS=detect_leaks=0

# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"

VERSION=1.0.0-1
ARCH=$(dpkg --print-architecture)
MA=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
PACKAGES=(libtrellis1 libtrellis-dev trellis roster-desk quorin-launcher trellis-device-simulator)
DRIVER="usr/lib/trellis/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"
# The CMake package's file of the build's configuration: trellisTargets-relwithdebinfo.cmake, ...
CONFIG=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$BUILD/CMakeCache.txt" | tr '[:upper:]' '[:lower:]')

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1
check "cpack builds the packages" test $? -eq 0 || cat "$WORK/cpack.log"
check "without warnings ($(grep -i -A3 warning "$WORK/cpack.log"))" bash -c "! grep -qi warning '$WORK/cpack.log'"
deb() { echo "$WORK/pkg/${1}_${VERSION}_${ARCH}.deb"; }
for p in "${PACKAGES[@]}"; do
  check "$p is built, named as Debian names packages" test -f "$(deb "$p")"
done
check "and nothing else" test "$(ls "$WORK"/pkg/*.deb 2>/dev/null | wc -l)" -eq ${#PACKAGES[@]}
for p in "${PACKAGES[@]}"; do [ -f "$(deb "$p")" ] || { echo "$PASSED passed, $FAILED failed"; exit 1; }; done

# ---- what each package holds ------------------------------------------------
# Files and links (not folders), as paths without the leading "./".
contents() { dpkg-deb -c "$(deb "$1")" | grep -v '^d' | sed -E 's/^([^ ]+ +){5}\.\///; s/ -> .*//' | sort; }
doc() { printf 'usr/share/doc/%s/changelog.Debian.gz\nusr/share/doc/%s/copyright\n' "$1" "$1"; }
expected() {
  case $1 in
    libtrellis1)
      printf '%s\n' "usr/lib/$MA/libtrellis.so.1" "usr/lib/$MA/libtrellis.so.1.0.0" ;;
    libtrellis-dev)
      printf '%s\n' usr/include/trellis/trellis.h usr/include/trellis/companion.h "usr/lib/$MA/libtrellis.so" \
        "usr/lib/$MA/pkgconfig/trellis.pc" "usr/lib/$MA/cmake/trellis/trellisConfig.cmake" \
        "usr/lib/$MA/cmake/trellis/trellisConfigVersion.cmake" "usr/lib/$MA/cmake/trellis/trellisTargets.cmake" \
        "usr/lib/$MA/cmake/trellis/trellisTargets-$CONFIG.cmake" ;;
    trellis)
      printf '%s\n' usr/bin/trellis usr/share/man/man1/trellis.1.gz usr/share/bash-completion/completions/trellis ;;
    roster-desk)
      printf '%s\n' usr/bin/roster-desk usr/share/man/man1/roster-desk.1.gz \
        usr/share/applications/roster-desk.desktop usr/share/metainfo/com.varno.RosterDesk.metainfo.xml \
        usr/share/mime/packages/roster-desk.xml usr/share/icons/hicolor/scalable/apps/roster-desk.svg \
        usr/bin/quorin-scan usr/share/man/man1/quorin-scan.1.gz usr/libexec/roster-desk/roster-desk-install-data
      for size in 16 22 24 32 48 64 128 256; do echo "usr/share/icons/hicolor/${size}x$size/apps/roster-desk.png"; done ;;
    quorin-launcher)
      printf '%s\n' usr/bin/quorin-launcher usr/share/man/man1/quorin-launcher.1.gz \
        usr/share/applications/quorin-launcher.desktop etc/xdg/autostart/quorin-launcher.desktop \
        usr/share/icons/hicolor/64x64/apps/quorin-launcher.png
      for lang in eng dan ger spa fre ita dut swe epo rus hun cze pol tur; do
        echo "usr/share/quorin-launcher/LauncherRes_$lang.rcc"
      done ;;
    trellis-device-simulator)
      echo "$DRIVER" ;;
  esac
  doc "$1"
}
for p in "${PACKAGES[@]}"; do
  diff <(expected "$p" | sort) <(contents "$p") >"$WORK/files.diff"
  check "$p holds exactly its files ($(tr '\n' ' ' <"$WORK/files.diff"))" test ! -s "$WORK/files.diff"
  all=$(dpkg-deb -c "$(deb "$p")" | sed -E 's/^([^ ]+ +){5}//')
  check "$p: nothing outside /usr, /etc and /var" bash -c "! grep -vE '^\./((usr|etc|var)(/|$))?$|^\./(usr|etc|var)/' <<<'$all' | grep -q ."
done
check "no test program anywhere" bash -c \
  "! for p in ${PACKAGES[*]}; do dpkg-deb -c $WORK/pkg/\${p}_${VERSION}_$ARCH.deb; done | grep -E '_test|probe|bench|fuzz'"

# ---- control data -------------------------------------------------------------
field() { dpkg-deb -f "$(deb "$1")" "$2"; }
for p in "${PACKAGES[@]}"; do
  check "$p: version $VERSION" test "$(field "$p" Version)" = "$VERSION"
  summary=$(field "$p" Description | head -1)
  check "$p: a summary of its own ($summary)" test -n "$summary"
  check "$p: and a description" test "$(field "$p" Description | wc -l)" -ge 4
  check "$p: depends on no development package" bash -c "! grep -q -- '-dev' <<<'$(field "$p" Depends)'"
done
check "each summary is another" test "$(for p in "${PACKAGES[@]}"; do field "$p" Description | head -1; done | sort -u | wc -l)" \
  -eq ${#PACKAGES[@]}

# depends <package> <dependency...>: each dependency is among its Depends.
depends() {
  local p=$1 d
  shift
  local deps
  deps=$(field "$p" Depends)
  for d in "$@"; do check "$p depends on $d ($deps)" contains "$deps" "$d"; done
}
depends libtrellis1 "libc6 (>=" "libstdc++6 (>=" "libqt6core6 (>=" "libqt6widgets6 (>=" "libqt6sql6 (>=" libqt6sql6-sqlite
depends libtrellis-dev "libtrellis1 (= $VERSION)"
# Computed by dpkg-shlibdeps from the programs' links to libtrellis.so.1.
depends trellis "libtrellis1 (>= $VERSION)" "libc6 (>="
depends roster-desk "libtrellis1 (>= $VERSION)" "libqt6widgets6 (>="
depends quorin-launcher "libqt6widgets6 (>=" "libc6 (>="
depends trellis-device-simulator "libc6 (>=" "libstdc++6 (>="
check "the launcher needs nothing of the library" bash -c "! grep -q libtrellis <<<'$(field quorin-launcher Depends)'"
check "roster-desk recommends the launcher and a scanning application ($(field roster-desk Recommends))" \
  test "$(field roster-desk Recommends)" = "quorin-launcher, simple-scan | skanlite | xsane"
check "roster-desk suggests the simulator" contains "$(field roster-desk Suggests)" trellis-device-simulator
check "the command suggests the simulator" contains "$(field trellis Suggests)" trellis-device-simulator
check "the launcher recommends roster-desk" test "$(field quorin-launcher Recommends)" = roster-desk
for p in libtrellis-dev trellis-device-simulator; do
  check "$p takes over the files of the old all-in-one package" \
    test "$(field "$p" Replaces)" = "trellis (<< $VERSION)" -a "$(field "$p" Breaks)" = "trellis (<< $VERSION)"
done

shlibs=$(dpkg-deb -I "$(deb libtrellis1)" shlibs 2>/dev/null)
check "libtrellis1 declares its library for packages built on it ($shlibs)" \
  test "$shlibs" = "libtrellis 1 libtrellis1 (>= $VERSION)"
for p in libtrellis-dev trellis roster-desk quorin-launcher trellis-device-simulator; do
  check "$p declares no shared library" bash -c "! dpkg-deb -I '$(deb "$p")' shlibs >/dev/null 2>&1"
done
check "libtrellis1 has ldconfig run by its trigger" \
  test "$(dpkg-deb -I "$(deb libtrellis1)" triggers 2>/dev/null)" = "activate-noawait ldconfig"
check "the autostart entry is a conffile" \
  test "$(dpkg-deb -I "$(deb quorin-launcher)" conffiles 2>/dev/null)" = /etc/xdg/autostart/quorin-launcher.desktop
# Maintainer scripts: only where the Windows installer did something.
for p in "${PACKAGES[@]}"; do
  scripts=$(dpkg-deb --ctrl-tarfile "$(deb "$p")" | tar -t | grep -E 'inst$|rm$' | sed 's|^\./||' | sort | tr '\n' ' ')
  case $p in
    libtrellis1 | roster-desk) want="postinst postrm " ;;
    *) want="" ;;
  esac
  check "$p has the maintainer scripts '$want' ('$scripts')" test "$scripts" = "$want"
done

# ---- the binaries ----------------------------------------------------------------
mkdir -p "$WORK/x"
for p in "${PACKAGES[@]}"; do dpkg-deb -x "$(deb "$p")" "$WORK/x"; done
while IFS= read -r -d '' f; do
  file -b "$f" | grep -q '^ELF' || continue
  paths=$(readelf -d "$f" | grep -E 'RPATH|RUNPATH')
  name=${f#"$WORK/x/"}
  check "$name: no build folder in its search path ($paths)" bash -c "! grep -qF '$BUILD' <<<'$paths'"
  check "$name: only paths relative to itself ($paths)" bash -c "! grep -E 'R(UN)?PATH' <<<'$paths' | grep -vq '\[\\\$ORIGIN'"
  check "$name: stripped" bash -c "! file -b '$f' | grep -q 'not stripped'"
done < <(find "$WORK/x" -type f -print0)
check "the library's SONAME is libtrellis.so.1" \
  contains "$(readelf -d "$WORK/x/usr/lib/$MA/libtrellis.so.1.0.0")" "Library soname: [libtrellis.so.1]"
check "the driver module's SONAME is its own name" \
  contains "$(readelf -d "$WORK/x/$DRIVER")" "Library soname: [SKOLDRIN.so]"
for page in "$WORK"/x/usr/share/man/man1/*; do
  check "$(basename "$page") is compressed at the highest level" bash -c "gzip -t '$page' && [ \"\$(od -An -tx1 -j8 -N1 '$page' | tr -d ' ')\" = 02 ]"
done
for program in "$WORK"/x/usr/bin/*; do
  check "$(basename "$program") has a manual page" test -f "$WORK/x/usr/share/man/man1/$(basename "$program").1.gz"
done
for entry in "$WORK"/x/usr/share/applications/*.desktop "$WORK"/x/etc/xdg/autostart/*.desktop; do
  check "$(basename "$entry") is a valid desktop entry" desktop-file-validate "$entry"
done
# What the editor's own tests check of these files, here of the ones the
# package installs: the AppStream description, and a MIME package the
# database builds from.
check "the AppStream description is valid" appstreamcli validate --no-net \
  "$WORK/x/usr/share/metainfo/com.varno.RosterDesk.metainfo.xml"
mkdir -p "$WORK/mime/packages"
cp "$WORK/x/usr/share/mime/packages/roster-desk.xml" "$WORK/mime/packages/"
out=$(update-mime-database -V "$WORK/mime" 2>&1)
check "the MIME types build" test $? -eq 0 -a -f "$WORK/mime/application/x-varno-address-book.xml" || echo "$out"

# ---- lintian -----------------------------------------------------------------------
if command -v lintian >/dev/null; then
  for p in "${PACKAGES[@]}"; do
    # It ends with status 0 when it found no error, and runs as root only
    # after a remark.
    lintian --pedantic --display-info "$(deb "$p")" >"$WORK/lintian-$p.log" 2>&1
    status=$?
    tags=$(grep -E '^[EWIPX]: ' "$WORK/lintian-$p.log")
    check "lintian checks $p and finds no error (status $status: $(grep -v '^[EWIPX]: \|root privileges' "$WORK/lintian-$p.log"))" \
      test $status -eq 0
    check "no error tag in $p ($tags)" bash -c "! grep -q '^E: ' <<<'$tags'"
    [ -n "$tags" ] && printf 'lintian on %s:\n%s\n' "$p" "$tags"
  done
else
  check "lintian is installed (scripts/lib/setup.sh installs it)" false
fi

# ---- roster-desk's maintainer scripts on a registry of our own -------------------
# The postinst runs the package's helper from where the package puts it; here
# from where it was unpacked.
REG=$WORK/registry
mkdir -p "$REG"
dpkg-deb -e "$(deb roster-desk)" "$WORK/roster-desk.control"
sed "s|/usr/libexec/roster-desk/roster-desk-install-data|$WORK/x/usr/libexec/roster-desk/roster-desk-install-data|; \
     s|/etc/default/locale|$WORK/locale|" "$WORK/roster-desk.control/postinst" >"$WORK/postinst"
POSTRM=$WORK/roster-desk.control/postrm
hive=$REG/HKEY_LOCAL_MACHINE.reg
printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Quorin 2950MFP\\Launcher]\n"Startup"=hex:00,00,00,00\n' >"$hive"
printf 'LANG=de_DE.UTF-8\n' >"$WORK/locale"
VARNO_REGISTRY_DIR=$REG sh "$WORK/postinst" configure
check "the postinst runs" test $? -eq 0
text=$(cat "$hive")
check "it names the installed editor ($text)" contains "$text" '"RDKNAME"="/usr/bin/roster-desk"'
check "and the scanning companion" contains "$text" '"SCHNAME"="/usr/bin/quorin-scan"'
check "and the system's language" contains "$text" '"RDKLANG"="ger"'
check "keeping the launcher's machine-wide value" contains "$text" '"Startup"=hex:00,00,00,00'
check "readable by every user" test "$(stat -c %a "$hive")" = 644
# Someone adds a value to the editor's key (the file's last) meanwhile; the
# purge keeps it.
printf '"Comment"="kept"\n' >>"$hive"
VARNO_REGISTRY_DIR=$REG sh "$POSTRM" remove
check "a removal keeps the install data" contains "$(cat "$hive")" RDKNAME
VARNO_REGISTRY_DIR=$REG sh "$POSTRM" purge
check "the purge runs" test $? -eq 0
after=$(cat "$hive")
expect_after=$(printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Quorin 2950MFP\\Launcher]\n"Startup"=hex:00,00,00,00\n\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n\n"Comment"="kept"')
check "the purge takes out the install data and nothing else ($after)" test "$after" = "$expect_after"
check "no temporary file is left" test "$(ls -A "$REG")" = HKEY_LOCAL_MACHINE.reg
# With nothing else in it, file and folder go.
rm "$hive"
VARNO_REGISTRY_DIR=$REG sh "$WORK/postinst" configure
VARNO_REGISTRY_DIR=$REG sh "$POSTRM" purge
check "a registry of only the install data is removed with its folder" test ! -e "$REG"
# A file written by another program, with other spellings and a value that
# goes on after a backslash, in Windows line ends.
mkdir -p "$REG"
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varno\\Roster Desk]\r\n"rdklang"="rus"\r\n\r\n[hkey_local_machine\\software\\varno\\roster desk\\qmvtzd]\r\n"RDKName"=hex(1):2f,00,\\\r\n  78,00,00,00\r\n"schname"="/usr/bin/quorin-scan"\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"RDKNAME"="not ours"\r\n' >"$hive"
VARNO_REGISTRY_DIR=$REG sh "$POSTRM" purge
after=$(cat "$hive")
check "other writers' spellings are taken out too ($after)" \
  test "$after" = "$(printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"RDKNAME"="not ours"\r')"
rm -rf "$REG"

if [ "${TRELLIS_DEBIAN_ROOT_TEST:-0}" = 1 ]; then
  # shellcheck source=lib/debian_root.sh
  source "$(dirname "${BASH_SOURCE[0]}")/lib/debian_root.sh"
fi

rm -rf "$WORK/pkg" "$WORK/x"
echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
