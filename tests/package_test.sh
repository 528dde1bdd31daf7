#!/usr/bin/env bash
# The Debian package: built by cpack from this build folder, it holds what
# an install lays out under /usr, and depends on what its programs and
# libraries link (computed by dpkg-shlibdeps), with nothing of the build
# machine's own folders.
#
# With TRELLIS_DEBIAN_ROOT_TEST=1 the package is also installed with apt
# into a fresh Debian 12 root made by debootstrap (this needs a Debian
# mirror: TRELLIS_DEBIAN_MIRROR, default deb.debian.org), where the command
# must run and reach the simulated device, and then removed, leaving none
# of its files.
#
#   package_test.sh <build folder>
set -uo pipefail
BUILD=$1
WORK=${TEST_FOLDER:-$(mktemp -d)}
export ASAN_OPTIONS=detect_leaks=0

# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1
check "cpack builds the package" test $? -eq 0 || cat "$WORK/cpack.log"
DEB=$(ls "$WORK"/pkg/trellis_*.deb 2>/dev/null | head -1)
check "named as Debian names packages" test -n "$DEB"
[ -n "$DEB" ] || { echo "$PASSED passed, $FAILED failed"; exit 1; }

files=$(dpkg-deb -c "$DEB" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for f in ./usr/bin/trellis ./usr/bin/launcher ./usr/bin/LauncherRes_eng.rcc ./usr/lib/libtrellis.so.1.0.0 \
  "./usr/lib/libtrellis.so.1 -> libtrellis.so.1.0.0" ./usr/include/trellis/trellis.h ./usr/lib/pkgconfig/trellis.pc \
  ./usr/lib/cmake/trellis/trellisConfig.cmake ./usr/share/man/man1/trellis.1 ./usr/share/man/man1/launcher.1 \
  ./usr/share/bash-completion/completions/trellis ./usr/share/applications/varno-launcher.desktop \
  ./etc/xdg/autostart/varno-launcher.desktop ./usr/share/icons/hicolor/64x64/apps/varno-launcher.png \
  "./usr/lib/trellis/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"; do
  check "the package holds $f" grep -qxF -- "$f" <<<"$files"
done
check "only below /usr and /etc" bash -c "! grep -vE '^\./(usr|etc)(/|$)' <<<'$files' | grep -q ."
check "no test programs" bash -c "! grep -E '_test|probe|bench|fuzz' <<<'$files' | grep -q ."

control=$(dpkg-deb -f "$DEB" Package Version Architecture Depends)
check "package trellis" contains "$control" "Package: trellis"
check "version 1.0.0" contains "$control" "Version: 1.0.0"
depends=$(dpkg-deb -f "$DEB" Depends)
for d in "libc6 (>=" "libstdc++6 (>=" "libqt6core6 (>=" "libqt6widgets6 (>=" "libqt6gui6 (>=" "libqt6sql6 (>=" \
  libqt6sql6-sqlite; do
  check "depends on $d ($depends)" contains "$depends" "$d"
done
check "and on no -dev package" bash -c "! grep -q -- '-dev' <<<'$depends'"
shlibs=$(dpkg-deb -I "$DEB" shlibs 2>/dev/null)
check "declares the library for packages built on it ($shlibs)" contains "$shlibs" "libtrellis 1 trellis"
# The binaries inside were stripped and look for nothing in the build folder.
mkdir -p "$WORK/x" && dpkg-deb -x "$DEB" "$WORK/x"
check "no build folder in the programs' search paths" \
  bash -c "! readelf -d '$WORK/x/usr/bin/trellis' '$WORK/x/usr/lib/libtrellis.so.1.0.0' | grep -qF '$BUILD'"

if [ "${TRELLIS_DEBIAN_ROOT_TEST:-0}" = 1 ]; then
  ROOT=$WORK/root
  trap 'for m in proc dev; do umount "$ROOT/$m" 2>/dev/null; done' EXIT
  mirror=${TRELLIS_DEBIAN_MIRROR:-http://deb.debian.org/debian}
  debootstrap --variant=minbase bookworm "$ROOT" "$mirror" >"$WORK/debootstrap.log" 2>&1
  check "debootstrap makes a Debian 12 root" test $? -eq 0 || tail -20 "$WORK/debootstrap.log"
  cp "$DEB" "$ROOT/tmp/"
  mount -t proc proc "$ROOT/proc" && mount --bind /dev "$ROOT/dev"
  in_root() { chroot "$ROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
  in_root apt-get update >"$WORK/apt.log" 2>&1
  in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$DEB")" >>"$WORK/apt.log" 2>&1
  check "apt installs the package in the fresh root" test $? -eq 0 || tail -20 "$WORK/apt.log"
  out=$(in_root trellis --version 2>&1)
  check "trellis --version runs there ($out)" contains "$out" "trellis 1.0.0"
  out=$(in_root env QT_QPA_PLATFORM=offscreen SKOLDRIN_STATE=/tmp/device.state trellis device status 2>&1)
  check "and reaches the installed simulated device ($out)" contains "$out" "ready"
  check "without warnings on standard error" bash -c "! grep -qi 'warn\|qt\.' <<<'$out'"
  in_root apt-get purge -y trellis >>"$WORK/apt.log" 2>&1
  check "apt removes it" test $? -eq 0
  check "leaving none of its files" \
    bash -c "! ls '$ROOT/usr/bin/trellis' '$ROOT/usr/lib/libtrellis.so.1' '$ROOT/usr/lib/trellis' 2>/dev/null | grep -q ."
  for m in proc dev; do umount "$ROOT/$m"; done
  rm -rf "$ROOT"
fi

rm -rf "$WORK/pkg" "$WORK/x"
echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
