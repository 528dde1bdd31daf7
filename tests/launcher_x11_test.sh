#!/usr/bin/env bash
# The launcher on a real X server with a real notification area, driven by
# real mouse and keyboard events: shown, hidden, dragged, its tray menu, a
# second start, its dialogs, the tray coming back, and Exit saving the
# position. Pictures of what a person sees go to the shots folder.
#
#   launcher_x11_test.sh <launcher> <companion probe> <shots folder>
set -uo pipefail

# No session bus: the tray is the X11 notification area that trayer offers.
unset DBUS_SESSION_BUS_ADDRESS
# shellcheck source=lib/launcher_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/launcher_x11.sh" "$@"
start_tray || exit 1

# ---- first start: the window and the tray icon ---------------------------
start_launcher
check "the window shows at start" eventually window_shown
check "the tray icon is docked" eventually tray_icon
WIN=$(main_window)
read -r X Y W H < <(geometry "$WIN")
check "the window is the background's size" test "$W x $H" = "200 x 102"
check "without a stored position the window is centred" test "$X,$Y" = "412,333"
settle
shot x11-eng-window "$WIN"
shot x11-eng-screen

# Hovering a button shows its lit picture.
read -r bx by _ _ < <(geometry "$WIN")
import -window root -crop "70x48+$((bx + 15))+$((by + 11))" "$WORK/rest.png"
xdotool mousemove --window "$WIN" 40 30
settle
import -window root -crop "70x48+$((bx + 15))+$((by + 11))" "$WORK/hover.png"
check "the editor button lights up under the mouse" \
  bash -c "! cmp -s <(convert '$WORK/rest.png' rgb:-) <(convert '$WORK/hover.png' rgb:-)"
shot x11-eng-hover "$WIN"

# ---- Enter and Escape do nothing, Alt+F4 hides ----------------------------
xdotool mousemove --window "$WIN" 100 90
xdotool windowfocus --sync "$WIN"
xdotool key Return Escape
settle
check "Enter and Escape leave the window shown" window_shown
xdotool key alt+F4
check "Alt+F4 hides the window" eventually window_hidden
check "the launcher keeps running when hidden" kill -0 "$LAUNCHER_PID"

# ---- the tray menu while hidden, and double-click --------------------------
check "the tray menu opens on the right button" open_tray_menu
settle
MENU=$(tray_menu)
read -r mx my mw mh < <(geometry "$MENU")
shot x11-eng-tray-menu-hidden
import -window root -crop "$((mw + 40))x$((mh + 40))+$((mx - 20))+$((my - 20))" "$SHOTS/x11-eng-tray-menu.png"
xdotool key Escape
check "the tray menu closes" eventually bash -c "! xdotool search --onlyvisible --class $CLASS | grep -qx $MENU"
ICON=$(tray_icon)
xdotool mousemove --window "$ICON" 8 8 click --repeat 2 --delay 60 1
check "a double click on the tray icon shows the window" eventually window_shown
xdotool mousemove --window "$ICON" 8 8 click --repeat 2 --delay 60 1
check "a second double click hides it" eventually window_hidden
# "Open Launcher" is offered only while hidden (O is its access key).
open_tray_menu && xdotool key o
check "Open Launcher shows the window" eventually window_shown
WIN=$(main_window)

# ---- dragging by the background -------------------------------------------
read -r X0 Y0 _ _ < <(geometry "$WIN")
xdotool mousemove --window "$WIN" 100 85 mousedown 1
for _ in 1 2 3 4 5 6 7 8; do xdotool mousemove --window "$WIN" $((100 + 5)) $((85 + 3)); sleep 0.05; done
xdotool mouseup 1
settle
read -r X1 Y1 _ _ < <(geometry "$WIN")
check "dragging the background moves the window" test $((X1 - X0)) -gt 0 -a $((Y1 - Y0)) -gt 0
# A press on a button is the button's, not a drag: it starts the companion.
xdotool mousemove --window "$WIN" 150 30 mousedown 1 mousemove --window "$WIN" 170 50 mouseup 1
settle
read -r X2 Y2 _ _ < <(geometry "$WIN")
check "pressing a button does not drag" test "$X2,$Y2" = "$X1,$Y1"
check "the scanning button started Rapid Capture Hub" eventually started_count_is 1
xdotool mousemove --window "$WIN" 50 30 click 1 sleep 0.2 click 1
check "two clicks on the editor button start two editors" eventually started_count_is 3

# ---- a second start --------------------------------------------------------
"$LAUNCHER" >>"$WORK/launcher.log" 2>&1
check "a second start ends by itself" test $? -eq 0
check "the first launcher still runs" kill -0 "$LAUNCHER_PID"
check "only one launcher window" test "$(xdotool search --onlyvisible --name '^Quorin 2950MFP$' | wc -l)" -eq 1
xdotool windowfocus --sync "$WIN"
xdotool key alt+F4
eventually window_hidden
"$LAUNCHER" /s >>"$WORK/launcher.log" 2>&1
check "a second start shows the hidden window" eventually window_shown

# ---- the notification area restarts: the icon comes back ------------------
stop_tray
check "without a tray there is no icon" eventually bash -c '! tray_icon'
start_tray
check "the tray icon comes back with the tray" eventually tray_icon

# ---- the settings dialog and the About box ---------------------------------
open_tray_menu && xdotool key l
check "the settings dialog opens from the tray menu" eventually xdotool search --onlyvisible --name '^Launcher Settings$'
settle
shot x11-eng-settings "$(xdotool search --onlyvisible --name '^Launcher Settings$' | head -1)"
xdotool key Escape
check "Escape cancels the settings dialog" eventually bash -c "! xdotool search --onlyvisible --name '^Launcher Settings$'"
check "Cancel wrote nothing" bash -c "! grep -q Startup '$USER_HIVE' 2>/dev/null"
open_tray_menu && xdotool key a
check "the About box opens from the tray menu" eventually xdotool search --onlyvisible --name '^About$'
settle
shot x11-eng-about "$(xdotool search --onlyvisible --name '^About$' | head -1)"
xdotool key Return
check "Enter closes the About box" eventually bash -c "! xdotool search --onlyvisible --name '^About$'"

# ---- Exit saves the position -----------------------------------------------
WIN=$(main_window)
read -r X Y W H < <(geometry "$WIN")
open_tray_menu && xdotool key x
check "Exit ends the launcher" eventually bash -c "! kill -0 $LAUNCHER_PID"
le32() { printf '%02x,%02x,%02x,%02x' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }
WANT="\"Position\"=hex:$(le32 "$X"),$(le32 "$Y"),$(le32 $((X + W))),$(le32 $((Y + H)))"
check "Exit wrote the window's position" grep -qF "$WANT" "$USER_HIVE"
check "the tray icon went with it" eventually bash -c '! tray_icon'

# ---- the next start comes back where it was --------------------------------
start_launcher
check "the next start shows the window" eventually window_shown
read -r X3 Y3 _ _ < <(geometry "$(main_window)")
check "at the stored position" test "$X3,$Y3" = "$X,$Y"
kill "$LAUNCHER_PID"
wait "$LAUNCHER_PID" 2>/dev/null

# ---- German: the editor was installed in German -----------------------------
install_companions GER
start_launcher
check "the German launcher shows" eventually window_shown
settle
shot x11-ger-window "$(main_window)"
open_tray_menu
settle
MENU=$(tray_menu)
read -r mx my mw mh < <(geometry "$MENU")
import -window root -crop "$((mw + 40))x$((mh + 40))+$((mx - 20))+$((my - 20))" "$SHOTS/x11-ger-tray-menu.png"
xdotool key l
check "the German settings dialog opens" eventually xdotool search --onlyvisible --name '^Launcher-Einstellungen$'
settle
shot x11-ger-settings "$(xdotool search --onlyvisible --name '^Launcher-Einstellungen$' | head -1)"
xdotool key Escape
eventually bash -c "! xdotool search --onlyvisible --name '^Launcher-Einstellungen$'"
open_tray_menu && xdotool key i
check "the German About box opens" eventually xdotool search --onlyvisible --name '^Info$'
settle
shot x11-ger-about "$(xdotool search --onlyvisible --name '^Info$' | head -1)"
xdotool key Return
eventually bash -c "! xdotool search --onlyvisible --name '^Info$'"
open_tray_menu && xdotool key b
check "Beenden ends the German launcher" eventually bash -c "! kill -0 $LAUNCHER_PID"

echo "launcher log:"
sed 's/^/  /' "$WORK/launcher.log"
echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
