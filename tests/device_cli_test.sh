#!/usr/bin/env bash
# `trellis device` against the simulated device: status, the lock password,
# the address book as a table and as JSON (every field; the table leaves out
# the server entries' further texts), a write of an edited JSON book, a
# refused stale write and refused input.
# Usage: trellis_test_env device_cli_test.sh TRELLIS SKOLDRIN.so
set -euo pipefail
trellis=$1
driver=$2
# The test folder that trellis_test_env made; WINDIR, SKOLDRIN_STATE and the
# XDG folders point into it.
work=${TEST_FOLDER:?run under trellis_test_env}
# shellcheck source=lib/device_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/device_env.sh"
install_simulated_driver "$driver"
cat > "$SKOLDRIN_STATE" <<'STATE'
scanfax_password=0042
fax=1|Lab|0123
email=3|Ann|ann@example.org
server=2|1|Scans|ftp.example.com|21|user:secret|||
subject=Scan
STATE

out=$("$trellis" device status)
expect_in "Varno Quorin 2950MFP Scanner: ready (0x21000001)" "$out"

# Without a driver the command says so, where it looked and what to
# install; a file there that is no driver is told apart.
mkdir -p "$work/no-driver" "$work/not-a-driver/twain_32/Varno Quorin 2950MFP"
if out=$(WINDIR="$work/no-driver" "$trellis" device status 2>&1); then fail "no driver, yet a status"; fi
expect_in "no device driver is installed: there is no SKOLDRIN.so in $work/no-driver/twain_32/Varno Quorin 2950MFP" "$out"
expect_in "the trellis-device-simulator package" "$out"
printf 'not a library' >"$work/not-a-driver/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"
if out=$(WINDIR="$work/not-a-driver" "$trellis" device status 2>&1); then fail "a broken driver, yet a status"; fi
expect_in "the device driver $work/not-a-driver/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so cannot be used" "$out"

# The scan/fax lock is found and its password checked.
if out=$("$trellis" device read --password 0041 2>&1 </dev/null); then fail "a wrong password was accepted"; fi
expect_in "scan/fax lock password: the device refused the password (0x20000003)" "$out"
if out=$("$trellis" device read 2>&1 </dev/null); then fail "read without a password"; fi
expect_in "the scan/fax lock is set; give it with --password" "$out"
out=$("$trellis" device password --password 0042)
expect_in "scan/fax lock password accepted" "$out"

# The report: status, both locks, and per list what the device holds and
# can hold, as the device answers (this one holds fewer fax entries than
# the product's usual 200).
sed -i '1i capacity.fax=120' "$SKOLDRIN_STATE"
out=$("$trellis" device info --password 0042)
expect_in "panel lock: not set" "$out"
expect_in "scan/fax lock: set" "$out"
grep -qE '^fax entries +1 +120$' <<<"$out" || fail "fax line: $out"
grep -qE '^e-mail entries +1 +100$' <<<"$out" || fail "e-mail line: $out"
grep -qE '^e-mail body +0 +1$' <<<"$out" || fail "an empty body counts as none held: $out"
out=$("$trellis" device info --password 0042 --json)
python3 - "$out" <<'PY'
import json, sys
o = json.loads(sys.argv[1])
assert o["ready"] and o["locks"] == {"panel": False, "scanfax": True}, o
assert o["lists"]["fax"] == {"held": 1, "capacity": 120}, o
assert o["lists"]["subject"] == {"held": 1, "capacity": 1}, o
assert set(o["lists"]) == {"email", "email_groups", "servers", "fax", "fax_groups", "subject", "body"}, o
PY
# Without the password: the status and the locks, and that the lists need it.
out=$("$trellis" device info 2>&1 </dev/null) || fail "info without the password failed: $out"
expect_in "Varno Quorin 2950MFP Scanner: ready (0x21000001)" "$out"
expect_in "scan/fax lock: set" "$out"
expect_in "lists: need the scan/fax lock's password (give it with --password)" "$out"
grep -qE '^fax entries' <<<"$out" && fail "lists shown without the password: $out"
out=$("$trellis" device info --json 2>&1 </dev/null) || fail "info --json without the password failed: $out"
python3 - "$out" <<'PY'
import json, sys
o = json.loads(sys.argv[1])
assert o["ready"] and o["locks"] == {"panel": False, "scanfax": True}, o
assert o["lists"] is None and o["lists_need_password"] is True, o
PY
echo 'panel_password=1234' >> "$SKOLDRIN_STATE"
out=$("$trellis" device info 2>&1 </dev/null) || fail "info with both locks set: $out"
expect_in "panel lock: set" "$out"
expect_in "lists: need the panel lock's or the scan/fax lock's password" "$out"
sed -i '/^panel_password=1234$/d' "$SKOLDRIN_STATE"
if out=$("$trellis" device info --password 0041 --json 2>&1 </dev/null); then fail "info with a wrong password"; fi
expect_in "the device refused the password" "$out"
sed -i '/^capacity.fax=120$/d' "$SKOLDRIN_STATE"

out=$("$trellis" device read --password 0042)
expect_in "Lab" "$out"
expect_in "ann@example.org" "$out"
expect_in "E-mail subject: Scan" "$out"
[[ "$out" != *secret* ]] || fail "server log-in texts were printed"

"$trellis" device read --password 0042 --json > "$work/book.json"
python3 - "$work/book.json" "$work/edited.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
assert book["email"] == [{"number": 3, "name": "Ann", "address": "ann@example.org"}], book
# Every field is in the JSON, so that it writes back what it read.
assert book["servers"] == [{"number": 2, "type": 1, "name": "Scans", "server": "ftp.example.com", "port": 21,
                            "detail1": "user:secret", "detail2": "", "detail3": "", "detail4": ""}], book
book["email"].append({"number": 4, "name": "Bob", "address": "bob@example.org"})
book["servers"][0]["name"] = "Scan archive"
json.dump(book, open(sys.argv[2], "w"))
PY
out=$("$trellis" device write "$work/edited.json" --base "$work/book.json" --password 0042 --json)
python3 - "$out" <<'PY'
import json, sys
book = json.loads(sys.argv[1])
assert [e["name"] for e in book["email"]] == ["Ann", "Bob"], book
assert book["servers"][0]["name"] == "Scan archive", book
PY
grep -qF "email=4|Bob|bob@example.org" "$SKOLDRIN_STATE" || fail "Bob was not written"
grep -qF "server=2|1|Scan archive|ftp.example.com|21|user:secret|||" "$SKOLDRIN_STATE" || fail "server texts lost"

# The device's e-mail list changed since book.json was read: another change
# to it based on book.json is refused.
python3 - "$work/book.json" "$work/stale.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
book["email"][0]["address"] = "ann@example.com"
json.dump(book, open(sys.argv[2], "w"))
PY
if out=$("$trellis" device write "$work/stale.json" --base "$work/book.json" --password 0042 2>&1); then
  fail "a stale write was not refused"
fi
expect_in "the device changed since" "$out"
grep -qF "email=3|Ann|ann@example.org" "$SKOLDRIN_STATE" || fail "the refused write changed the device"

# A book the device holds already is not written, and no backup is made.
backups="$XDG_STATE_HOME/varno/backups"
"$trellis" device read --password 0042 --json > "$work/same.json"
state_before=$(cat "$SKOLDRIN_STATE")
backups_before=$(ls -A "$backups" 2>/dev/null || true)
out=$("$trellis" device write "$work/same.json" --password 0042)
expect_in "nothing to write: the device holds what $work/same.json holds already" "$out"
[[ "$out" != *written\;* ]] || fail "an equal book was reported written: $out"
[ "$state_before" = "$(cat "$SKOLDRIN_STATE")" ] || fail "an equal book changed the device"
[ "$backups_before" = "$(ls -A "$backups" 2>/dev/null || true)" ] || fail "an equal book made a backup"
err=$("$trellis" device write "$work/same.json" --password 0042 --json 2>&1 >/dev/null)
expect_in '"warnings":["nothing to write' "$err"

# Every write backs the device's book up first, for its owner alone, in a
# folder for its owner alone; the newest 20 are kept, other files stay.
[ "$(stat -c %a "$backups")" = 700 ] || fail "backups folder mode $(stat -c %a "$backups")"
for f in "$backups"/device-*.pab; do
  [ "$(stat -c %a "$f")" = 600 ] || fail "backup $f has mode $(stat -c %a "$f")"
done
newest=$(find "$backups" -maxdepth 1 -regextype posix-extended -regex '.*/device-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.pab' -printf '%f\n' | sort | tail -1)
out=$("$trellis" restore "$backups/$newest" --json)
python3 - "$out" <<'PY'
import json, sys
book = json.loads(sys.argv[1])
# The book before the last write: Bob not yet there, the server not yet renamed.
assert [e["name"] for e in book["email"]] == ["Ann"], book
assert book["servers"][0]["name"] == "Scans", book
PY
for n in $(seq -w 10 34); do : > "$backups/device-20000101-0000$n.pab"; done
echo "mine" > "$backups/notes.txt"
python3 - "$work/same.json" "$work/more.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
book["fax"].append({"number": 7, "name": "Seven", "phone": "7"})
json.dump(book, open(sys.argv[2], "w"))
PY
"$trellis" device write "$work/more.json" --password 0042 > /dev/null
count=$(find "$backups" -maxdepth 1 -name 'device-*.pab' | wc -l)
[ "$count" = 20 ] || fail "$count backups kept: $(ls -la "$backups")"
[ -e "$backups/device-20000101-000010.pab" ] && fail "the oldest backup was kept"
[ "$(cat "$backups/notes.txt")" = mine ] || fail "another file in the backups folder was touched"

# null, as reading shows "no subject", written back means no subject (and
# no body) on the device, with --force too.
for force in "" --force; do
  sed -i 's/^subject=.*/subject=Scan/; s/^body=.*/body=Attached./' "$SKOLDRIN_STATE"
  "$trellis" device read --password 0042 --json > "$work/with.json"
  python3 - "$work/with.json" "$work/none.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
assert book["subject"] == "Scan" and book["body"] == "Attached.", book
book["subject"] = None
book["body"] = None
json.dump(book, open(sys.argv[2], "w"))
PY
  out=$("$trellis" device write "$work/none.json" --password 0042 $force --json)
  python3 -c 'import json,sys; b=json.loads(sys.argv[1]); assert b["subject"] == "" and b["body"] == "", b' "$out" ||
    fail "null did not remove the subject and body ($force): $out"
  grep -qx 'subject=' "$SKOLDRIN_STATE" && grep -qx 'body=' "$SKOLDRIN_STATE" || fail "device keeps a subject ($force)"
  out=$("$trellis" device write "$work/none.json" --password 0042 $force)
  expect_in "nothing to write" "$out"
done

# A backup of a book without subject and body, restored, leaves the device
# with none.
sed -i 's/^subject=.*/subject=Scan/; s/^body=.*/body=Attached./' "$SKOLDRIN_STATE"
"$trellis" backup "$work/none.pab" --from-json "$work/none.json" > /dev/null
"$trellis" restore "$work/none.pab" --to-device --password 0042 > /dev/null
grep -qx 'subject=' "$SKOLDRIN_STATE" && grep -qx 'body=' "$SKOLDRIN_STATE" || fail "restore kept the device's subject"

# --force writes only the lists that conflict; a list the JSON leaves as it
# was read stays as someone else changed it on the device.
"$trellis" device read --password 0042 --json > "$work/read.json"
python3 - "$work/read.json" "$work/fax-edit.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
book["fax"][0]["name"] = "Lab (mine)"
json.dump(book, open(sys.argv[2], "w"))
PY
sed -i 's/^fax=1|Lab|0123$/fax=1|Lab (panel)|0123/; s/^email=3|Ann|/email=3|Ann (panel)|/' "$SKOLDRIN_STATE"
before=$(cat "$SKOLDRIN_STATE")
if out=$("$trellis" device write "$work/fax-edit.json" --password 0042 2>&1); then fail "a conflicting write went through"; fi
expect_in "the device changed since $work/fax-edit.json was read, in fax entries and groups, which the JSON changes as well; nothing was written" "$out"
expect_in "--force writes the JSON's fax entries and groups all the same, undoing what changed on the device in them" "$out"
[[ "$out" != *e-mail* ]] || fail "the refusal names a list that does not conflict: $out"
[ "$before" = "$(cat "$SKOLDRIN_STATE")" ] || fail "the refused write changed the device"
out=$("$trellis" device write "$work/fax-edit.json" --password 0042 --force 2>&1)
expect_in "writing the JSON's fax entries and groups over what changed on the device" "$out"
expect_in "kept the device's e-mail entries and groups" "$out"
grep -qxF 'fax=1|Lab (mine)|0123' "$SKOLDRIN_STATE" || fail "--force did not write the conflicting fax list"
grep -qF 'email=3|Ann (panel)|' "$SKOLDRIN_STATE" || fail "--force undid the panel's e-mail change"

# Bad input is refused with the place of the fault, and nothing is written.
before=$(cat "$SKOLDRIN_STATE")
printf '{"fax": [{"number": 1, "name": "%s", "phone": "1"}]}' "$(printf 'x%.0s' {1..40})" > "$work/long.json"
if out=$("$trellis" device write "$work/long.json" --password 0042 2>&1); then fail "a too long name was accepted"; fi
expect_in 'fax[0]: "name" is longer than 32 characters' "$out"
printf '{"fax": [' > "$work/broken.json"
if out=$("$trellis" device write "$work/broken.json" --password 0042 2>&1); then fail "broken JSON was accepted"; fi
expect_in "not valid JSON" "$out"
[ "$before" = "$(cat "$SKOLDRIN_STATE")" ] || fail "refused input changed the device"
# Without a backup nothing is written: a backups folder that cannot be made.
before=$(cat "$SKOLDRIN_STATE")
mkdir -p "$work/nostate" && : > "$work/nostate/varno"
if out=$(XDG_STATE_HOME="$work/nostate" "$trellis" device write "$work/more.json" --password 0042 --force 2>&1); then
  fail "a write went out without a backup"
fi
expect_in "backing the device's book up to $work/nostate/varno/backups before writing" "$out"
expect_in "nothing was written" "$out"
[ "$before" = "$(cat "$SKOLDRIN_STATE")" ] || fail "a write without a backup changed the device"

# A device that stops answering somewhere in a write: the command says how
# far the write came, and where it came halfway names the backup, which puts
# the old book back.
# shellcheck source=lib/device_write_books.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/device_write_books.sh"
make_write_books "$trellis" "$work"
halfway=0
for n in $(seq 0 60); do
  { cat "$work/old.state"; echo "fault.after=$n"; echo "fault.silence=1"; } > "$SKOLDRIN_STATE"
  status=0
  out=$("$trellis" device write "$work/new.json" 2>&1) || status=$?
  book_lines "$SKOLDRIN_STATE" > "$work/now.lines"
  if [ "$status" = 0 ]; then
    cmp -s "$work/now.lines" "$work/new.lines" || fail "fault after $n: written, but the device holds: $(cat "$work/now.lines")"
  elif ! grep -qF "writing the device" <<<"$out"; then
    # Failed while it read the device, before the write.
    cmp -s "$work/now.lines" "$work/old.lines" || fail "fault after $n: $out"
  elif grep -qF "nothing was written" <<<"$out"; then
    cmp -s "$work/now.lines" "$work/old.lines" || fail "fault after $n: 'nothing was written', but: $out"
  elif grep -qF "holds the new book all the same" <<<"$out"; then
    cmp -s "$work/now.lines" "$work/new.lines" || fail "fault after $n: $out"
  else
    expect_in "holds part of the new book" "$out"
    backup=$(sed -n "s/.*'trellis restore \(.*\) --to-device' puts it back.*/\1/p" <<<"$out" | head -1)
    [ -f "$backup" ] || fail "fault after $n: no backup named: $out"
    halfway=$((halfway + 1))
    sed -i '/^fault\./d' "$SKOLDRIN_STATE"
    "$trellis" restore "$backup" --to-device > /dev/null
    book_lines "$SKOLDRIN_STATE" | cmp -s - "$work/old.lines" || fail "fault after $n: the backup did not put the old book back"
  fi
done
[ "$halfway" -gt 0 ] || fail "no fault came in the middle of a write"
echo "faults in the middle of a write: $halfway of 61, each undone by its backup"
echo "device command: all checks passed"
