# shellcheck shell=bash
# Sourced by package_test.sh with TRELLIS_DEBIAN_ROOT_TEST=1: the packages in
# a fresh Debian 12 root, as a new user meets them. Needs root (chroot,
# mounts) and a Debian mirror; uses WORK, deb() and PACKAGES of the test.
ROOT=$WORK/root
umount_root() { for m in proc dev; do umount "$ROOT/$m" 2>/dev/null; done; }
trap umount_root EXIT
if [ -n "${TRELLIS_DEBIAN_BASE_ROOT:-}" ]; then
  # A copy: the base root stays as it was for every later test.
  cp -a "$TRELLIS_DEBIAN_BASE_ROOT" "$ROOT"
  check "a copy of the Debian 12 root $TRELLIS_DEBIAN_BASE_ROOT" test $? -eq 0
else
  mirror=${TRELLIS_DEBIAN_MIRROR:-http://deb.debian.org/debian}
  debootstrap --variant=minbase bookworm "$ROOT" "$mirror" >"$WORK/debootstrap.log" 2>&1
  check "debootstrap makes a Debian 12 root" test $? -eq 0 || tail -20 "$WORK/debootstrap.log"
fi
mkdir -p "$ROOT/tmp/debs"
for p in "${PACKAGES[@]}"; do cp "$(deb "$p")" "$ROOT/tmp/debs/"; done
mount -t proc proc "$ROOT/proc" && mount --bind /dev "$ROOT/dev"
in_root() { chroot "$ROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
# A user of the machine, with his own home: where the simulated device
# keeps his book.
as_user() { chroot "$ROOT" env -i PATH=/usr/bin:/bin HOME=/home/anna USER=anna LANG=C.UTF-8 setpriv --reuid=anna --regid=anna --init-groups "$@"; }
show() { printf '%s\n' "$*" | sed 's/^/    /'; }
# Every file of the root but the ones apt, dpkg, the caches and the homes
# change as they go.
snapshot() {
  (cd "$ROOT" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./root -o -path ./home \
    -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/log -o -path ./run \) -prune \
    -o -print | sort)
}

echo "== in a fresh Debian 12 root"
in_root apt-get update >"$WORK/apt.log" 2>&1
check "apt reads the mirror" test $? -eq 0 || tail -5 "$WORK/apt.log"
in_root useradd --create-home anna
# What every desktop has: the menu's and the MIME types' caches, kept by the
# file triggers of these packages.
in_root apt-get install -y --no-install-recommends desktop-file-utils shared-mime-info >>"$WORK/apt.log" 2>&1
check "the desktop's caches are there" test $? -eq 0
# The machine's language, as the installer of Debian sets it.
printf 'LANG=de_DE.UTF-8\n' >"$ROOT/etc/default/locale"
before=$(snapshot)

# ---- all packages ---------------------------------------------------------------
# As a user would: with the packages they recommend.
echo "\$ apt install ./*.deb"
in_root sh -c 'cd /tmp/debs && apt-get install -y ./*.deb' >>"$WORK/apt.log" 2>&1
check "apt installs all packages" test $? -eq 0 || tail -20 "$WORK/apt.log"
show "$(grep -E '^Setting up (libtrellis|trellis|roster-desk|quorin|simple-scan|skanlite|xsane)' "$WORK/apt.log")"
out=$(as_user trellis --version 2>&1)
echo "\$ trellis --version"; show "$out"
check "trellis --version runs there ($out)" test "$out" = "trellis 1.0.0"
out=$(as_user env QT_QPA_PLATFORM=offscreen trellis device status 2>&1)
status=$?
echo "\$ trellis device status"; show "$out"
check "and reaches the installed simulated device ($out)" test $status -eq 0 -a "$out" = \
  "Varno Quorin 2950MFP Scanner: ready (0x21000001)"
hive=$(cat "$ROOT/etc/varno/HKEY_LOCAL_MACHINE.reg" 2>&1)
echo "\$ cat /etc/varno/HKEY_LOCAL_MACHINE.reg"; show "$hive"
check "the install data names the installed editor" contains "$hive" '"RDKNAME"="/usr/bin/roster-desk"'
check "and the scanning companion" contains "$hive" '"SCHNAME"="/usr/bin/quorin-scan"'
check "and the machine's language" contains "$hive" '"RDKLANG"="ger"'
check "the editor it names is there" test -x "$ROOT/usr/bin/roster-desk"
out=$(as_user /usr/bin/roster-desk --version 2>&1)
echo "\$ /usr/bin/roster-desk --version"; show "$out"
check "and runs ($out)" contains "$out" "1.0.0"
check "so is the scanning companion" test -x "$ROOT/usr/bin/quorin-scan"
check "every user can read the install data" test "$(stat -c %a "$ROOT/etc/varno/HKEY_LOCAL_MACHINE.reg")" = 644
# The triggers refreshed the desktop's caches.
check "the menu knows which files Roster Desk opens" \
  grep -q '^application/x-varno-address-book=.*roster-desk.desktop' "$ROOT/usr/share/applications/mimeinfo.cache"
check "the MIME database knows the PC-fax address book" test -f "$ROOT/usr/share/mime/application/x-varno-address-book.xml"
scanner=$(in_root sh -c 'command -v simple-scan || command -v skanlite || command -v xsane')
check "apt brought the scanning application roster-desk recommends ($scanner)" test -n "$scanner"
out=$(as_user env LANGUAGE=en PATH=/nowhere /usr/bin/quorin-scan 2>&1)
echo "\$ PATH=/nowhere quorin-scan"; show "$out"
check "quorin-scan without a scanning application names the packages ($out)" contains "$out" "simple-scan, skanlite or xsane"
man=$(in_root sh -c 'command -v man >/dev/null || exit 0; MANWIDTH=80 man --warnings quorin-launcher 2>&1 >/dev/null')
check "the manual pages read without warnings ($man)" test -z "$man"

# Files the packages' owners make beside the library: the purge takes them.
libdir=$(dirname "$(in_root sh -c 'dpkg -L libtrellis1 | grep "libtrellis.so.1$"')")
printf '[DumpLog]\nLevel=4\n' >"$ROOT$libdir/libtrellis.INI"
in_root trellis version >/dev/null 2>&1
check "the library logs beside itself when its settings say so" test -f "$ROOT$libdir/libtrellis.Log"
owned=$(for p in "${PACKAGES[@]}"; do in_root dpkg -L "$p"; done | sort -u)

echo "\$ apt purge ${PACKAGES[*]}"
in_root apt-get purge -y "${PACKAGES[@]}" >>"$WORK/apt.log" 2>&1
check "apt purges them" test $? -eq 0 || tail -20 "$WORK/apt.log"
# Their files, and their own folders; folders they share with others stay.
left=$(while IFS= read -r f; do
  [ -e "$ROOT$f" ] || [ -L "$ROOT$f" ] || continue
  if [ ! -d "$ROOT$f" ] || grep -qEi 'trellis|roster|quorin|varno' <<<"$f"; then echo "$f"; fi
done <<<"$owned")
check "none of their files is left ($left)" test -z "$left"
states=$(in_root dpkg -l "${PACKAGES[@]}" 2>/dev/null | grep -E '^[a-z]{2} ' | grep -v '^un')
check "the menu forgot Roster Desk" bash -c "! grep -q roster-desk '$ROOT/usr/share/applications/mimeinfo.cache'"
check "and the MIME database its types" test ! -e "$ROOT/usr/share/mime/application/x-varno-address-book.xml"
check "dpkg knows none of them any more ($states)" test -z "$states"
in_root apt-get autoremove --purge -y >>"$WORK/apt.log" 2>&1
new=$(comm -13 <(printf '%s\n' "$before") <(snapshot) | grep -Ei 'trellis|roster|quorin|varno|skoldrin')
check "nothing of theirs anywhere on the machine ($new)" test -z "$new"
echo "  left by the purge (files and folders named after the packages): ${new:-none}"

# ---- only the library and the command ----------------------------------------------
echo "\$ apt install ./libtrellis1_*.deb ./trellis_*.deb"
in_root sh -c 'cd /tmp/debs && apt-get install -y ./libtrellis1_*.deb ./trellis_[0-9]*.deb' >>"$WORK/apt.log" 2>&1
check "apt installs the library and the command alone" test $? -eq 0 || tail -20 "$WORK/apt.log"
out=$(as_user env QT_QPA_PLATFORM=offscreen trellis device status 2>&1)
status=$?
echo "\$ trellis device status"; show "$out"; show "(exit status $status)"
check "without the simulator the command exits 1" test $status -eq 1
check "saying that no driver is installed ($out)" contains "$out" "no device driver is installed"
check "where it looked" contains "$out" "/usr/lib/trellis/twain_32/Varno Quorin 2950MFP"
check "and what to install" contains "$out" "trellis-device-simulator"
in_root apt-get purge -y libtrellis1 trellis >>"$WORK/apt.log" 2>&1
check "and purges them" test $? -eq 0

# ---- an upgrade from the all-in-one package of 1.0.0 (TRELLIS_OLD_PACKAGE) ----------
if [ -n "${TRELLIS_OLD_PACKAGE:-}" ]; then
  cp "$TRELLIS_OLD_PACKAGE" "$ROOT/tmp/old.deb"
  echo "\$ apt install ./$(basename "$TRELLIS_OLD_PACKAGE"), then ./*.deb"
  in_root apt-get install -y /tmp/old.deb >>"$WORK/apt.log" 2>&1
  check "the old package installs" test $? -eq 0 || tail -20 "$WORK/apt.log"
  printf '[DumpLog]\nLevel=4\n' >"$ROOT/usr/lib/libtrellis.INI"
  in_root sh -c 'cd /tmp/debs && apt-get install -y ./*.deb' >>"$WORK/apt.log" 2>&1
  check "the new packages replace it" test $? -eq 0 || tail -20 "$WORK/apt.log"
  show "$(in_root dpkg-query -W -f '${Package} ${Version}\n' "${PACKAGES[@]}")"
  check "its launcher is gone for quorin-launcher" test ! -e "$ROOT/usr/bin/launcher" -a -x "$ROOT/usr/bin/quorin-launcher"
  check "the administrator's settings moved with the library" \
    test -f "$ROOT$libdir/libtrellis.INI" -a ! -e "$ROOT/usr/lib/libtrellis.INI"
  out=$(as_user env QT_QPA_PLATFORM=offscreen trellis device status 2>&1)
  check "the command reaches the device after the upgrade ($out)" contains "$out" "ready"
  in_root apt-get purge -y "${PACKAGES[@]}" >>"$WORK/apt.log" 2>&1
  check "and all purge" test $? -eq 0
  new=$(comm -13 <(printf '%s\n' "$before") <(snapshot) | grep -Ei 'trellis|roster|quorin|varno|skoldrin')
  check "leaving nothing of theirs ($new)" test -z "$new"
fi

umount_root
trap - EXIT
rm -rf "$ROOT"
