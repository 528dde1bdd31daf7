#!/usr/bin/env bash
# The demo session; takes the build folder. Everything it writes stays in a
# temporary folder that is removed at the end.
set -euo pipefail
build=$(cd "$1" && pwd)
trellis="$build/bin/trellis"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step() { printf '\n== %s\n' "$*"; }

step "version"
"$trellis" version

step "buffer encoding: encode and decode a file with a 7-byte key"
printf 'Speed dial 12: Varno support, +49 30 1234567\n' > "$work/plain.txt"
"$trellis" cipher encode --key-hex 0011223344aabb "$work/plain.txt" "$work/cipher.bin"
"$trellis" cipher decode --key-hex 0011223344aabb "$work/cipher.bin" "$work/decoded.bin"
printf 'plain %s bytes, enciphered %s bytes\n' "$(stat -c %s "$work/plain.txt")" "$(stat -c %s "$work/cipher.bin")"
# Decoding keeps the zero padding of the last block: strip it to compare.
tr -d '\000' < "$work/decoded.bin" | cmp - "$work/plain.txt" && echo "round trip: identical"

# ---- device address book backup --------------------------------------------
# The simulated device holds a small address book; it is backed up to a file,
# the file is read back, the device is emptied and the backup restored onto it.
device_windir="$work/windows"
mkdir -p "$device_windir/twain_32/Varno Quorin 2950MFP"
ln -sf "$build/lib/SKOLDRIN.so" "$device_windir/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"
mkdir -m 700 "$work/backup-runtime"  # Qt wants a private runtime folder
on_device() {
  WINDIR="$device_windir" SKOLDRIN_STATE="$work/device.state" XDG_RUNTIME_DIR="$work/backup-runtime" "$@"
}
cat > "$work/device.state" <<'STATE'
fax=1|Varno support|0301234567
fax=2|Front desk|0307654321
fax=12|Print shop|0891112223
fax_group=1|Everyone|1,2,12
email=1|Anna Berg|anna.berg@example.com
email=2|Scan archive|archive@example.com
email_group=1|Team|1,2
server=1|1|Scans|ftp.example.com|21|/incoming|||
subject=Scanned pages
body=Please find the scanned pages attached.
STATE
cp "$work/device.state" "$work/demo-book.state"  # the editor opens on it at the end

step "backup: the device's address book to a backup file"
on_device "$trellis" backup "$work/device.pab"
printf 'backup file: %s bytes; its PJL envelope:\n' "$(stat -c %s "$work/device.pab")"
# The 9-byte exit command, then four text lines of 111 bytes in all.
head -c 120 "$work/device.pab" | tail -c 111 | tr -d '\r'

step "restore: what the backup file holds"
"$trellis" restore "$work/device.pab"

step "backup: a book given as JSON (the form 'trellis restore --json' prints)"
"$trellis" restore "$work/device.pab" --json > "$work/book.json"
sed -i 's/"Print shop"/"Copy shop"/' "$work/book.json"
"$trellis" backup "$work/edited.pab" --from-json "$work/book.json"
"$trellis" restore "$work/edited.pab" | grep -E '^Fax entries|shop'

step "restore: onto the device after its address book was wiped"
grep -v -E '^(fax|fax_group|email|email_group|server|subject|body)=' "$work/device.state" > "$work/wiped.state" || true
mv "$work/wiped.state" "$work/device.state"
on_device "$trellis" restore "$work/device.pab" --to-device

step "restore: a damaged backup file is refused"
cp "$work/device.pab" "$work/damaged.pab"
printf 'X' | dd of="$work/damaged.pab" bs=1 seek=130 conv=notrunc status=none
"$trellis" restore "$work/damaged.pab" || echo "(refused, exit status $?)"

# ---- the device's address book, read, changed and written back ------------------
# A session with the simulated device: its status, its address book as a
# table and as JSON, one change made to the JSON, the change written back
# (only the changed categories go to the device), and the device read again.
jobs_windir="$work/jobs-windows"
mkdir -p "$jobs_windir/twain_32/Varno Quorin 2950MFP"
ln -sf "$build/lib/SKOLDRIN.so" "$jobs_windir/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"
mkdir -m 700 "$work/jobs-runtime"  # Qt wants a private runtime folder
jobs_device() {
  WINDIR="$jobs_windir" SKOLDRIN_STATE="$work/jobs-device.state" XDG_RUNTIME_DIR="$work/jobs-runtime" \
    "$trellis" device "$@"
}
cat > "$work/jobs-device.state" <<'STATE'
panel_password=2950
fax=1|Varno support|0301234567
fax=2|Front desk|0307654321
fax_group=1|Everyone|1,2
email=1|Anna Berg|anna.berg@example.com
server=1|1|Scans|ftp.example.com|21|/incoming|||
subject=Scanned pages
body=Please find the scanned pages attached.
STATE

step "device: status"
jobs_device status

step "device: the panel lock password is checked"
jobs_device password --password 1111 || echo "(refused, exit status $?)"
jobs_device password --password 2950

step "device: what it holds and can hold, and which locks are set"
jobs_device info --password 2950

step "device: its address book"
jobs_device read --password 2950

step "device: the address book as JSON, then a fax entry added and the subject changed"
jobs_device read --password 2950 --json > "$work/book.json"
python3 - "$work/book.json" "$work/changed.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
book["fax"].append({"number": 12, "name": "Print shop", "phone": "0891112223"})
book["fax_groups"][0]["members"].append(12)
book["subject"] = "Scans from the Quorin"
json.dump(book, open(sys.argv[2], "w"), indent=1)
PY
diff <(python3 -m json.tool "$work/book.json") <(python3 -m json.tool "$work/changed.json") || true

step "device: the change written back (fax and subject only; the JSON records what it was read from)"
jobs_device write "$work/changed.json" --password 2950

step "device: read again"
jobs_device read --password 2950

step "device: a second change made from the old JSON is refused: the device changed since"
python3 - "$work/book.json" "$work/stale.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
book["subject"] = "Written from an old copy"
json.dump(book, open(sys.argv[2], "w"))
PY
jobs_device write "$work/stale.json" --password 2950 || echo "(refused, exit status $?)"

# ---- the PC-fax address book file ------------------------------------------------
# A small PC-fax address book written from JSON to an address book file, read
# back as a table, one entry added (a second add of it is refused as a
# duplicate), and the entries exported to a CSV file.
cat > "$work/pcfax.json" <<'JSON'
{"pcfax": [
  {"number": 1, "name": "Varno support", "phone": "+49 30 1234567", "company": "Varno", "note": "weekdays 8-17",
   "comm_mode": 0, "registered": 1765785600},
  {"number": 2, "name": "Print shop", "phone": "089 1112223", "company": "Copy & Co", "note": "",
   "comm_mode": 0, "registered": 1765789200}],
 "pcfax_groups": [{"number": 1, "name": "Suppliers", "members": [1, 2], "registered": 1765789200}]}
JSON
cat > "$work/pcfax-add.json" <<'JSON'
{"pcfax": [{"number": 1, "name": "Front desk", "phone": "030 7654321", "company": "Varno",
            "registered": 1765792800}]}
JSON

step "file: a PC-fax address book written from JSON"
"$trellis" file write "$work/pcfax.gad" --from-json "$work/pcfax.json"

step "file: read back"
"$trellis" file read "$work/pcfax.gad"

step "file: an entry added (it takes the next free number)"
"$trellis" file add "$work/pcfax.gad" --from-json "$work/pcfax-add.json"
"$trellis" file add "$work/pcfax.gad" --from-json "$work/pcfax-add.json" || echo "(refused, exit status $?)"

step "file: read again"
"$trellis" file read "$work/pcfax.gad"

step "export: the PC-fax entries to CSV"
"$trellis" export "$work/pcfax.csv" --kind pcfax --from-file "$work/pcfax.gad"
cat "$work/pcfax.csv"

# ---- the editor ---------------------------------------------------------------
# With a display, Roster Desk opens on the simulated device's book and a
# PC-fax address book of its own; the demo ends when its window is closed.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$build/bin/roster-desk" ]; then
  step "Roster Desk: the address book editor on the simulated device (close its window to end the demo)"
  mkdir -m 700 "$work/editor"
  cp "$work/demo-book.state" "$work/editor-device.state"
  WINDIR="$device_windir" SKOLDRIN_STATE="$work/editor-device.state" XDG_RUNTIME_DIR="$work/editor" \
    XDG_CONFIG_HOME="$work/editor" XDG_DATA_HOME="$work/editor" XDG_STATE_HOME="$work/editor" \
    "$build/bin/roster-desk" "$work/pcfax.gad" || true
  echo "the simulated device now holds:"
  WINDIR="$device_windir" SKOLDRIN_STATE="$work/editor-device.state" "$trellis" device read | head -20
fi
