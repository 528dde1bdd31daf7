#!/usr/bin/env bash
# The start-up benchmarks' mark: when the launcher says its first frame is
# on the screen, the X server has that frame. A picture of the screen taken
# while the launcher is held at its mark shows the same window as one taken
# once it has settled; an empty screen would mean the mark came too early.
#
#   launcher_first_frame_test.sh <launcher> <companion probe> [shots folder]
set -uo pipefail
NEEDED_TOOLS=(compare python3)
# shellcheck source=lib/launcher_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/launcher_x11.sh"
SHOTS=${SHOTS:-$WORK}

import -window root "$WORK/empty.png"

for run in 1 2 3; do
  result=$(python3 "$(dirname "${BASH_SOURCE[0]}")/launcher_first_frame.py" "$LAUNCHER" "$SHOTS/first-frame-at-mark.png")
  check "run $run: the launcher said its frame was there and ended" test "$result" = "painted 0"
  differing=$(compare -metric AE "$WORK/empty.png" "$SHOTS/first-frame-at-mark.png" null: 2>&1)
  check "run $run: at the mark the screen shows a window ($differing pixels changed)" test "${differing%%.*}" -gt 1000
done

# The window as it stays, at the place the runs above left it.
start_launcher
check "the launcher shows its window" eventually window_shown
settle
import -window root "$SHOTS/first-frame-settled.png"
differing=$(compare -metric AE "$SHOTS/first-frame-settled.png" "$SHOTS/first-frame-at-mark.png" null: 2>&1)
check "the frame at the mark is the settled window's ($differing pixels differ)" test "${differing%%.*}" -eq 0

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
