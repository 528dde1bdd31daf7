#!/usr/bin/env bash
# trellis import as a person runs it: the wizard on a real X server (Xvfb),
# driven by xdotool through the file, field assignment and record pages;
# the chosen rows come out as JSON, or are added to an address book file
# with a JSON report; the CSV file may come from standard input.
#
#   trellis_test_env import_x11_test.sh TRELLIS
set -uo pipefail
trellis=$1
work=${TEST_FOLDER:?run under trellis_test_env}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/lib/setup.sh installs it)"; exit 1; }
done

# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"

# -noreset: by default the server resets when its last client leaves, and a
# client that connects during that reset (the wizard starting while xdotool
# polls for its window) is dropped with "could not connect to display".
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; wait $XVFB 2>/dev/null' EXIT
within 10 test -s "$work/display" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(head -1 "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
# No session bus: the desktop settings are the toolkit's defaults.
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY LANGUAGE

window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
# The title a window manager and a task bar show for a window.
title_of() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
# Clicks at a point of a window, in the window's own coordinates (the
# dialogs are laid out in dialog units, the same on every run).
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }

# Runs the wizard on in.csv: file page, destination page, field assignment (Name -> name,
# Fax -> phone number, first row as titles), every row chosen, Finish.
# Whatever trellis prints lands in out.txt, its errors in err.txt.
run_wizard() {
  "$trellis" import "${SOURCE:-$work/in.csv}" --to pcfax "$@" <"$work/in.csv" >"$work/out.txt" 2>"$work/err.txt" &
  local pid=$! w d
  within 20 window "Import Wizard" || { echo "no wizard"; kill "$pid"; return 1; }
  w=$(window "Import Wizard")
  xdotool windowfocus --sync "$w"
  if [ -n "${BOX_FIRST:-}" ]; then
    # The file is gone when Next is first pressed: the page says so in a
    # message box, and the file is back for the second Next.
    mv "$work/in.csv" "$work/in.csv.away"
    xdotool key Return
    within 10 window Warning || { echo "no message box"; kill "$pid"; return 1; }
    BOX_TITLE=$(title_of "$(window Warning)")
    xdotool key Return
    mv "$work/in.csv.away" "$work/in.csv"
    within 10 bash -c "! xdotool search --onlyvisible --name '^Warning\$'"
    xdotool windowfocus --sync "$w"
  fi
  xdotool key Return  # the file page: Next
  sleep 1.5
  xdotool key Return  # the destination page (PC fax chosen): Next
  sleep 1.5
  click "$w" 300 108  # Assign the selected column (Name) to the name
  click "$w" 26 117   # the Fax column
  click "$w" 300 161  # Assign it to the phone number
  click "$w" 19 354   # the first row holds the titles
  xdotool key Return  # Next: the record selection dialog opens
  within 20 window "Select Data to Import" || {
    echo "no record dialog"
    [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/import-x11-no-record-dialog.png"
    kill "$pid"
    return 1
  }
  d=$(window "Select Data to Import")
  DIALOG_TITLE=$(title_of "$d")
  sleep 1
  click "$d" 87 59    # into the list of rows
  for key in ctrl+a alt+a Return; do  # all rows, Add, OK
    xdotool key "$key"
    sleep 0.5
  done
  xdotool windowfocus --sync "$w"
  xdotool key Return  # Finish
  wait "$pid"
}

printf 'Name,Fax\r\nAnn,123\r\nBob,456\r\nCy,555 01\r\nDee,\r\nEve,(0)1\r\n' >"$work/in.csv"

run_wizard --json
rc=$?
check "the import ends well ($(cat "$work/err.txt"))" test $rc -eq 0
check "the chosen rows come out as JSON ($(cat "$work/out.txt"))" python3 - "$work/out.txt" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
assert list(book) == ["pcfax"], book
assert [(e["name"], e["phone"]) for e in book["pcfax"]] == [("Ann", "123"), ("Bob", "456")], book
PY
# The rows the import left out, one line per reason with the first of them
# (with --json among the run's warnings on standard error).
check "it names the rows left out and why ($(cat "$work/err.txt"))" python3 - "$work/err.txt" <<'PY'
import json, sys
o = json.load(open(sys.argv[1]))
assert o["warnings"] == [
    "skipped 2 rows: the fax number holds characters other than 0-9 * # : = - (first: row 4: Cy, 555 01)",
    "skipped 1 row: the name or number column is empty or missing (first: row 5: Dee, )"], o
PY

# The same rows from standard input.
cp "$work/out.txt" "$work/from-file.txt"
SOURCE=- run_wizard --json
rc=$?
check "an import from standard input ends well ($(cat "$work/err.txt"))" test $rc -eq 0
check "with the same rows ($(cat "$work/out.txt"))" python3 - "$work/from-file.txt" "$work/out.txt" <<'PY'
import json, sys
rows = [[(e["name"], e["phone"]) for e in json.load(open(p))["pcfax"]] for p in sys.argv[1:]]
assert rows[0] == rows[1] == [("Ann", "123"), ("Bob", "456")], rows
PY

run_wizard --gad "$work/book.gad"
rc=$?
check "the import into a file ends well ($(cat "$work/err.txt"))" test $rc -eq 0
check "it reports what was added ($(cat "$work/out.txt"))" \
  test "$(cat "$work/out.txt")" = "added 2 PC-fax entries to $work/book.gad"
check "and what was left out ($(cat "$work/err.txt"))" \
  grep -qxF "trellis import: skipped 1 row: the name or number column is empty or missing (first: row 5: Dee, )" \
  "$work/err.txt"
out=$("$trellis" file read "$work/book.gad" 2>&1)
check "the file holds the rows ($out)" bash -c "grep -q Ann <<<'$out' && grep -q Bob <<<'$out'"

run_wizard --gad "$work/other.gad" --json
rc=$?
check "with --json the addition is reported as JSON ($(cat "$work/out.txt"))" python3 - "$work/out.txt" "$work/other.gad" <<'PY'
import json, sys
o = json.load(open(sys.argv[1]))
assert o == {"file": sys.argv[2], "action": "add", "pcfax": 2, "pcfax_groups": 0}, o
PY

# Window titles are the dialogs' captions exactly, also after a message box
# (the toolkit adds an application title to every later window's title
# once one has been set).
BOX_FIRST=1 run_wizard --json
rc=$?
check "after a message box the import still ends well ($(cat "$work/err.txt"))" test $rc -eq 0
check "the message box's title is its caption (${BOX_TITLE:-})" test "${BOX_TITLE:-}" = "Warning"
check "a window shown after the box has its caption as title (${DIALOG_TITLE:-})" \
  test "${DIALOG_TITLE:-}" = "Select Data to Import"

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
