#!/usr/bin/env bash
# Roster Desk on a real X server with a window manager (openbox), in a
# private D-Bus session with the accessibility bus, against the simulated
# device: the script (editor_x11_test.py, editor_x11_transfer_test.py)
# drives it with real clicks and keys (xdotool) at the places the
# accessibility tree names, and reads what a screen reader hears. Pictures
# of its windows go to the shots folder.
#
#   editor_x11_test.sh <script> <roster-desk> <trellis> <SKOLDRIN.so> <shots folder>
set -uo pipefail

for tool in Xvfb openbox xdotool import dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/lib/setup.sh installs it)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi (scripts/lib/setup.sh installs it)"; exit 1; }

WORK=$(mktemp -d)
chmod 700 "$WORK"
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$WORK"
}
trap cleanup EXIT

# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"

# -noreset: a client that connects while the server resets is dropped.
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
within 10 test -s "$WORK/display" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
DISPLAY=:$(head -1 "$WORK/display")
export DISPLAY
openbox --config-file /dev/null >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
within 10 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || { echo "openbox did not start"; cat "$WORK/openbox.log"; exit 1; }

export EDITOR_WORK=$WORK/home
mkdir -m 700 "$EDITOR_WORK"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE WAYLAND_DISPLAY
# A session bus of the test's own, where the accessibility bus starts on demand.
script=$1
shift
dbus-run-session -- /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/$script" "$@"
