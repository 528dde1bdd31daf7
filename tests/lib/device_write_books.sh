# shellcheck shell=bash
# The books of the tests of device writes that go wrong, sourced by them:
# the device's book before the write and the edited one, which changes every
# category and drops an e-mail entry, so that the write's first packet (the
# deletion of the e-mail slots the new book leaves free) changes the device.
# make_write_books TRELLIS FOLDER leaves in FOLDER: old.state (the device's
# state before), new.json (the book to write), old.lines and new.lines (the
# device's book before and after the write, as book_lines gives it); the
# device, whose state is $SKOLDRIN_STATE, holds the new book then.

# The records of a state file, one sorted line each.
book_lines() { grep -E '^(fax|fax_group|email|email_group|server|subject|body)=' "$1" | LC_ALL=C sort; }

make_write_books() {
  local trellis=$1 work=$2
  cat > "$work/old.state" <<'STATE'
fax=1|Lab|0123
fax=2|Shop|0456
email=3|Ann|ann@example.org
email=4|Bob|bob@example.org
server=2|1|Scans|ftp.example.com|21|user:secret|||
subject=Scan
body=Attached.
STATE
  cp "$work/old.state" "$SKOLDRIN_STATE"
  "$trellis" device read --json > "$work/old.json"
  python3 - "$work/old.json" "$work/new.json" <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
del book["base"]
book["fax"] = [{"number": 5, "name": "Five", "phone": "5"}]
book["email"] = [dict(book["email"][0], name="Anna")]
book["servers"][0]["name"] = "Archive"
book["subject"] = "Scanned"
book["body"] = "See attachment."
json.dump(book, open(sys.argv[2], "w"))
PY
  "$trellis" device write "$work/new.json" > /dev/null
  book_lines "$SKOLDRIN_STATE" > "$work/new.lines"
  book_lines "$work/old.state" > "$work/old.lines"
  if cmp -s "$work/new.lines" "$work/old.lines"; then
    echo "FAIL: the new book is the old one" >&2
    exit 1
  fi
}
