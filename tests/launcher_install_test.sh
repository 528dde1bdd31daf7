#!/usr/bin/env bash
# The launcher as installed: the program with its 14 resource files in
# share/quorin-launcher, the menu entry with its icon, and the autostart
# entry that starts it at log-on with "/s"; the installed program honours
# "/s" and finds its resources.
#
#   launcher_install_test.sh <build folder>
set -uo pipefail
BUILD=$1
PREFIX=$(mktemp -d)
WORK=$(mktemp -d)
chmod 700 "$WORK"
trap 'rm -rf "$PREFIX" "$WORK"' EXIT

# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"

cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1
check "the install runs" test $? -eq 0
check "the program is installed" test -x "$PREFIX/bin/quorin-launcher"
check "with the resource files of all 14 languages" test "$(ls "$PREFIX"/share/quorin-launcher/LauncherRes_*.rcc | wc -l)" -eq 14
check "and none beside the program" bash -c "! ls '$PREFIX/bin' | grep -q rcc"
APP=$PREFIX/share/applications/quorin-launcher.desktop
AUTO=$PREFIX/etc/xdg/autostart/quorin-launcher.desktop
check "the menu entry is installed" grep -qx 'Exec=quorin-launcher' "$APP"
check "it names the installed icon" grep -qx 'Icon=quorin-launcher' "$APP"
check "the icon is installed" test -s "$PREFIX/share/icons/hicolor/64x64/apps/quorin-launcher.png"
check "the autostart entry starts the launcher with /s" grep -qx 'Exec=quorin-launcher /s' "$AUTO"
if command -v desktop-file-validate >/dev/null; then
  check "the menu entry is valid" desktop-file-validate "$APP"
  check "the autostart entry is valid" desktop-file-validate "$AUTO"
fi

# The log-on start of a user who switched it off ends at once, windowless.
export HOME=$WORK XDG_CONFIG_HOME=$WORK XDG_RUNTIME_DIR=$WORK VARNO_REGISTRY_DIR=$WORK QT_QPA_PLATFORM=offscreen
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Varno\\Quorin 2950MFP\\Launcher]\n"Startup"=hex:00,00,00,00\n' \
  >"$WORK/HKEY_CURRENT_USER.reg"
timeout 10 "$PREFIX/bin/quorin-launcher" /s
check "the installed launcher honours /s" test $? -eq 0
check "and took no lock or socket" bash -c "! ls '$WORK' | grep -qi quorin"

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
