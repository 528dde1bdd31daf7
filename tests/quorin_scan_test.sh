#!/usr/bin/env bash
# quorin-scan, the launcher's scanning companion: it becomes the first of
# simple-scan, skanlite and xsane on PATH (the same process, so the
# launcher's start is the scanner's), passes over one that cannot run, and
# without any says which packages to install: on standard error, and in a
# message box on a display, closed with Enter like any.
#
#   quorin_scan_test.sh <quorin-scan>
set -uo pipefail
SCAN=$1
WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$WORK"
}
trap cleanup EXIT

# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"

# A stand-in scanner records its name, its process and its arguments.
fake() {  # fake <folder> <name>
  mkdir -p "$WORK/$1"
  printf '#!/bin/sh\necho "%s $$ $#" > "%s/ran"\n' "$2" "$WORK" >"$WORK/$1/$2"
  chmod 755 "$WORK/$1/$2"
}
fake all simple-scan; fake all skanlite; fake all xsane
fake kde skanlite; fake kde xsane
fake sane xsane
# Executable, but no program the system can run.
mkdir -p "$WORK/broken" && printf '\177ELF broken' >"$WORK/broken/simple-scan" && chmod 755 "$WORK/broken/simple-scan"
mkdir -p "$WORK/none"

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# runs <PATH>: starts quorin-scan as the launcher would and says which
# scanner became that process.
runs() {
  rm -f "$WORK/ran"
  PATH="$1" "$SCAN" 2>"$WORK/err" &
  local pid=$!
  wait "$pid"
  local status=$?
  [ -f "$WORK/ran" ] || { echo "none ($status)"; return; }
  read -r name ran_pid args <"$WORK/ran"
  if [ "$ran_pid" = "$pid" ] && [ "$args" = 0 ]; then echo "$name"; else echo "$name in $ran_pid, not $pid, $args arguments"; fi
}
check "all three: simple-scan" test "$(runs "$WORK/all")" = simple-scan
check "KDE's: skanlite" test "$(runs "$WORK/kde")" = skanlite
check "only xsane" test "$(runs "$WORK/none:$WORK/sane")" = xsane
check "PATH order decides nothing between them" test "$(runs "$WORK/sane:$WORK/kde")" = skanlite
check "one that cannot run is passed over" test "$(runs "$WORK/broken:$WORK/sane")" = xsane
out=$(runs "$WORK/broken")
check "alone it is told ($out)" test "$out" = "none (1)"
check "as not started, with the reason" contains "$(cat "$WORK/err")" "simple-scan could not be started: Exec format error"

out=$(runs "$WORK/none")
check "none: nothing ran, exit status 1 ($out)" test "$out" = "none (1)"
err=$(cat "$WORK/err")
for name in simple-scan skanlite xsane "sudo apt install simple-scan"; do
  check "the message names $name ($err)" contains "$err" "$name"
done
out=$(LANGUAGE=de PATH="$WORK/none" "$SCAN" 2>&1)
check "in the desktop's language ($out)" contains "$out" "Es ist kein Scanprogramm installiert."
check "--version" test "$("$SCAN" --version)" = "quorin-scan 1.0.0"
check "--help tells what it does" contains "$("$SCAN" --help)" "simple-scan"
"$SCAN" stray 2>/dev/null
check "arguments are refused" test $? -eq 2

# ---- the box on a display ---------------------------------------------------
for tool in Xvfb xdotool; do command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }; done
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
within 10 test -s "$WORK/display" || { echo "Xvfb did not start"; exit 1; }
DISPLAY=:$(head -1 "$WORK/display")
export DISPLAY
mkdir -m 700 "$WORK/runtime"
XDG_RUNTIME_DIR=$WORK/runtime PATH="$WORK/none" QT_QPA_PLATFORM=xcb LANGUAGE=en "$SCAN" 2>/dev/null &
SCAN_PID=$!
PIDS+=("$SCAN_PID")
box() { xdotool search --onlyvisible --name '^Rapid Capture Hub$' 2>/dev/null | head -1; }
box_shown() { [ -n "$(box)" ]; }
check "a message box titled Rapid Capture Hub shows" within 15 box_shown
check "quorin-scan waits for it" kill -0 "$SCAN_PID"
xdotool windowfocus --sync "$(box)" key Return
check "Enter closes it and quorin-scan ends" within 10 bash -c "! kill -0 $SCAN_PID"
wait "$SCAN_PID"
check "with exit status 1" test $? -eq 1

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
