#!/usr/bin/env bash
# The trellis command as scripts meet it: version, help of each command,
# exit codes (0 success, 1 failure, 2 usage), errors as JSON with --json,
# "-" for standard input and output, results named one way in every
# command, the cipher's refusals, no toolkit warnings without a runtime
# folder, and the bash completion offering each command's own options.
#
#   trellis_test_env cli_usage_test.sh TRELLIS SKOLDRIN.so COMPLETION
set -uo pipefail
trellis=$(realpath "$1")
driver=$2
completion=$(realpath "$3")
work=${TEST_FOLDER:?run under trellis_test_env}
mkdir -p "$WINDIR/twain_32/Varno Quorin 2950MFP"
cp "$driver" "$WINDIR/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"
printf 'fax=1|Lab|0123\n' >"$SKOLDRIN_STATE"

# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"
# run STATUS ARGS...: runs trellis, keeps stdout in $out and stderr in $err,
# and checks the exit status.
run() {
  local want=$1
  shift
  "$trellis" "$@" >"$work/out" 2>"$work/err" </dev/null
  local rc=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  check "trellis $* exits $want (got $rc: $err)" test "$rc" -eq "$want"
}

# The command is a client of libtrellis.so and nothing more: its binary
# holds none of the library's functions, neither the exported ones nor the
# library's own code (namespace trellis), so the process holds one copy of
# the library's state and every book it hands out is the library's.
library=$(ldd "$trellis" | sed -n 's/^[[:space:]]*libtrellis\.so[.0-9]* => \(.*\) (0x[0-9a-f]*)$/\1/p')
check "the command loads libtrellis.so ($library)" test -f "$library"
nm -D --defined-only "$library" | awk '$2 ~ /^[TtWwiV]$/ { sub(/@.*/, "", $3); print $3 }' >"$work/exports"
check "the library exports its functions ($(wc -l <"$work/exports"))" test "$(wc -l <"$work/exports")" -gt 56
check "the command defines none of the library's exports" \
  bash -c "! nm --defined-only '$trellis' | awk '{ print \$NF }' | grep -qxF -f '$work/exports'"
check "and none of the library's code" bash -c "! nm -C --defined-only '$trellis' | grep -q 'trellis::'"

# Version and help.
for v in --version -V version; do
  run 0 $v
  check "trellis $v names the version" contains "$out" "trellis 1.0.0"
done
run 2 --version extra
run 0 help
for c in backup cipher device export file import restore version; do
  check "help lists $c" grep -q "^  $c " <<<"$out"
done
run 2
check "no command prints the list as a usage error" contains "$out" "usage: trellis <command>"
run 2 help nonsense
check "help of an unknown command names it" contains "$err" "unknown command 'nonsense'"
run 2 nonsense
for c in backup cipher device export file import restore; do
  run 0 help "$c"
  helped=$out
  run 0 "$c" --help
  check "help $c and $c --help agree" test "$helped" = "$out"
done
run 0 help device
for o in --base --force --lock --password --device --json; do
  check "device help explains $o" grep -qE "^  $o( |$)" <<<"$out"
done
run 2 device status --colour
check "an unknown option is named" contains "$err" "unknown option '--colour'"

# Exit codes of the device status: scripts wait with `until trellis device status`.
run 0 device status
check "ready" contains "$out" "ready (0x21000001)"
printf 'status=2\nfax=1|Lab|0123\n' >"$SKOLDRIN_STATE"
run 1 device status
check "not ready is said" contains "$out" "not ready (0x21000002)"
run 1 device status --json
check "and as JSON" contains "$out" '"ready":false'
printf 'fax=1|Lab|0123\n' >"$SKOLDRIN_STATE"

# Errors as JSON on standard error with --json.
run 1 file read "$work/missing.gad" --json
check "the error is one JSON object ($err)" \
  python3 -c 'import json,sys; e=json.loads(sys.argv[1]); assert e["code"]==2 and "file not found (error 2)" in e["error"] and e["status"]==1' "$err"
check "and nothing on standard output" test -z "$out"
run 2 device status --json --colour
check "usage errors too ($err)" python3 -c 'import json,sys; e=json.loads(sys.argv[1]); assert e["code"] is None and e["status"]==2 and "--colour" in e["error"]' "$err"
(
  export WINDIR=$work/nowhere
  run 1 device status --json
  check "a missing driver names the folder and WINDIR ($err)" \
    python3 -c 'import json,sys; e=json.loads(sys.argv[1]); assert e["code"]==0x2000000D and sys.argv[2] in e["error"] and "WINDIR" in e["error"]' "$err" "$work/nowhere/twain_32/Varno Quorin 2950MFP"
  echo "$PASSED $FAILED" >"$work/sub"
)
read -r PASSED FAILED <"$work/sub"

# Numbers and addresses the device cannot take are named with the rule,
# and the device is left as it was.
before=$(cat "$SKOLDRIN_STATE")
printf '{"fax": [{"number": 1, "name": "Lab", "phone": "+49 30 1234"}]}' >"$work/plus.json"
run 1 device write "$work/plus.json" --force
check "a fax number with + is refused with the rule ($err)" contains "$err" 'holds "+"; a fax number the device dials holds only the digits 0 to 9 and * # : = -'
printf '{"email": [{"number": 1, "name": "Bob", "address": "bob+x@example.org"}]}' >"$work/plus.json"
run 1 device write "$work/plus.json" --force
check "an address with + is refused with the rule ($err)" contains "$err" "the letters A to Z and a to z, the digits 0 to 9 and @ . - _"
check "the device is unchanged" test "$(cat "$SKOLDRIN_STATE")" = "$before"

# One numbering of results: a name longer than the system takes.
long=$work/$(printf 'n%.0s' $(seq 1 300)).gad
run 1 file read "$long"
check "a 304-character name is too long ($err)" contains "$err" "name too long (error 206)"
run 1 backup "$long" --from-json /dev/null
run 1 restore "$long"
check "restore says it the same way ($err)" contains "$err" "name too long (error 206)"
run 1 cipher encode --key-hex 00 "$long" "$work/x"
check "cipher too ($err)" contains "$err" "name too long (error 206)"

# "-" is standard input or output.
printf 'hello, world' >"$work/plain"
"$trellis" cipher encode --key-hex 0123456789abcdef - - <"$work/plain" >"$work/enc"
check "cipher encodes standard input to standard output" test "$(stat -c %s "$work/enc")" -eq 16
"$trellis" cipher decode --key-hex 0123456789abcdef - "$work/dec" <"$work/enc"
check "and decodes it" test "$(head -c 12 "$work/dec")" = "hello, world"
"$trellis" device read --json >"$work/book.json"
"$trellis" export "$work/fax.csv" --kind fax --from-json - <"$work/book.json" >/dev/null 2>"$work/err"
check "export reads its JSON from standard input ($(cat "$work/err"))" grep -q "Lab" "$work/fax.csv"

# Every file the command writes goes to standard output as "-", byte for
# byte what it writes to a file, with nothing else on standard output; every
# file it reads comes from standard input as "-" or from a pipe. In a
# folder of its own, where a file named "-" would show.
mkdir -p "$work/dash"
cd "$work/dash" || exit 1
printf 'fax=1|Lab|0123\nemail=2|Ann|ann@example.org\n' >"$SKOLDRIN_STATE"
"$trellis" device read --json >book.json
printf '{"pcfax": [{"number": 1, "name": "Desk", "phone": "030", "registered": 1765785600}]}' >desk.json
"$trellis" backup dev.pab >/dev/null
"$trellis" file write desk.gad --from-json desk.json >/dev/null
while IFS='|' read -r what command; do
  "$trellis" ${command//OUT/to-file.out} >/dev/null 2>"$work/err"
  check "$what to a file ($(cat "$work/err"))" test -s to-file.out
  "$trellis" ${command//OUT/-} >to-stdout.out 2>"$work/err"
  check "$what to standard output ($(cat "$work/err"))" test -s to-stdout.out
  if [ "$what" = backup ]; then
    # A backup names the second it was made in: compare what it holds.
    check "backup: standard output holds the same book" \
      test "$("$trellis" restore to-file.out --json)" = "$("$trellis" restore - --json <to-stdout.out)"
  else
    check "$what: standard output holds what the file holds" cmp -s to-file.out to-stdout.out
  fi
  check "$what: no file named -" test ! -e ./-
  rm -f to-file.out to-stdout.out ./-
done <<'CASES'
export|export OUT --kind fax --from-json book.json
restore --export-fax|restore dev.pab --export-fax OUT
restore --export-email|restore dev.pab --export-email OUT
file write|file write OUT --from-json desk.json
backup|backup OUT --from-json book.json
cipher|cipher encode --key-hex 00 desk.json OUT
CASES
while IFS='|' read -r what from_file from_stdin; do
  "$trellis" $from_file >from-file.out 2>"$work/err"
  check "$what from a file ($(cat "$work/err"))" test -s from-file.out
  input=${from_stdin##*<}
  "$trellis" ${from_stdin%<*} <"$input" >from-stdin.out 2>"$work/err"
  check "$what from standard input ($(cat "$work/err"))" cmp -s from-file.out from-stdin.out
  "$trellis" ${from_stdin%<*} < <(cat "$input") >from-pipe.out 2>"$work/err"
  check "$what from a pipe ($(cat "$work/err"))" cmp -s from-file.out from-pipe.out
  # A pipe given by name (bash's /dev/fd/N) reads the same.
  eval "\"\$trellis\" ${from_file//$input/<(cat $input)}" >from-named.out 2>"$work/err"
  check "$what from a named pipe ($(cat "$work/err"))" cmp -s from-file.out from-named.out
done <<'CASES'
restore|restore dev.pab --json|restore - --json <dev.pab
file read|file read desk.gad --json|file read - --json <desk.gad
export --from-file|export - --kind pcfax --from-file desk.gad|export - --kind pcfax --from-file - <desk.gad
CASES
rm -f from-*.out
# A named pipe that a program reads takes the file; one that nobody reads
# is refused at once, rather than taking bytes nobody will read.
mkfifo pipe.out
run 1 export pipe.out --kind fax --from-json book.json
check "a named pipe nobody reads is named so ($err)" contains "$err" "pipe.out: is a named pipe that no program reads (error 31)"
timeout 30 cat pipe.out >from-fifo.csv &
reader=$!
# Until the reader has the pipe open, the export is refused as above.
check "a named pipe that a program reads takes the CSV" \
  within 20 "$trellis" export pipe.out --kind fax --from-json book.json
wait "$reader"
check "all of it" grep -q 'Lab' from-fifo.csv
rm -f pipe.out from-fifo.csv
# Binary files never go to a terminal; a CSV does.
at_terminal() {
  python3 - "$@" <<'PY'
import os, pty, subprocess, sys
master, slave = pty.openpty()
p = subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=slave, stderr=subprocess.PIPE, timeout=60)
os.close(slave)
sys.stderr.write(p.stderr.decode())
sys.exit(p.returncode)
PY
}
for command in "backup - --from-json book.json" "file write - --from-json desk.json" \
    "cipher encode --key-hex 00 desk.json -" "cipher decode --key-hex 00 dev.pab -"; do
  status=0
  err=$(at_terminal "$trellis" $command 2>&1 >/dev/null) || status=$?
  check "$command at a terminal is refused ($status: $err)" test "$status" = 1
  check "$command: says why" contains "$err" "standard output is a terminal"
done
check "a CSV goes to a terminal" at_terminal "$trellis" export - --kind fax --from-json book.json 2>/dev/null
# Where "-" cannot mean anything, it is refused with the reason.
run 1 file add - --from-json desk.json
check "file add - is refused ($err)" contains "$err" "add changes an address book file in place"
run 2 import x.csv --to pcfax --gad -
check "import --gad - is refused ($err)" contains "$err" "--gad names the address book file"
run 2 restore dev.pab --json --export-fax -
check "restore --json and a CSV on standard output ($err)" contains "$err" "--json prints the book on standard output"
run 2 restore dev.pab --export-fax - --export-email -
check "two CSV files on standard output ($err)" contains "$err" "cannot both write to standard output"
run 2 device write - --base -
check "device write and --base from standard input ($err)" contains "$err" "cannot both be standard input"
check "no file named - after all" test ! -e ./-

# Each failure names its real cause: a folder, a named pipe, symbolic links
# in a loop, a key that is no hex, an entry number beyond the device's slots.
ln -s loop-a loop-b
ln -s loop-b loop-a
mkdir folder
mkfifo pipe
loop='its symbolic links lead round in a loop (error 31)'
folder='is a folder, not a file (error 5)'
while IFS='|' read -r status command message; do
  run "$status" $command
  check "$command: $message ($err)" contains "$err" "$message"
done <<CASES
1|file read loop-a|loop-a: $loop
1|file write loop-a --from-json desk.json|loop-a: $loop
1|restore loop-a|loop-a: $loop
1|cipher encode --key-hex 00 loop-a x.bin|loop-a: $loop
1|export x.csv --kind pcfax --from-file loop-a|loop-a: $loop
1|file read folder|folder: $folder
1|file write folder --from-json desk.json|folder: $folder
1|export folder --kind fax --from-json book.json|folder: $folder
1|backup folder --from-json book.json|folder: $folder
1|restore folder|folder: $folder
1|restore dev.pab --export-fax folder|folder: $folder
1|cipher encode --key-hex 00 desk.json folder|folder: $folder
1|cipher encode --key-hex 00 folder x.bin|folder: $folder
1|cipher encode --key-hex 00 desk.json pipe|pipe: is a named pipe that no program reads (error 31)
1|file read pipe|pipe: nothing came from this pipe or device
1|restore -|standard input is empty
2|cipher encode --key-hex zz desk.json x.bin|--key-hex takes hex digits (0 to 9, a to f); 'z' at place 1 is none
2|cipher encode --key-hex 0g desk.json x.bin|'g' at place 2 is none
2|cipher encode --key-hex abc desk.json x.bin|two hex digits per key byte; 3 is an odd number
2|cipher encode --key-hex= desk.json x.bin|a key of at least one byte
CASES
printf '{"fax": [{"number": 201, "name": "Far", "phone": "1"}]}' >far.json
before=$(cat "$SKOLDRIN_STATE")
run 1 device write far.json --force
check "an entry number beyond the slots is named ($err)" \
  contains "$err" "fax entry number 201 is beyond the device's fax slots, numbered 1 to 200 (0x20000002)"
check "and nothing was written" test "$(cat "$SKOLDRIN_STATE")" = "$before"

# File names reach the terminal with their control characters escaped, as
# texts of address books do: an escape sequence in a name runs nothing.
esc=$'name\e]0;owned\a\e[2J\nfake line'
shown='name\x1b]0;owned\x07\x1b[2J\nfake line'
while IFS='|' read -r before after; do
  run 1 $before "$esc" $after
  check "$before: the name is escaped ($err)" contains "$err" "$shown"
  check "$before: no control character reaches the terminal" \
    bash -c '! LC_ALL=C grep -q "[[:cntrl:]]" <<<"$1"' _ "$(tr -d '\n' <<<"$err")"
done <<'CASES'
file read|
restore|
cipher encode --key-hex 00|x.bin
export x.csv --kind pcfax --from-file|
export x.csv --kind fax --from-json|
device write|
CASES
run 0 export "$esc.csv" --kind fax --from-json book.json
check "a report names the file escaped ($out)" contains "$out" "to $shown.csv"
check "and holds no control character" bash -c '! LC_ALL=C grep -q "[[:cntrl:]]" <<<"$1"' _ "$out"
rm -f -- "$esc.csv"

# With --json every message is JSON, however --json is given.
json_only() { python3 -c 'import json,sys; o=json.loads(sys.argv[1]); assert o["status"]==int(sys.argv[2]), o' "$@"; }
run 0 restore dev.pab --json --export-fax x.csv
check "restore --json --export-fax: standard output is the book ($out)" python3 -c 'import json,sys; json.loads(sys.argv[1])' "$out"
check "and the report is JSON ($err)" json_only "$err" 0
check "naming the file" contains "$err" '"messages":["wrote x.csv"]'
run 2 file read missing.gad --json=1
check "--json=1 gives a JSON error ($err)" json_only "$err" 2
check "that names the fault" contains "$err" "--json takes no value"
run 2 --json
check "a bare --json gives a JSON error ($err)" json_only "$err" 2
run 0 export - --kind fax --from-json book.json --json
check "a CSV on standard output stays alone there ($out)" test "$(tr -d '\r' <<<"$out")" = "1,Lab,0123"
check "and the report is the one JSON object on standard error ($err)" python3 -c 'import json,sys
o = json.loads(sys.argv[1]); assert o == {"file": "-", "kind": "fax", "entries": 1, "status": 0}, o' "$err"
cd "$work" || exit 1
printf 'fax=1|Lab|0123\n' >"$SKOLDRIN_STATE"

# The cipher's refusals.
head -c 13 "$work/enc" >"$work/partial"
run 1 cipher decode --key-hex 0123456789abcdef "$work/partial" "$work/out2"
check "partial blocks are refused ($err)" contains "$err" "not a whole number of 8-byte blocks"
check "and nothing is written" test ! -e "$work/out2"
run 2 cipher encode --key-hex "$(printf 'ab%.0s' $(seq 1 73))" "$work/plain" "$work/out3"
check "a key longer than the cipher uses is refused with the limit ($err)" contains "$err" "at most 72"
run 0 cipher encode --key-hex "$(printf 'ab%.0s' $(seq 1 72))" "$work/plain" "$work/out3"

# Tables line up by what a terminal shows, whatever the script.
printf 'fax=1|Lab|0123\nfax=2|\xe5\xb1\xb1\xe7\x94\xb0\xe5\xa4\xaa\xe9\x83\x8e|0456\nfax=3|Zoe\xcc\x88 Zak|0789\nfax=4|Zo\xc3\xab|0111\n' >"$SKOLDRIN_STATE"
run 0 device read
col() { python3 -c 'import sys, unicodedata as u
line = sys.argv[1]; i = line.index(sys.argv[2])
print(sum(0 if u.combining(c) else 2 if u.east_asian_width(c) in "WF" else 1 for c in line[:i]))' "$1" "$2"; }
lines=$(grep -E '0123|0456|0789' <<<"$out")
check "three fax rows ($lines)" test "$(wc -l <<<"$lines")" -eq 3
check "their numbers start in one column"   test "$(col "$(sed -n 1p <<<"$lines")" 0123)" = "$(col "$(sed -n 2p <<<"$lines")" 0456)" -a \
       "$(col "$(sed -n 1p <<<"$lines")" 0123)" = "$(col "$(sed -n 3p <<<"$lines")" 0789)"

# What a command did, as JSON; plurals as English has them.
"$trellis" device read --json >"$work/book3.json"
run 0 export "$work/f.csv" --kind fax --from-json "$work/book3.json" --json
check "export reports as JSON ($out)" python3 -c 'import json,sys; o=json.loads(sys.argv[1]); assert o=={"file":sys.argv[2],"kind":"fax","entries":4}' "$out" "$work/f.csv"
run 0 backup "$work/b.pab" --json
check "backup reports as JSON ($out)" python3 -c 'import json,sys; o=json.loads(sys.argv[1]); assert o["fax"]==4 and o["email"]==0' "$out"
run 0 backup "$work/b.pab"
check "plurals ($out)" contains "$out" "backed up 4 fax entries, 0 fax groups, 0 e-mail entries"
printf '{"pcfax": [{"number": 1, "name": "Ann", "phone": "1"}], "pcfax_groups": []}' >"$work/pc.json"
run 0 file write "$work/pc.gad" --from-json "$work/pc.json" --json
check "file write reports as JSON ($out$err)" python3 -c 'import json,sys; o=json.loads(sys.argv[1]); assert o["pcfax"]==1 and o["action"]=="write"' "$out"
run 0 file add "$work/pc2.gad" --from-json "$work/pc.json"
check "one entry is one ($out)" contains "$out" "added 1 PC-fax entry and 0 groups"

# CSV in a character set that cannot hold every name: the entries are named.
LC_ALL=de_DE.ISO-8859-1 "$trellis" export "$work/l1.csv" --kind fax --from-json "$work/book3.json" >/dev/null 2>"$work/err"
err=$(cat "$work/err")
check "a warning names the entry that lost characters ($err)" contains "$err" "No. 2 ("
check "and the character set" contains "$err" "ISO-8859-1"
check "and the one with a combining mark, which Latin-1 has only precomposed" contains "$err" "No. 3 ("
check "but not the one Latin-1 holds" bash -c "! grep -q 'No. 4' '$work/err'"
LC_ALL=C.UTF-8 "$trellis" export "$work/u8.csv" --kind fax --from-json "$work/book3.json" >/dev/null 2>"$work/err"
check "UTF-8 keeps every name: no warning" test ! -s "$work/err"
printf 'fax=1|Lab|0123\n' >"$SKOLDRIN_STATE"

# No toolkit warnings on standard error without a runtime folder.
out=$(env -u XDG_RUNTIME_DIR TMPDIR="$work" "$trellis" device status 2>&1 >/dev/null)
check "no warnings without XDG_RUNTIME_DIR ($out)" test -z "$out"
check "the runtime folder made is private" test "$(stat -c %a "$work/runtime-$(id -u)")" = 700

# Bash completion: commands, each command's options, and the values of
# --kind and --lock.
if [ -f /usr/share/bash-completion/bash_completion ]; then
  complete_words() {
    bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; shift
             COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
             _trellis; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@" | sort | tr '\n' ' '
  }
  check "commands complete" contains "$(complete_words trellis de)" "device"
  check "--kind values complete" test "$(complete_words trellis export x.csv --kind '')" = "email fax pcfax "
  check "--lock values complete" test "$(complete_words trellis device read --lock '')" = "panel scanfax "
  for c in backup cipher device export file import restore; do
    "$trellis" "$c" --help >"$work/help"
    want=$(grep -oE '^  --[a-z-]+' "$work/help" | tr -d ' ' | grep -v -- '--help' | sort | tr '\n' ' ')
    got=$(complete_words trellis "$c" -- | tr ' ' '\n' | grep -v -- '--help' | grep . | sort | tr '\n' ' ')
    # "--" alone ends the options: it is no option to offer.
    want=${want//-- /}
    check "$c completes its own options (want $want, got $got)" test "$want" = "$got"
  done
fi

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
