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
mkdir -p "$WINDIR/twain_32/Varno Quorin 2950MFP"
cp "$driver" "$WINDIR/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"
cat > "$SKOLDRIN_STATE" <<'STATE'
scanfax_password=0042
fax=1|Lab|0123
email=3|Ann|ann@example.org
server=2|1|Scans|ftp.example.com|21|user:secret|||
subject=Scan
STATE

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_in() { grep -qF -- "$1" <<<"$2" || fail "expected '$1' in: $2"; }

out=$("$trellis" device status)
expect_in "Varno Quorin 2950MFP Scanner: ready (0x21000001)" "$out"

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
if out=$("$trellis" device info 2>&1 </dev/null); then fail "info read a locked device without its password"; fi
expect_in "the scan/fax lock is set; give it with --password" "$out"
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

# Bad input is refused with the place of the fault, and nothing is written.
before=$(cat "$SKOLDRIN_STATE")
printf '{"fax": [{"number": 1, "name": "%s", "phone": "1"}]}' "$(printf 'x%.0s' {1..40})" > "$work/long.json"
if out=$("$trellis" device write "$work/long.json" --password 0042 2>&1); then fail "a too long name was accepted"; fi
expect_in 'fax[0]: "name" is longer than 32 characters' "$out"
printf '{"fax": [' > "$work/broken.json"
if out=$("$trellis" device write "$work/broken.json" --password 0042 2>&1); then fail "broken JSON was accepted"; fi
expect_in "not valid JSON" "$out"
[ "$before" = "$(cat "$SKOLDRIN_STATE")" ] || fail "refused input changed the device"
echo "device command: all checks passed"
