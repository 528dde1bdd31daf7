#!/usr/bin/env bash
# The trellis command never loses data: JSON of the wrong kind, stale or
# lossy JSON, texts that do not fit, files that are no address book, failed
# writes, odd inputs, options taken for file names, locked devices, and the
# terminal and standard output. After every refused or failed command the
# files and the simulated device are byte for byte what they were.
# Usage: trellis_test_env cli_safety_test.sh TRELLIS SKOLDRIN.so
set -euo pipefail
trellis=$(realpath "$1")
driver=$(realpath "$2")
# The test folder that trellis_test_env made; WINDIR, SKOLDRIN_STATE and the
# XDG folders point into it. The files the commands work on, the device's
# state among them, are in files/.
work=${TEST_FOLDER:?run under trellis_test_env}
mkdir -p "$WINDIR/twain_32/Varno Quorin 2950MFP" "$work/files"
cp "$driver" "$WINDIR/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"
export SKOLDRIN_STATE="$work/files/device.state"
files="$work/files"
cd "$files"

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_in() { grep -qF -- "$1" <<<"$2" || fail "expected '$1' in: $2"; }
# Every file below $files with its content: what must not change.
snapshot() { (cd "$files" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum; find . | LC_ALL=C sort); }
# Runs a command that must be refused with exit status 1 (2 for usage) and a
# message; the files and the device stay as they were. Output is in $out.
refused() {
  local want=$1; shift
  local before status=0
  before=$(snapshot)
  out=$("$@" 2>&1) || status=$?
  [ "$status" = "$want" ] || fail "exit status $status instead of $want: $* -> $out"
  [ -n "$out" ] || fail "no message from: $*"
  [ "$before" = "$(snapshot)" ] || fail "files or device changed by the refused: $*"
}
json_ok() { python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$1" || fail "not valid JSON: $(head -c 300 "$1")"; }

device_book() {
  cat > "$SKOLDRIN_STATE" <<'STATE'
fax=1|Lab|0123
fax=2|Shop|0456
fax_group=1|All|1,2
email=3|Ann|ann@example.org
email_group=1|Team|3
server=2|1|Scans|ftp.example.com|21|scans/in|user||
subject=Scan
body=Attached.
STATE
}
device_book

# ---- 4. JSON of the wrong kind ----------------------------------------------------------------
"$trellis" device read --json > read.json
json_ok read.json
echo '{"pcfax": [{"number": 1, "name": "Desk", "phone": "1"}]}' > pcfax.json
refused 1 "$trellis" device write pcfax.json
expect_in 'pcfax: a list of the PC-fax address book' "$out"
refused 1 "$trellis" device write <(echo '{}')
expect_in "holds none of the device's lists" "$out"
refused 1 "$trellis" device write <(echo '{"fax": [], "phone_book": []}')
expect_in 'phone_book: not a list of an address book' "$out"
refused 1 "$trellis" device write <(echo '{"fax": [{"number": 1, "name": "Lab", "fone": "1"}]}')
expect_in 'fax[0]: unknown key "fone"' "$out"
refused 1 "$trellis" file write book.gad --from-json read.json
expect_in "part of the device's address book" "$out"
refused 1 "$trellis" file write book.gad --from-json <(echo '{"pcfax_groups": []}')
expect_in 'holds no list of PC-fax entries' "$out"
# A JSON holding only the fax list changes the fax list and nothing else.
python3 - read.json fax-only.json <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
json.dump({"fax": book["fax"] + [{"number": 9, "name": "New", "phone": "999"}]}, open(sys.argv[2], "w"))
PY
"$trellis" device write <(cat fax-only.json) > /dev/null  # a pipe is read once, as it must be
# The device's fax groups stay, so they must still name entries of the list.
refused 1 "$trellis" device write <(echo '{"fax": [{"number": 1, "name": "Lab", "phone": "0123"}]}')
expect_in "the device's fax_groups (number 1): member 2 is no entry of \"fax\"" "$out"
for line in 'fax=9|New|999' 'fax_group=1|All|1,2' 'email=3|Ann|ann@example.org' 'email_group=1|Team|3' \
    'server=2|1|Scans|ftp.example.com|21|scans/in|user||' 'subject=Scan' 'body=Attached.'; do
  grep -qxF "$line" "$SKOLDRIN_STATE" || fail "lost '$line': $(cat "$SKOLDRIN_STATE")"
done

# ---- 5. writes that would revert other people's changes ------------------------------------------
device_book
"$trellis" device read --json > read.json
python3 - read.json <<'PY'
import json, sys
book = json.load(open(sys.argv[1]))
assert set(book["base"]) == {"email", "fax", "servers", "subject", "body"}, book["base"]
book["fax"][0]["name"] = "Lab 2"
json.dump(book, open("edit-fax.json", "w"))
book["email"][0]["name"] = "Anna"
json.dump(book, open("edit-both.json", "w"))
PY
# Someone changes the e-mail list at the panel.
sed -i 's/^email=3|Ann|ann@example.org$/email=3|Ann|ann@example.net/' "$SKOLDRIN_STATE"
out=$("$trellis" device write edit-fax.json 2>&1 >/dev/null)
expect_in "kept the device's e-mail entries and groups" "$out"
grep -qxF 'fax=1|Lab 2|0123' "$SKOLDRIN_STATE" || fail "the edited fax entry was not written"
grep -qxF 'email=3|Ann|ann@example.net' "$SKOLDRIN_STATE" || fail "the panel's change was reverted"
# An edit of what someone else changed is refused, whole, unless forced.
refused 1 "$trellis" device write edit-both.json
expect_in "the device changed since edit-both.json was read, in e-mail entries and groups" "$out"
"$trellis" device write edit-both.json --force > /dev/null
grep -qxF 'email=3|Anna|ann@example.org' "$SKOLDRIN_STATE" || fail "--force did not write the JSON"

# ---- 2. and 6. nothing reaches the device before everything is known to fit ---------------------------
device_book
"$trellis" device read --json > read.json
python3 - read.json <<'PY'
import json
book = json.load(open("read.json"))
book["email"].append({"number": 4, "name": "Bob", "address": "bob@example.org"})
book["fax"] += [{"number": n, "name": "F%d" % n, "phone": "1"} for n in range(10, 15)]
json.dump(book, open("too-many.json", "w"))
book = json.load(open("read.json"))
book["email"].append({"number": 4, "name": "Bob", "address": "bob@example.org"})
book["fax"][0]["name"] = "\u4e2d" * 31
json.dump(book, open("cjk.json", "w"), ensure_ascii=False)
book = json.load(open("read.json"))
book["fax_groups"][0]["members"] = [1, 2, 7]
json.dump(book, open("bad-member.json", "w"))
book = json.load(open("read.json"))
book["fax"].append(dict(book["fax"][0], name="Twin"))
json.dump(book, open("twin.json", "w"))
PY
echo 'capacity.fax=6' >> "$SKOLDRIN_STATE"
refused 1 "$trellis" device write too-many.json
expect_in "7 fax entries; the device holds 6 (0x20000002); nothing was written" "$out"
refused 1 "$trellis" device write cjk.json
expect_in 'fax[0]: "name" takes 93 bytes as UTF-8; the device'"'"'s field holds 32' "$out"
refused 1 "$trellis" device write bad-member.json
expect_in 'fax_groups[0]: member 7 is no entry of "fax"' "$out"
refused 1 "$trellis" device write twin.json
expect_in 'fax[2]: number 1 is used twice (also by fax[0])' "$out"
refused 1 "$trellis" backup b.pab --from-json cjk.json
expect_in 'fax[0]: "name" takes 93 bytes' "$out"

# ---- 7. every field survives JSON: restore --json, backup --from-json, restore --to-device ------------
device_book
"$trellis" backup first.pab > /dev/null
"$trellis" restore first.pab --json > restored.json
json_ok restored.json
"$trellis" backup again.pab --from-json restored.json > /dev/null
echo 'server=2|1|Scans|ftp.example.com|21|||' > "$SKOLDRIN_STATE"
"$trellis" restore again.pab --to-device > /dev/null
grep -qxF 'server=2|1|Scans|ftp.example.com|21|scans/in|user||' "$SKOLDRIN_STATE" ||
  fail "the server's path was lost: $(cat "$SKOLDRIN_STATE")"
refused 1 "$trellis" backup partial.pab --from-json fax-only.json
expect_in "a backup holds every list of the device; missing: fax_groups, email, email_groups, servers, subject, body" "$out"

# Random books that fill every field: device -> JSON -> device is the same
# device (CLI_SAFETY_SEEDS books, five unless the build says otherwise).
for seed in $(seq "${CLI_SAFETY_SEEDS:-5}"); do
  python3 - "$seed" "$SKOLDRIN_STATE" <<'PY'
import random, sys
random.seed(int(sys.argv[1]))
alphabet = list("abcXYZ019 .,-@|\\\"'") + ["\u00e9", "\u00df", "\u4e2d", "\u6587", "\U0001F600"]
# What the device dials and sends to holds only these.
dial = list("0123456789*#:=-")
mailbox = list("abcXYZ019@.-_")
def text(limit, lines=False, chars=alphabet):
    out, size = ("\n" if lines else ""), (1 if lines else 0)
    for _ in range(300):
        c = random.choice(chars)
        n = len(c.encode())
        if size + n <= limit:
            out, size = out + c, size + n
    return out
def esc(s):
    return "".join("\\x%02X" % b if b < 0x20 or b == 0x7F or b in b"\\|" else chr(b) for b in s.encode()).encode(
        "latin-1").decode("utf-8")
lines = ["capacity.fax=40", "capacity.email=40"]
fax = random.sample(range(1, 41), random.randint(1, 12))
mail = random.sample(range(1, 41), random.randint(1, 12))
for n in fax: lines.append("fax=%d|%s|%s" % (n, esc(text(32)), esc(text(50, chars=dial))))
for n in mail: lines.append("email=%d|%s|%s" % (n, esc(text(32)), esc(text(64, chars=mailbox))))
for g in random.sample(range(1, 7), 3):
    lines.append("fax_group=%d|%s|%s" % (g, esc(text(32)), ",".join(map(str, sorted(random.sample(fax, min(len(fax), 5)))))))
for g in random.sample(range(1, 11), 3):
    lines.append("email_group=%d|%s|%s" % (g, esc(text(32)), ",".join(map(str, sorted(random.sample(mail, min(len(mail), 4)))))))
for n in random.sample(range(1, 33), 4):
    lines.append("server=%d|%d|%s|%s|%d|%s|%s|%s|%s" % (n, random.randint(0, 255), esc(text(32)), esc(text(64)),
                 random.randint(0, 65535), esc(text(98)), esc(text(32)), esc(text(96)), esc(text(32))))
lines.append("subject=" + esc(text(50)))
lines.append("body=" + esc(text(200, True)))
open(sys.argv[2], "w").write("\n".join(lines) + "\n")
PY
  "$trellis" device read --json > random.json
  "$trellis" device write random.json --force > /dev/null  # unchanged: writes nothing
  entries() { grep -E '^(fax|fax_group|email|email_group|server|subject|body)=' "$SKOLDRIN_STATE" | LC_ALL=C sort; }
  want=$(entries)
  printf 'capacity.fax=40\ncapacity.email=40\n' > "$SKOLDRIN_STATE"
  # To another device: without the fingerprints of the one it was read
  # from, the JSON's lists are written as they are.
  python3 -c 'import json,sys; b=json.load(open(sys.argv[1])); del b["base"]; json.dump(b, open(sys.argv[2], "w"))' \
    random.json random-elsewhere.json
  "$trellis" device write random-elsewhere.json > /dev/null
  [ "$want" = "$(entries)" ] || fail "seed $seed: device -> JSON -> device changed the book: $(diff <(echo "$want") <(entries))"
  "$trellis" device read --json > again.json
  cmp random.json again.json || fail "seed $seed: the JSON of the written device differs"
done

# ---- 8. a file that is no address book is not replaced ----------------------------------------------
echo '{"pcfax": [{"number": 1, "name": "Desk", "phone": "1"}]}' > desk.json
echo 'my notes, not an address book' > notes.txt
printf 'K\0E\0L\0T\0' > damaged.gad
python3 -c 'import sys; sys.stdout.buffer.write("KELT_VARNO_AIO_ADDRESS_BOOK_2000".encode("utf-16-le") + b"\x04\x00")' > newer.gad
for f in notes.txt damaged.gad newer.gad; do
  for action in add write; do
    refused 1 "$trellis" file "$action" "$f" --from-json desk.json
    expect_in "is not an address book file this program can read" "$out"
  done
done
"$trellis" file add notes.txt --from-json desk.json --force > /dev/null
"$trellis" file read notes.txt | grep -qF Desk || fail "--force did not replace the file"
: > empty.gad
"$trellis" file add empty.gad --from-json desk.json > /dev/null  # an empty file holds nothing to lose

# ---- 1. twenty adds at once: every add reported done is in the file ----------------------------------
"$trellis" file write c.gad --from-json desk.json > /dev/null
pids=()
for n in $(seq 1 20); do
  echo "{\"pcfax\": [{\"number\": 1, \"name\": \"Peer $n\", \"phone\": \"$n\"}]}" > "a$n.json"
  (status=0; "$trellis" file add c.gad --from-json "a$n.json" > "out$n" 2>&1 || status=$?; echo "$status" > "rc$n") &
  pids+=($!)
done
wait "${pids[@]}"
"$trellis" file read c.gad --json > c.json
done_count=0
for n in $(seq 1 20); do
  if [ "$(cat "rc$n")" = 0 ]; then
    done_count=$((done_count + 1))
    python3 -c 'import json,sys; b=json.load(open("c.json")); sys.exit(0 if any(e["name"]==sys.argv[1] for e in b["pcfax"]) else 1)' \
      "Peer $n" || fail "Peer $n was reported added but is not in the file"
  else
    expect_in "in use by another program" "$(cat "out$n")"
  fi
done
[ "$done_count" -gt 0 ] || fail "no add went through"
rm -f a*.json out* rc*

# ---- 9. files the command writes are replaced in one step ----------------------------------------------
head -c 300000 /dev/urandom > big.bin
printf 'old cipher output' > cipher.out
refused 1 bash -c "ulimit -f 64; trap '' XFSZ; exec \"$trellis\" cipher encode --key-hex 0011223344556677 big.bin cipher.out"
[ "$(cat cipher.out)" = "old cipher output" ] || fail "a failed cipher run changed its output"
"$trellis" cipher encode --key-hex 0011223344556677 big.bin cipher.out
"$trellis" cipher decode --key-hex 0011223344556677 cipher.out plain.bin
cmp <(head -c 300000 plain.bin) big.bin || fail "cipher round trip"
rm -f big.bin plain.bin

# A file that may be written in a folder that may not: no output is
# written over in place (new bytes over the start of the old ones), each is
# left as it was with the reason. Run as another user where we are root, to
# whom every folder is writable.
as_user() {
  if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; else "$@"; fi
}
shared="$work/shared"
mkdir -p "$shared/locked"
head -c 3000 /dev/urandom > "$shared/old"
for f in out.bin fax.csv dev.pab book.gad restored.csv; do cp "$shared/old" "$shared/locked/$f"; done
"$trellis" device read --json > "$shared/book.json"
"$trellis" backup "$shared/dev.pab" > /dev/null
echo '{"pcfax": [{"number": 1, "name": "Desk", "phone": "1"}]}' > "$shared/desk.json"
chmod -R a+rX "$shared"
chmod a+w "$shared"/locked/*
[ "$(id -u)" = 0 ] && chown -R 65534:65534 "$shared" && chmod 711 "$work"
chmod 555 "$shared/locked"
while IFS='|' read -r target command; do
  status=0
  out=$(cd "$shared" && as_user $trellis $command 2>&1) || status=$?
  [ "$status" = 1 ] || fail "$command in a locked folder: status $status: $out"
  expect_in "the folder locked may not be written" "$out"
  cmp -s "$shared/old" "$shared/locked/$target" || fail "$command changed locked/$target"
done <<'CASES'
out.bin|cipher encode --key-hex 0011223344556677 desk.json locked/out.bin
fax.csv|export locked/fax.csv --kind fax --from-json book.json
dev.pab|backup locked/dev.pab --from-json book.json
book.gad|file write locked/book.gad --from-json desk.json --force
restored.csv|restore dev.pab --export-fax locked/restored.csv
CASES
[ "$(ls -A "$shared/locked" | wc -l)" = 5 ] || fail "files left in the locked folder: $(ls -A "$shared/locked")"
chmod 755 "$shared/locked"
chmod 700 "$work"

# A book written to a new file on a full disk leaves no file at all: not an
# empty one that reading then refuses.
for action in write add; do
  refused 1 bash -c "ulimit -f 0; trap '' XFSZ; exec \"$trellis\" file $action new-$action.gad --from-json desk.json"
  [ ! -e "new-$action.gad" ] || fail "a failed file $action left new-$action.gad ($(stat -c %s "new-$action.gad") bytes)"
done

device_book
"$trellis" backup dev.pab > /dev/null
printf 'old fax list\r\n' > fax.csv
printf 'old mail list\r\n' > mail.csv
# The second file cannot be written: neither is replaced.
refused 1 "$trellis" restore dev.pab --export-fax fax.csv --export-email no/such/folder/mail.csv
# The device cannot take the backup: the CSV files stay as they were, and
# nothing reaches the device.
printf 'capacity.fax=1\nfax=1|Lab|0123\n' > "$SKOLDRIN_STATE"
refused 1 "$trellis" restore dev.pab --export-fax fax.csv --export-email mail.csv --to-device
expect_in "2 fax entries; the device holds 1 (0x20000002); nothing was written" "$out"
device_book
"$trellis" restore dev.pab --export-fax fax.csv --export-email mail.csv > /dev/null
grep -qF 'Lab' fax.csv && grep -qF 'ann@example.org' mail.csv || fail "the exports were not written"
[ -n "$(find . -maxdepth 1 -name '*trellis-*' -print -quit)" ] && fail "staged files left behind: $(ls -A)"

# Standard output that cannot be written ends with a message and status 1.
"$trellis" file write out.gad --from-json desk.json > /dev/null
for cmd in "file read out.gad --json" "file read out.gad" "device read --json" "restore dev.pab --json"; do
  status=0
  err=$($trellis $cmd 2>&1 > /dev/full) || status=$?
  [ "$status" = 1 ] || fail "$cmd to a full disk: status $status"
  expect_in "cannot write to standard output" "$err"
done

# ---- 10. inputs that are not files, or too large ----------------------------------------------------
mkdir folder
mkfifo pipe
head -c $((17 << 20)) /dev/zero > huge.json
truncate -s 65M huge.bin
for input in folder /dev/zero huge.json; do
  for cmd in "device write $input" "file write x.gad --from-json $input" "backup x.pab --from-json $input" \
      "export x.csv --kind fax --from-json $input"; do
    refused 1 timeout 60 $trellis $cmd
  done
done
for input in folder /dev/zero huge.bin; do
  refused 1 timeout 60 $trellis cipher encode --key-hex 00 $input x.bin
done
expect_in "larger than 64 MiB" "$out"
# A pipe nobody writes to reads as empty: refused as JSON, an empty input
# to the cipher; never a crash or a hang.
for cmd in "device write pipe" "file write x.gad --from-json pipe" "cipher encode --key-hex 00 pipe x.bin"; do
  status=0
  out=$(timeout 60 $trellis $cmd 2>&1 < /dev/null) || status=$?
  [ "$status" -le 1 ] || fail "$cmd: status $status: $out"
done
rm -f huge.json huge.bin x.bin
for cmd in "file read folder" "restore folder" "file read /dev/zero" "restore /dev/zero"; do
  refused 1 timeout 60 $trellis $cmd
done

# ---- 11. options are not file names ---------------------------------------------------------------
for cmd in backup restore export file device cipher version; do
  out=$("$trellis" "$cmd" --help)
  expect_in "usage: trellis $cmd" "$out"
  out=$("$trellis" "$cmd" -h)
  expect_in "usage: trellis $cmd" "$out"
done
refused 2 "$trellis" backup --bogus b.pab
expect_in "unknown option '--bogus'" "$out"
refused 2 "$trellis" export x.csv --kind fax --from-json read.json --colour
expect_in "unknown option '--colour'" "$out"
[ ! -e ./--help ] && [ ! -e ./-h ] || fail "an option became a file"
"$trellis" file write --from-json desk.json -- -odd.gad > /dev/null
out=$("$trellis" file read -- -odd.gad)
expect_in "Desk" "$out"

# ---- 12. a locked device is backed up and restored; a lock that is not set is named ------------------
device_book
echo 'panel_password=1234' >> "$SKOLDRIN_STATE"
refused 1 setsid -w "$trellis" backup locked.pab < /dev/null
expect_in "the panel lock is set; give it with --password" "$out"
"$trellis" backup locked.pab --password 1234 > /dev/null
"$trellis" backup locked2.pab --lock panel --password 1234 > /dev/null
sed -i 's/^subject=Scan$/subject=Changed/' "$SKOLDRIN_STATE"
"$trellis" restore locked.pab --to-device --lock panel --password 1234 > /dev/null
grep -qxF 'subject=Scan' "$SKOLDRIN_STATE" || fail "restore to a locked device"
refused 1 "$trellis" restore locked.pab --to-device --password 9999
expect_in "the device refused the password" "$out"
device_book
echo 'scanfax_password=0042' >> "$SKOLDRIN_STATE"
out=$("$trellis" device password --lock panel --password 1234)
expect_in "no panel lock password is set" "$out"
out=$("$trellis" device password --lock scanfax --password 0042)
expect_in "scan/fax lock password accepted" "$out"

# ---- 13. the terminal and standard output --------------------------------------------------------
device_book
printf 'fax=5|\\x1B[2J\\x1B]0;owned\\x07Boss|1\\x0A2\n' >> "$SKOLDRIN_STATE"
"$trellis" device read > table.txt
grep -q $'\x1b' table.txt && fail "an escape sequence reached the terminal"
grep -qF '\x1b[2J\x1b]0;owned\x07Boss' table.txt || fail "the control characters were not shown: $(cat table.txt)"
"$trellis" device read --json > esc.json
json_ok esc.json
"$trellis" device status --json --device 'Quote " and \ back' > status.json
json_ok status.json
python3 -c 'import json; assert json.load(open("status.json"))["device"] == "Quote \" and \\ back"'
"$trellis" restore dev.pab --json --export-fax f2.csv > pure.json
json_ok pure.json
"$trellis" device password --json > pw.json
json_ok pw.json
rm -f f2.csv

# Ctrl-C at the password prompt gives the terminal back with echo on.
echo 'panel_password=1234' >> "$SKOLDRIN_STATE"
python3 - "$trellis" <<'PY'
import os, pty, signal, sys, termios, time, fcntl
master, slave = pty.openpty()
pid = os.fork()
if pid == 0:
    os.setsid()
    fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
    for fd in (0, 1, 2):
        os.dup2(slave, fd)
    os.execv(sys.argv[1], [sys.argv[1], "device", "read"])
seen = b""
deadline = time.time() + 60
while b"Password" not in seen and time.time() < deadline:
    seen += os.read(master, 1024)
assert b"Password" in seen, seen
time.sleep(0.3)
assert not termios.tcgetattr(slave)[3] & termios.ECHO, "echo was on at the prompt"
os.write(master, b"\x03")
_, status = os.waitpid(pid, 0)
assert os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGINT, status
assert termios.tcgetattr(slave)[3] & termios.ECHO, "the terminal was left without echo"
PY

echo "trellis command safety: all checks passed"
