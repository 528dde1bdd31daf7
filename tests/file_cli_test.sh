#!/usr/bin/env bash
# `trellis file` and `trellis export`: a PC-fax address book written from
# JSON and read back as a table and as JSON (every field kept), entries added
# under free numbers, a duplicate add refused with the entry named, file
# errors with their reasons (missing, not an address book, held by another
# process), refused JSON, and the three CSV export kinds.
# Usage: trellis_test_env file_cli_test.sh TRELLIS GAD_PEER
set -euo pipefail
trellis=$1
peer=$2
# The test folder that trellis_test_env made; WINDIR, SKOLDRIN_STATE and the
# XDG folders point into it.
work=${TEST_FOLDER:?run under trellis_test_env}

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_in() { grep -qF -- "$1" <<<"$2" || fail "expected '$1' in: $2"; }
# Runs a command that must fail with the given exit status; its output is in $out.
expect_status() {
  local want=$1; shift
  local status=0
  out=$("$@" 2>&1) || status=$?
  [ "$status" = "$want" ] || fail "exit status $status instead of $want: $* -> $out"
}

cat > "$work/book.json" <<'JSON'
{"pcfax": [
  {"number": 1, "name": "Jürgen Lab", "phone": "+49 30 1234567", "company": "Varno", "note": "weekdays",
   "comm_mode": 2, "registered": 1765785600, "optional": "x1"},
  {"number": 5, "name": "Print shop", "phone": "089 1112223", "company": "Copy & Co", "registered": 1765789200}],
 "pcfax_groups": [{"number": 1, "name": "Suppliers", "members": [1, 5], "registered": 1765789200}]}
JSON
gad="$work/book.gad"

# ---- write, then read back as a table and as JSON ------------------------------------
out=$("$trellis" file write "$gad" --from-json "$work/book.json")
expect_in "wrote 2 PC-fax entries and 1 group to $gad" "$out"
out=$("$trellis" file read "$gad")
expect_in "PC-fax entries: 2" "$out"
expect_in "Jürgen Lab" "$out"
expect_in "Copy & Co" "$out"
expect_in "2025-12-15 08:00:00 UTC" "$out"
expect_in "PC-fax groups: 1" "$out"
expect_in "1, 5" "$out"

"$trellis" file read "$gad" --json > "$work/read.json"
python3 - "$work/read.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
assert book["pcfax"][0] == {"number": 1, "name": "Jürgen Lab", "phone": "+49 30 1234567", "company": "Varno",
                            "note": "weekdays", "comm_mode": 2, "registered": 1765785600, "optional": "x1"}, book
assert book["pcfax"][1]["number"] == 5 and book["pcfax"][1]["note"] == "" and book["pcfax"][1]["comm_mode"] == 0, book
assert book["pcfax_groups"] == [{"number": 1, "name": "Suppliers", "members": [1, 5], "registered": 1765789200}], book
assert set(book) == {"pcfax", "pcfax_groups"}, book
PY
# What read --json prints writes back to the same book.
"$trellis" file write "$work/copy.gad" --from-json "$work/read.json" > /dev/null
cmp "$gad" "$work/copy.gad" || fail "the JSON round trip changed the file"

# A missing registration time is the time of the write.
echo '{"pcfax": [{"number": 1, "name": "Now", "phone": "1"}]}' > "$work/now.json"
before=$(date +%s)
"$trellis" file write "$work/now.gad" --from-json "$work/now.json" > /dev/null
after=$(date +%s)
registered=$("$trellis" file read "$work/now.gad" --json | python3 -c 'import json,sys; print(json.load(sys.stdin)["pcfax"][0]["registered"])')
[ "$registered" -ge "$before" ] && [ "$registered" -le "$after" ] || fail "registered $registered not the time of the write"

# ---- add -------------------------------------------------------------------------------
echo '{"pcfax": [{"number": 1, "name": "Front desk", "phone": "030 7654321", "registered": 1765792800}]}' \
  > "$work/add.json"
out=$("$trellis" file add "$gad" --from-json "$work/add.json")
expect_in "added 1 PC-fax entry and 0 groups to $gad" "$out"
python3 - <("$trellis" file read "$gad" --json) <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
names = [(e["number"], e["name"]) for e in book["pcfax"]]
assert ("Jürgen Lab" in [n for _, n in names]) and ("Print shop" in [n for _, n in names]), names
added = [num for num, name in names if name == "Front desk"]
assert len(added) == 1 and added[0] not in (1, 5), names  # a free number, not the one given
PY
cp "$gad" "$work/before-dup.gad"
expect_status 1 "$trellis" file add "$gad" --from-json "$work/add.json"
expect_in "an entry with the same name and phone number is already in the file (0x20000010)" "$out"
expect_in "already in the file: Front desk, 030 7654321" "$out"
expect_in "nothing was added" "$out"
cmp "$gad" "$work/before-dup.gad" || fail "a refused add changed the file"

# ---- file errors -----------------------------------------------------------------------
expect_status 1 "$trellis" file read "$work/missing.gad"
expect_in "missing.gad: file not found (error 2)" "$out"
printf 'not an address book\n' > "$work/other.gad"
expect_status 1 "$trellis" file read "$work/other.gad"
expect_in "other.gad: not an address book file (0x20000008)" "$out"
expect_status 1 "$trellis" export "$work/x.csv" --kind pcfax --from-file "$work/other.gad"
expect_in "not an address book file (0x20000008)" "$out"

# Another process holds the file: a write is refused and the file kept.
coproc PEER { "$peer" lock "$gad"; }
read -r line <&"${PEER[0]}"
[ "$line" = locked ] || fail "gad_peer could not lock: $line"
expect_status 1 "$trellis" file write "$gad" --from-json "$work/now.json"
expect_in "the file is in use by another program (error 32)" "$out"
expect_status 1 "$trellis" file add "$gad" --from-json "$work/now.json"
expect_in "the file is in use by another program (error 32)" "$out"
out=$("$trellis" file read "$gad")  # reading stays possible
expect_in "Front desk" "$out"
echo >&"${PEER[1]}"
read -r line <&"${PEER[0]}"
[ "$line" = unlocked ] || fail "gad_peer did not unlock: $line"
peer_pid=$PEER_PID
exec {peer_in}>&"${PEER[1]}"
peer_out=${PEER[1]}
exec {peer_in}>&- {peer_out}>&-  # end of input: the peer exits
wait "$peer_pid" 2>/dev/null || true
cmp "$gad" "$work/before-dup.gad" || fail "a refused write changed the file"

# ---- refused JSON: the place of the fault, nothing written --------------------------------
while IFS='|' read -r json message; do
  printf '%s' "$json" > "$work/bad.json"
  expect_status 1 "$trellis" file write "$gad" --from-json "$work/bad.json"
  expect_in "$message" "$out"
  expect_status 1 "$trellis" file add "$gad" --from-json "$work/bad.json"
  expect_in "$message" "$out"
done <<'CASES'
{"pcfax": [|not valid JSON
[1, 2]|the address book must be a JSON object
{"pcfax": [{"number": 1, "name": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "phone": "1"}]}|pcfax[0]: "name" is longer than 32 characters
{"pcfax": [{"number": 0, "name": "A", "phone": "1"}]}|pcfax[0]: "number" must be a whole number from 1 to 65535
{"pcfax": [{"number": 1, "name": "A", "phone": "1", "comm_mode": 300}]}|pcfax[0]: "comm_mode" must be from 0 to 255
{"pcfax": [{"number": 1, "name": "A", "phone": "1", "registered": 1.5}]}|pcfax[0]: "registered" must be whole seconds since 1970
{"pcfax": [{"number": 1, "name": "A", "phone": 12}]}|pcfax[0]: "phone" must be a text
{"pcfax_groups": [{"number": 1, "name": "G", "members": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31]}]}|pcfax_groups[0]: more than 30 members
{"pcfax": {"number": 1}}|pcfax: must be a list
CASES
cmp "$gad" "$work/before-dup.gad" || fail "refused JSON changed the file"

# ---- export ------------------------------------------------------------------------------
out=$("$trellis" export "$work/pcfax.csv" --kind pcfax --from-file "$gad")
expect_in "exported 3 PC-fax entries to $work/pcfax.csv" "$out"
# Lines end in CR LF, as on the system the files are made for.
grep -q $'weekdays\r$' "$work/pcfax.csv" || fail "pcfax CSV lines do not end in CR LF"
lf() { tr -d '\r' < "$1" > "$1.lf" && mv "$1.lf" "$1"; }
lf "$work/pcfax.csv"
grep -qxF "Print shop,089 1112223,Copy & Co," "$work/pcfax.csv" || fail "pcfax CSV: $(cat "$work/pcfax.csv")"
grep -qxF "Front desk,030 7654321,," "$work/pcfax.csv" || fail "pcfax CSV: $(cat "$work/pcfax.csv")"
[ "$(wc -l < "$work/pcfax.csv")" = 3 ] || fail "pcfax CSV has not 3 lines: $(cat "$work/pcfax.csv")"

# A book as JSON may hold the device lists and the PC-fax lists together.
cat > "$work/device.json" <<'JSON'
{"fax": [{"number": 1, "name": "Lab", "phone": "0123"}, {"number": 12, "name": "Shop", "phone": "0891"}],
 "email": [{"number": 3, "name": "Ann", "address": "ann@example.org"}],
 "pcfax": [{"number": 1, "name": "Desk", "phone": "030", "company": "Varno", "note": "n"}]}
JSON
"$trellis" export "$work/fax.csv" --kind fax --from-json "$work/device.json" > /dev/null
lf "$work/fax.csv"
grep -qE '^"?1"?,"?Lab"?,"?0123"?$' "$work/fax.csv" || fail "fax CSV: $(cat "$work/fax.csv")"
grep -qE '^"?12"?,"?Shop"?,"?0891"?$' "$work/fax.csv" || fail "fax CSV: $(cat "$work/fax.csv")"
"$trellis" export "$work/email.csv" --kind email --from-json "$work/device.json" > /dev/null
lf "$work/email.csv"
grep -qE '^"?3"?,"?Ann"?,"?ann@example.org"?$' "$work/email.csv" || fail "e-mail CSV: $(cat "$work/email.csv")"
"$trellis" export "$work/pc.csv" --kind pcfax --from-json "$work/device.json" > /dev/null
lf "$work/pc.csv"
grep -qxF "Desk,030,Varno,n" "$work/pc.csv" || fail "pcfax CSV from JSON: $(cat "$work/pc.csv")"

# A JSON book without the list asked for is refused as an address book file
# is for --kind fax: no empty CSV that looks like an export of nothing.
printf '{"fax": [{"number": 1, "name": "Lab", "phone": "0123"}], "email": []}' > "$work/device-only.json"
printf '{"pcfax": [{"number": 1, "name": "Desk", "phone": "030"}]}' > "$work/pcfax-only.json"
while IFS='|' read -r kind json message; do
  expect_status 1 "$trellis" export "$work/none.csv" --kind "$kind" --from-json "$work/$json"
  expect_in "$message" "$out"
  expect_in "nothing was written" "$out"
  [ ! -e "$work/none.csv" ] || fail "export --kind $kind of $json wrote a CSV"
done <<'CASES'
pcfax|device-only.json|holds no list of PC-fax entries ("pcfax") (it holds the device's lists: --kind fax or email)
fax|pcfax-only.json|holds no list of fax entries ("fax") (it holds the PC-fax lists: --kind pcfax)
email|pcfax-only.json|holds no list of e-mail entries ("email")
CASES
# A list that is there and empty is exported as it is.
"$trellis" export "$work/empty.csv" --kind email --from-json "$work/device-only.json" > /dev/null
[ -e "$work/empty.csv" ] && [ ! -s "$work/empty.csv" ] || fail "an empty e-mail list did not give an empty CSV"

# Export errors: bad JSON, a CSV in a missing folder.
printf '{"fax": [' > "$work/broken.json"
expect_status 1 "$trellis" export "$work/y.csv" --kind fax --from-json "$work/broken.json"
expect_in "not valid JSON" "$out"
expect_status 1 "$trellis" export "$work/no/such/folder/y.csv" --kind pcfax --from-file "$gad"
expect_in "trellis export: $work/no/such/folder/y.csv:" "$out"

# ---- usage errors (exit status 2) -----------------------------------------------------------
expect_status 2 "$trellis" file write "$gad"
expect_in "write needs --from-json JSON" "$out"
expect_status 2 "$trellis" file remove "$gad"
expect_status 2 "$trellis" export "$work/z.csv" --kind fax --from-file "$gad"
expect_in "an address book file holds only the PC-fax list: use --kind pcfax" "$out"
expect_status 2 "$trellis" export "$work/z.csv" --kind telex --from-json "$work/device.json"
expect_status 2 "$trellis" export "$work/z.csv" --kind pcfax
expect_status 2 "$trellis" export "$work/z.csv" --kind pcfax --from-file "$gad" --from-json "$work/device.json"
[ ! -e "$work/z.csv" ] || fail "a refused export wrote a file"
echo "file and export commands: all checks passed"
