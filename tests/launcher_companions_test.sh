#!/usr/bin/env bash
# A build tree registers its own Roster Desk and quorin-scan as the
# companions (in its registry folder, as the package does in /etc/varno),
# and its launcher, on a real X server, starts them from its two buttons:
# the editor opens its window, the scanning button ends in the desktop's
# scanning application (a stand-in here).
#
#   launcher_companions_test.sh <launcher> <companion probe> <install-data tool> <roster-desk> <quorin-scan> \
#                               <register script>
set -uo pipefail
TOOL=$3
EDITOR=$4
SCANNER=$5
REGISTER=$6
unset DBUS_SESSION_BUS_ADDRESS
# shellcheck source=lib/launcher_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/launcher_x11.sh" "$1" "$2"
start_tray || exit 1

rm -f "$WORK/HKEY_LOCAL_MACHINE.reg"
cmake -DTOOL="$TOOL" -DEDITOR="$EDITOR" -DSCANNER="$SCANNER" -P "$REGISTER" >"$WORK/register.log" 2>&1
check "the build tree registers its companions ($(cat "$WORK/register.log"))" test $? -eq 0
hive=$(cat "$WORK/HKEY_LOCAL_MACHINE.reg")
check "naming its own editor" contains "$hive" "\"RDKNAME\"=\"$EDITOR\""
check "and its own quorin-scan" contains "$hive" "\"SCHNAME\"=\"$SCANNER\""
out=$(env -u VARNO_REGISTRY_DIR cmake -DTOOL="$TOOL" -DEDITOR="$EDITOR" -DSCANNER="$SCANNER" -P "$REGISTER" 2>&1)
check "never the machine's registry ($out)" contains "$out" "Set VARNO_REGISTRY_DIR"

# The desktop's scanning application, as quorin-scan finds it on PATH.
mkdir -p "$WORK/scanners"
printf '#!/bin/sh\necho "$$" > "%s/scanner-ran"\n' "$WORK" >"$WORK/scanners/simple-scan"
chmod 755 "$WORK/scanners/simple-scan"
PATH="$WORK/scanners:$PATH" start_launcher
check "the launcher shows" eventually window_shown
WIN=$(main_window)
settle
editor_window() { xdotool search --onlyvisible --class roster-desk 2>/dev/null | head -1; }
editor_shown() { [ -n "$(editor_window)" ]; }
xdotool mousemove --window "$WIN" 150 30 click 1
check "the scanning button ends in the scanning application" eventually test -s "$WORK/scanner-ran"
# The editor's window comes last: it may open over the launcher.
xdotool mousemove --window "$WIN" 50 30 click 1
check "the editor button opens Roster Desk" within 30 editor_shown
pid=$(xdotool getwindowpid "$(editor_window)" 2>/dev/null)
[ -n "$pid" ] && PIDS+=("$pid")
check "the build tree's own ($(readlink "/proc/$pid/exe"))" test "$(readlink "/proc/$pid/exe")" = "$EDITOR"

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
