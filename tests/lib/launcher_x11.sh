# shellcheck shell=bash
# Shared by the launcher's tests on a real X server: a private folder for
# everything the launcher reads and writes, an Xvfb display, a notification
# area (trayer), the companions installed in folders with spaces, and the
# launcher's windows as xdotool finds them.
#
# Sourced with the test's arguments, <launcher> <companion probe> [shots
# folder]; the sourcing script may set NEEDED_TOOLS first. It gets WORK,
# DISPLAY, PIDS (killed at exit) and the functions below.

LAUNCHER=$1
PROBE=$2
SHOTS=${3:-}
[ -n "$SHOTS" ] && mkdir -p "$SHOTS"

NEEDED_TOOLS+=(Xvfb trayer xdotool xwininfo xprop import)
for tool in "${NEEDED_TOOLS[@]}"; do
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
unset WAYLAND_DISPLAY LANGUAGE

# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# Waits up to 10 s for a command to succeed.
eventually() { within 10 "$@"; }

# ---- an X server on a free display ----------------------------------------
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during that reset (the launcher starting while xdotool
# polls for a window) is dropped with "could not connect to display".
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
eventually test -s "$WORK/display" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
DISPLAY=:$(head -1 "$WORK/display")
export DISPLAY

# ---- the notification area -------------------------------------------------
start_tray_once() {
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true >>"$WORK/trayer.log" 2>&1 &
  TRAYER=$!
  PIDS+=("$TRAYER")
  eventually xdotool search --classname trayer
}
# Under a loaded machine the first client may come before the server takes
# connections on every transport: a tray that could not connect is started
# again.
start_tray() {
  local _
  for _ in 1 2 3; do
    start_tray_once && return 0
    kill "$TRAYER" 2>/dev/null || true
    sleep 1
  done
  echo "trayer did not start"
  cat "$WORK/trayer.log" "$WORK/xvfb.log"
  return 1
}
stop_tray() {
  kill "$TRAYER" 2>/dev/null
  wait "$TRAYER" 2>/dev/null
}

CLASS=QUORIN_2950MFP_LAUNCHER
# shellcheck disable=SC2034  # read by the scripts that source this file
USER_HIVE=$WORK/HKEY_CURRENT_USER.reg
export CLASS

# ---- the companions, installed in folders with spaces in their names ------
mkdir -p "$WORK/Roster Desk" "$WORK/Rapid Capture Hub"
cp "$PROBE" "$WORK/Roster Desk/roster desk"
cp "$PROBE" "$WORK/Rapid Capture Hub/capture hub"
# shellcheck disable=SC2120  # the sourcing scripts pass a language
install_companions() {  # install_companions [language]
  {
    printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk]\n'
    [ $# -gt 0 ] && printf '"RDKLANG"="%s"\n' "$1"
    printf '\n[HKEY_LOCAL_MACHINE\\Software\\Varno\\Roster Desk\\QMVTZD]\n'
    printf '"RDKNAME"="%s"\n"SCHNAME"="%s"\n' "$WORK/Roster Desk/roster desk" "$WORK/Rapid Capture Hub/capture hub"
  } >"$WORK/HKEY_LOCAL_MACHINE.reg"
}
install_companions
started_count_is() { test "$(find "$WORK" -maxdepth 1 -regex '.*/started\.[0-9]*' | wc -l)" -eq "$1"; }

# ---- the launcher and its windows ------------------------------------------
start_launcher() {
  "$LAUNCHER" "$@" >>"$WORK/launcher.log" 2>&1 &
  LAUNCHER_PID=$!
  PIDS+=("$LAUNCHER_PID")
}
launcher_ended() { ! kill -0 "$LAUNCHER_PID" 2>/dev/null; }
main_window() { xdotool search --onlyvisible --name '^Quorin 2950MFP$' 2>/dev/null | head -1; }
window_shown() { [ -n "$(main_window)" ]; }
window_hidden() { [ -z "$(main_window)" ]; }
# The tray icon: the launcher's small window embedded in the notification area.
tray_icon() {
  # The eval below sets all of them; only the size is read.
  # shellcheck disable=SC2034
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
# The tray menu: an unnamed launcher window that is neither the main window
# nor the icon (nor a window manager's frame, which is not the launcher's).
tray_menu() {
  local w main icon
  main=$(main_window)
  icon=$(tray_icon)
  for w in $(xdotool search --onlyvisible --class "$CLASS" 2>/dev/null); do
    if [ "$w" != "$main" ] && [ "$w" != "$icon" ]; then echo "$w"; return 0; fi
  done
  return 1
}
# Prints "x y w h" of a window's own area on the screen, without a window
# manager's frame (zeros when it is gone).
geometry() {
  local info
  if [ -z "$1" ] || ! info=$(xwininfo -id "$1" 2>/dev/null); then
    echo "0 0 0 0"
    return
  fi
  awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
       /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x + 0, y + 0, w + 0, h + 0}' <<<"$info"
}
# The title a window manager and a task bar show for a window.
title_of() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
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
double_click_tray_icon() {
  local icon
  icon=$(tray_icon) || return 1
  xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay 60 1
}
settle() { sleep 0.3; }
