#!/usr/bin/env bash
# The launcher under a real window manager (openbox on Xvfb), with and
# without a notification area, driven by real mouse and keyboard events:
# the window manager's close box and Alt+F4, minimising, the keyboard focus
# on the picture buttons, and window titles after a message box. Pictures
# go to the shots folder.
#
#   launcher_desktop_test.sh <launcher> <companion probe> <shots folder>
set -uo pipefail

# No session bus: the tray is the X11 notification area that trayer offers.
unset DBUS_SESSION_BUS_ADDRESS
NEEDED_TOOLS=(openbox)
# shellcheck source=lib/launcher_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/launcher_x11.sh" "$@"

# ---- a window manager --------------------------------------------------------
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
eventually wm_running || { echo "openbox did not start"; cat "$WORK/openbox.log"; exit 1; }
start_tray || exit 1

# The window manager's frame is there once it says how wide it is.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }
# Clicks the close box of a window's frame: the right end of its title bar,
# half a title bar's height in from the corner.
click_close_box() {
  local win=$1 right top x y w
  read -r _ right top _ < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r x y w _ < <(geometry "$win")
  xdotool mousemove $((x + w + right - 1 - top / 2)) $((y - top / 2)) click 1
}
menu_gone() { ! tray_menu >/dev/null; }
hive_has_position() { grep -q '"Position"=hex:' "$USER_HIVE" 2>/dev/null; }

# ---- with a notification area: the close box hides to the tray --------------
start_launcher
check "the window shows at start" eventually window_shown
WIN=$(main_window)
check "the window manager frames it" eventually framed "$WIN"
check "the tray icon is docked" eventually tray_icon
settle
shot desktop-eng-screen
click_close_box "$WIN"
check "the close box hides the window to the tray" eventually window_hidden
check "the launcher keeps running" kill -0 "$LAUNCHER_PID"
double_click_tray_icon
check "a double click on the tray icon shows it again" eventually window_shown

# ---- minimised by the window manager: counted as hidden ----------------------
WIN=$(main_window)
xdotool windowminimize "$WIN"
check "the window manager minimises the window" eventually window_hidden
check "the launcher keeps running while minimised" kill -0 "$LAUNCHER_PID"
# "Open Launcher" (access key O) is on the tray menu only while the window is hidden.
open_tray_menu && xdotool key o
check "the tray menu offers Open Launcher for a minimised window" eventually window_shown
tray_menu >/dev/null && xdotool key Escape
eventually menu_gone
WIN=$(main_window)
xdotool windowminimize "$WIN"
eventually window_hidden
double_click_tray_icon
check "the first double click on the tray icon brings a minimised window back" eventually window_shown
WIN=$(main_window)
xdotool windowminimize "$WIN"
eventually window_hidden
"$LAUNCHER" >>"$WORK/launcher.log" 2>&1
check "a second start brings a minimised window back" eventually window_shown

# ---- the keyboard focus on the picture buttons --------------------------------
WIN=$(main_window)
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus --sync "$WIN"
settle
read -r bx by _ _ < <(geometry "$WIN")
xdotool mousemove 5 5  # the pointer away from the buttons: no hover picture
settle
import -window root -crop "170x48+$((bx + 15))+$((by + 11))" "$WORK/unfocused.png"
xdotool key Tab
settle
import -window root -crop "170x48+$((bx + 15))+$((by + 11))" "$WORK/focused.png"
shot desktop-eng-focus "$WIN"
check "Tab shows which button has the keyboard focus" \
  bash -c "! cmp -s <(convert '$WORK/unfocused.png' rgb:-) <(convert '$WORK/focused.png' rgb:-)"
xdotool key space
check "Space presses the focused button" eventually bash -c "ls '$WORK' | grep -q '^started\\.'"

# ---- titles after a message box -----------------------------------------------
# The scanning application is missing: its button shows the failure message.
{
  printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk\\QMVTZD]\n'
  printf '"RDKNAME"="%s"\n' "$WORK/Roster Desk/roster desk"
} >"$WORK/HKEY_LOCAL_MACHINE.reg"
xdotool mousemove --window "$WIN" 150 30 click 1
box_shown() { xdotool search --onlyvisible --name '^Varno Quorin 2950MFP$' >/dev/null 2>&1; }
check "the failure message shows" eventually box_shown
BOX=$(xdotool search --onlyvisible --name '^Varno Quorin 2950MFP$' 2>/dev/null | head -1)
check "the message box's title is its caption ($(title_of "$BOX"))" test "$(title_of "$BOX")" = "Varno Quorin 2950MFP"
xdotool windowactivate --sync "$BOX" 2>/dev/null
xdotool key Return
check "Enter closes the message box" eventually bash -c "! xdotool search --onlyvisible --name '^Varno Quorin 2950MFP\$'"
install_companions
open_tray_menu && xdotool key l
settings_shown() { xdotool search --onlyvisible --name '^Launcher Settings$' >/dev/null 2>&1; }
check "the settings dialog opens after the message box" eventually settings_shown
SETTINGS=$(xdotool search --onlyvisible --name '^Launcher Settings$' 2>/dev/null | head -1)
check "its title is its caption ($(title_of "$SETTINGS"))" test "$(title_of "$SETTINGS")" = "Launcher Settings"
check "the main window's title is its caption ($(title_of "$WIN"))" test "$(title_of "$WIN")" = "Quorin 2950MFP"
xdotool windowactivate --sync "$SETTINGS" 2>/dev/null
xdotool key Escape
eventually bash -c "! xdotool search --onlyvisible --name '^Launcher Settings\$'"

# ---- without a notification area: closing ends the launcher -------------------
stop_tray
check "the tray is gone" eventually bash -c '! tray_icon'
WIN=$(main_window)
rm -f "$USER_HIVE"
click_close_box "$WIN"
check "without a tray the close box ends the launcher" eventually launcher_ended
check "and keeps the window's position" hive_has_position
# Alt+F4 is the window manager's: a close as well.
start_launcher
check "the launcher starts without a tray" eventually window_shown
WIN=$(main_window)
eventually framed "$WIN"
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus --sync "$WIN"
settle
xdotool key alt+F4
check "without a tray Alt+F4 ends the launcher" eventually launcher_ended

echo "launcher log:"
sed 's/^/  /' "$WORK/launcher.log"
echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
