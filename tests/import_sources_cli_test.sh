#!/usr/bin/env bash
# trellis import --thunderbird asks the library whether the mail settings
# turn the source on and whether its book is there, and names what is
# missing: the setting, or the book. Only then does it go on (here to the
# refusal without a display).
#
#   trellis_test_env import_sources_cli_test.sh TRELLIS
set -uo pipefail
trellis=$1
work=${TEST_FOLDER:?run under trellis_test_env}
# shellcheck source=lib/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.sh"

run() {  # run ARGS...: status in $rc, standard error in $err
  "$trellis" import --thunderbird --to email "$@" >"$work/out" 2>"$work/err" </dev/null
  rc=$?
  err=$(cat "$work/err")
}
json_error() {  # json_error TEXT: the one JSON object's error holds TEXT, and no code
  python3 -c 'import json,sys; e=json.loads(sys.argv[1]); assert sys.argv[2] in e["error"] and e["code"] is None and e["status"]==1, e' "$err" "$1"
}
mail() { printf '[Mail]\nMAPIX=%s\n' "$1" >"$VARNO_REGISTRY_DIR/win.ini"; }

# Neither turned on nor there.
run
check "not turned on: says where to turn it on ($err)" contains "$err" "add MAPIX=1 to [Mail] in $VARNO_REGISTRY_DIR/win.ini"
check "and fails" test "$rc" -eq 1

# Turned on, but no profile holds an address book: saying "add MAPIX=1"
# would send the user after a setting that is there.
mail 1
run --json
check "turned on, no book: the book is named as missing ($err)" json_error "no Thunderbird address book was found"
mkdir -p "$HOME/.thunderbird/p"
printf '[Profile0]\nName=default\nIsRelative=1\nPath=p\nDefault=1\n' >"$HOME/.thunderbird/profiles.ini"
run
check "a profile without abook.sqlite is no book ($err)" contains "$err" "no Thunderbird address book was found"

# A book there, but the settings do not turn it on.
python3 -c 'import sqlite3,sys; sqlite3.connect(sys.argv[1]).execute("CREATE TABLE properties (card TEXT, name TEXT, value TEXT)")' \
  "$HOME/.thunderbird/p/abook.sqlite"
mail 0
run
check "a book, not turned on: the setting is named ($err)" contains "$err" "add MAPIX=1 to [Mail]"

# Both: the source is offered, and the command goes on to the wizard, which
# needs a display.
mail 1
run
check "a book, turned on: on to the wizard ($err)" contains "$err" "the import wizard needs a display"
check "and nothing on standard output" test ! -s "$work/out"

echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
