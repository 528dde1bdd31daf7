#!/usr/bin/env bash
# `trellis device write` against a device whose replies go bad once the
# write is out: at every command from the first write packet to the last, a
# malformed, garbled, halved or cut reply (once, or from then on). The
# device takes the whole write (the write packets want no reply; the bad one
# is a reply of the read that follows the write), and the command says so:
# once it has read the device back, that it holds the new book all the same;
# when the device's replies stay bad, that the write may have reached it and
# how to read it back, naming the backup that puts the old book back.
# Usage: trellis_test_env device_write_faults_test.sh TRELLIS SKOLDRIN.so
set -euo pipefail
trellis=$1
driver=$2
work=${TEST_FOLDER:?run under trellis_test_env}
mkdir -p "$WINDIR/twain_32/Varno Quorin 2950MFP"
cp "$driver" "$WINDIR/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_in() { grep -qF -- "$1" <<<"$2" || fail "expected '$1' in: $2"; }
state_value() { sed -n "s/^$1=//p" "$SKOLDRIN_STATE"; }

# shellcheck source=lib/device_write_books.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/device_write_books.sh"
make_write_books "$trellis" "$work"

# The device counts its commands down from fault.after: what is left after
# a whole write tells how many commands it took.
{ cat "$work/old.state"; echo "fault.after=100000"; } > "$SKOLDRIN_STATE"
"$trellis" device write "$work/new.json" > /dev/null
total=$((100000 - $(state_value fault.after)))
# The first write packet, the first command that changes the device: the
# smallest n for which a device falling silent at command n has already
# changed (commands 0 to n - 1 went through), less one. Found by halving, as
# the device changes from one n on.
changed_before() {
  { cat "$work/old.state"; echo "fault.after=$1"; echo "fault.silence=1"; } > "$SKOLDRIN_STATE"
  "$trellis" device write "$work/new.json" > /dev/null 2>&1 || true
  ! book_lines "$SKOLDRIN_STATE" | cmp -s - "$work/old.lines"
}
low=0 high=$total
while [ "$low" -lt "$high" ]; do
  mid=$(((low + high) / 2))
  if changed_before "$mid"; then high=$mid; else low=$((mid + 1)); fi
done
first_write=$((low - 1))
[ "$first_write" -gt 0 ] && [ "$first_write" -lt "$total" ] || fail "no write packet found in $total commands"
echo "a write takes $total commands, the first write packet is command $first_write"

# Each fault; how long it lasts (1: this reply only; many: every reply from
# then on); the commands it is tried at.
middle=$(((first_write + total - 1) / 2))
every=$(seq "$first_write" $((total - 1)) | tr '\n' ' ')
faults=(
  "fault.malformed=1|$every"
  "fault.malformed=1000|$every"
  "fault.garbage=1|$first_write $middle $((total - 1))"
  "fault.garbage=1000|$first_write $middle $((total - 1))"
  "fault.short=1000|$first_write $middle $((total - 1))"
  "fault.truncate=6\nfault.truncate_count=1000|$first_write $middle $((total - 1))"
)
runs=0
for entry in "${faults[@]}"; do
  fault=${entry%%|*}
  for n in ${entry#*|}; do
    runs=$((runs + 1))
    { cat "$work/old.state"; echo "fault.after=$n"; printf '%b\n' "$fault"; } > "$SKOLDRIN_STATE"
    status=0
    out=$("$trellis" device write "$work/new.json" 2>&1) || status=$?
    what="$(printf '%b' "$fault" | tr '\n' ' ')at command $n"
    [ "$status" = 1 ] || fail "$what: exit status $status: $out"
    book_lines "$SKOLDRIN_STATE" | cmp -s - "$work/new.lines" ||
      fail "$what: the device did not take the whole write: $(book_lines "$SKOLDRIN_STATE")"
    expect_in "trellis device: writing the device: the device sent a malformed reply (0x2000000C)" "$out"
    if [[ $fault == *=1 ]]; then
      # The read that follows the failure gets good replies again.
      expect_in "trellis device: the device holds the new book all the same" "$out"
    else
      expect_in "trellis device: the write may have reached the device, whole or in part, but reading it back failed: the device sent a malformed reply (0x2000000C)" "$out"
      expect_in "trellis device: 'trellis device read' shows what the device holds; the book it held before is in " "$out"
      backup=$(sed -n "s/.*'trellis restore \(.*\) --to-device' puts it back.*/\1/p" <<<"$out" | head -1)
      [ -f "$backup" ] || fail "$what: no backup named: $out"
      if [ "$n" = "$first_write" ] || [ "$n" = $((total - 1)) ]; then
        # Once the device answers again, what the message says to do does
        # what it says: the read shows the new book, the backup the old one.
        sed -i '/^fault\./d' "$SKOLDRIN_STATE"
        "$trellis" device read --json > "$work/read.json"
        python3 - "$work/read.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
assert book["fax"][0]["name"] == "Five" and book["subject"] == "Scanned", book
PY
        "$trellis" restore "$backup" --to-device > /dev/null
        book_lines "$SKOLDRIN_STATE" | cmp -s - "$work/old.lines" || fail "$what: the backup did not put the old book back"
      fi
    fi
    # The write ended, badly but not unfinished: no later command tells of it.
    sed -i '/^fault\./d' "$SKOLDRIN_STATE"
    after=$("$trellis" device status 2>&1) || fail "$what: status afterwards: $after"
    [[ $after != *"never finished"* ]] || fail "$what: told as unfinished: $after"
  done
done

# With --json the same, as the error and its details.
{ cat "$work/old.state"; echo "fault.after=$middle"; echo "fault.malformed=1000"; } > "$SKOLDRIN_STATE"
out=$("$trellis" device write "$work/new.json" --json 2>&1 >/dev/null) && fail "--json: the write succeeded"
python3 - "$out" <<'PY'
import json, sys
o = json.loads(sys.argv[1])
assert o["error"] == "writing the device: the device sent a malformed reply (0x2000000C)", o
assert o["code"] == 0x2000000C and o["status"] == 1, o
assert any(d.startswith("the write may have reached the device") for d in o["details"]), o
assert any(d.startswith("'trellis device read' shows what the device holds") for d in o["details"]), o
PY
echo "device write with bad replies after the write: all $runs runs said what became of it"
