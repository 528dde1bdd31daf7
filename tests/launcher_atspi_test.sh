#!/usr/bin/env bash
# The launcher as a screen reader meets it: on Xvfb, in a private D-Bus
# session with its own accessibility bus, read and driven through AT-SPI.
# The picture buttons are push buttons named by their captions, a press
# through the accessibility bus starts the companion, and the keyboard
# focus is seen there as it moves.
#
#   launcher_atspi_test.sh <launcher> <companion probe> [shots folder]
set -uo pipefail

# A session bus of the test's own, ended with the test.
if [ -z "${LAUNCHER_ATSPI_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session (scripts/lib/setup.sh installs it)"; exit 1; }
  exec dbus-run-session -- env LAUNCHER_ATSPI_SESSION=1 bash "$0" "$@"
fi

PYTHON=/usr/bin/python3
BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
for f in "$PYTHON" "$BUS_LAUNCHER"; do
  [ -x "$f" ] || { echo "missing $f (scripts/lib/setup.sh installs it)"; exit 1; }
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi (scripts/lib/setup.sh installs it)"; exit 1; }

# shellcheck source=lib/launcher_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/launcher_x11.sh" "$@"

# The accessibility bus of this session, and the toolkit told to speak on it
# whether or not a screen reader asked.
"$BUS_LAUNCHER" --launch-immediately >"$WORK/atspi.log" 2>&1 &
PIDS+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# Asks the accessibility bus about the launcher: atspi <question>, see below.
atspi() {
  "$PYTHON" - "$@" <<'PY'
import sys, time
import pyatspi

APP = "QUORIN_2950MFP_LAUNCHER"

def launcher():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP:
            return app
    return None

def buttons(app):
    return pyatspi.findAllDescendants(app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON)

def wait(what, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        try:
            got = what()
        except Exception:
            got = None
        if got:
            return got
        time.sleep(0.2)
    return None

question = sys.argv[1]
app = wait(launcher)
if app is None:
    print("the launcher is not on the accessibility bus")
    sys.exit(1)
if question == "names":
    # The push buttons' names and whether they can take the focus, one a line.
    found = wait(lambda: buttons(app))
    for b in found or []:
        focusable = b.getState().contains(pyatspi.STATE_FOCUSABLE)
        print("%s|%s" % (b.name, "focusable" if focusable else "not focusable"))
elif question == "press":
    # Presses the button of that name with its own action.
    name = sys.argv[2]
    for b in wait(lambda: buttons(app)) or []:
        if b.name == name:
            action = b.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press") if "Press" in names else 0)
            sys.exit(0)
    sys.exit(1)
elif question == "focused":
    # The name of the push button that has the focus, once one has.
    def focused():
        for b in buttons(app):
            if b.getState().contains(pyatspi.STATE_FOCUSED):
                return b.name
        return None
    name = wait(focused, 5)
    print(name or "")
PY
}

start_launcher
check "the window shows" eventually window_shown
NAMES=$(atspi names)
check "the buttons are named by their captions ($(tr '\n' ';' <<<"$NAMES"))" \
  test "$NAMES" = $'Roster Desk|focusable\nRapid Capture Hub|focusable'
atspi press "Rapid Capture Hub"
check "a press through the accessibility bus starts Rapid Capture Hub" eventually started_count_is 1

WIN=$(main_window)
xdotool windowfocus --sync "$WIN"
settle
FIRST=$(atspi focused)
xdotool key Tab
settle
SECOND=$(atspi focused)
check "the focus is on a button, and Tab moves it to the other ($FIRST, then $SECOND)" \
  bash -c "[ -n '$SECOND' ] && [ '$FIRST' != '$SECOND' ]"

# ---- the German launcher: the captions are the product names -------------------
kill "$LAUNCHER_PID"
wait "$LAUNCHER_PID" 2>/dev/null
install_companions GER
start_launcher
check "the German launcher shows" eventually window_shown
NAMES=$(atspi names)
check "its buttons carry the same names ($(tr '\n' ';' <<<"$NAMES"))" \
  test "$NAMES" = $'Roster Desk|focusable\nRapid Capture Hub|focusable'

echo "launcher log:"
sed 's/^/  /' "$WORK/launcher.log"
echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
