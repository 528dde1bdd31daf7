#!/usr/bin/env bash
# The launcher on a real X server with a real notification area, driven by
# real mouse and keyboard events: shown, hidden, dragged, its tray menu, a
# second start, its dialogs, the tray coming back, and Exit saving the
# position. Pictures of what a person sees go to the shots folder.
#
#   launcher_x11_test.sh <launcher> <companion probe> <shots folder>
set -uo pipefail

LAUNCHER=$1
PROBE=$2
SHOTS=$3
mkdir -p "$SHOTS"

for tool in Xvfb trayer xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/lib/setup.sh installs it)"; exit 1; }
done

WORK=$(mktemp -d)
chmod 700 "$WORK"
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$WORK"
}
trap cleanup EXIT

# Everything the launcher reads and writes stays in the test's folder.
export HOME=$WORK XDG_CONFIG_HOME=$WORK XDG_DATA_HOME=$WORK XDG_STATE_HOME=$WORK XDG_CACHE_HOME=$WORK
export XDG_RUNTIME_DIR=$WORK VARNO_REGISTRY_DIR=$WORK LAUNCHER_PROBE_OUT=$WORK/started
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
# No session bus: the tray is the X11 notification area that trayer offers.
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY LANGUAGE

# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"
# Waits up to 10 s for a command to succeed.
eventually() { within 10 "$@"; }

# ---- an X server on a free display, and a notification area --------------
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during that reset (the launcher starting while xdotool
# polls for a window) is dropped with "could not connect to display".
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
eventually test -s "$WORK/display" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
export DISPLAY=:$(head -1 "$WORK/display")

start_tray() {
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true >>"$WORK/trayer.log" 2>&1 &
  TRAYER=$!
  PIDS+=("$TRAYER")
  eventually xdotool search --classname trayer
}
# Under a loaded machine the first client may come before the server takes
# connections on every transport: a tray that could not connect is started
# again.
tray_up=0
for _ in 1 2 3; do
  if start_tray; then tray_up=1; break; fi
  kill "$TRAYER" 2>/dev/null || true
  sleep 1
done
[ "$tray_up" = 1 ] || { echo "trayer did not start"; cat "$WORK/trayer.log" "$WORK/xvfb.log"; exit 1; }

CLASS=QUORIN_2950MFP_LAUNCHER
USER_HIVE=$WORK/HKEY_CURRENT_USER.reg
export CLASS

# The companions, installed in folders with spaces in their names.
mkdir -p "$WORK/Roster Desk" "$WORK/Rapid Capture Hub"
cp "$PROBE" "$WORK/Roster Desk/roster desk"
cp "$PROBE" "$WORK/Rapid Capture Hub/capture hub"
install_companions() {  # install_companions [language]
  {
    printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n'
    [ $# -gt 0 ] && printf '"RDKLANG"="%s"\n' "$1"
    printf '\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk\\QMVTZD]\n'
    printf '"RDKNAME"="%s"\n"SCHNAME"="%s"\n' "$WORK/Roster Desk/roster desk" "$WORK/Rapid Capture Hub/capture hub"
  } >"$WORK/HKEY_LOCAL_MACHINE.reg"
}
install_companions
started_count_is() { test "$(ls "$WORK" | grep -c '^started\.[0-9]*$')" -eq "$1"; }

start_launcher() {
  "$LAUNCHER" "$@" >>"$WORK/launcher.log" 2>&1 &
  LAUNCHER_PID=$!
  PIDS+=("$LAUNCHER_PID")
}
main_window() { xdotool search --onlyvisible --name '^Quorin 2950MFP$' 2>/dev/null | head -1; }
window_shown() { [ -n "$(main_window)" ]; }
window_hidden() { [ -z "$(main_window)" ]; }
# The tray icon: the launcher's small window embedded in the notification area.
tray_icon() {
  local w WIDTH HEIGHT X Y SCREEN WINDOW
  for w in $(xdotool search --onlyvisible --class "$CLASS" 2>/dev/null); do
    # A tooltip or menu may be gone between the search and this question.
    WIDTH=9999 HEIGHT=9999
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    if [ "$WIDTH" -le 32 ] && [ "$HEIGHT" -le 32 ]; then echo "$w"; return 0; fi
  done
  return 1
}
export -f tray_icon
# The tray menu: an unnamed launcher window that is neither the main window nor the icon.
tray_menu() {
  local w main icon
  main=$(main_window)
  icon=$(tray_icon)
  for w in $(xdotool search --onlyvisible --class "$CLASS" 2>/dev/null); do
    if [ "$w" != "$main" ] && [ "$w" != "$icon" ]; then echo "$w"; return 0; fi
  done
  return 1
}
geometry() {  # prints "x y w h" of a window (zeros when it is gone)
  local X=0 Y=0 WIDTH=0 HEIGHT=0 SCREEN WINDOW
  [ -n "$1" ] && eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  echo "$X $Y $WIDTH $HEIGHT"
}
shot() {  # shot <name> [window]: a picture of the screen, or of one window's area
  if [ $# -gt 1 ]; then
    read -r x y w h < <(geometry "$2")
    import -window root -crop "${w}x${h}+${x}+${y}" "$SHOTS/$1.png"
  else
    import -window root "$SHOTS/$1.png"
  fi
}
# On a loaded machine a click can be lost before the icon's window takes
# input; a person would click again, and so does the test.
open_tray_menu() {
  local icon attempt
  for attempt in 1 2 3; do
    [ "$attempt" -gt 1 ] && echo "note: right click number $attempt on the tray icon"
    if icon=$(tray_icon); then
      xdotool mousemove --window "$icon" 8 8 click 3
      within 5 tray_menu && return 0
    else
      sleep 1
    fi
  done
  return 1
}
settle() { sleep 0.3; }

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
read -r bx by bw bh < <(geometry "$WIN")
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
for step in 1 2 3 4 5 6 7 8; do xdotool mousemove --window "$WIN" $((100 + 5)) $((85 + 3)); sleep 0.05; done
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
kill "$TRAYER"
wait "$TRAYER" 2>/dev/null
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
