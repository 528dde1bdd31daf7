#!/usr/bin/env bash
# trellis import: usage errors name what is wrong, and without a display
# the command says so, fails and writes nothing.
set -euo pipefail
trellis=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Name,Fax\r\nAnn,123\r\n' > "$work/in.csv"

expect_failure() {  # status, expected text, arguments...
  local status=$1 text=$2; shift 2
  set +e
  out=$("$trellis" import "$@" 2>&1)
  rc=$?
  set -e
  if [ "$rc" -ne "$status" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "trellis import $*: exit $rc, output: $out (expected $status and '$text')"
    exit 1
  fi
}

expect_failure 2 "--to pcfax, fax or email is required" "$work/in.csv"
expect_failure 2 "--to is pcfax, fax or email" "$work/in.csv" --to phone
expect_failure 2 "expected the CSV file" --to fax
expect_failure 2 "give either --gad FILE or --json FILE" "$work/in.csv" --to pcfax --gad "$work/a.gad" --json "$work/a.json"
expect_failure 2 "use --to pcfax" "$work/in.csv" --to fax --gad "$work/a.gad"
(
  unset DISPLAY WAYLAND_DISPLAY
  expect_failure 1 "needs a display" "$work/in.csv" --to pcfax --gad "$work/a.gad"
)
if [ -e "$work/a.gad" ] || [ -e "$work/a.json" ]; then
  echo "a refused import wrote a file"
  exit 1
fi
"$trellis" help | grep -q "import"
echo "import_cli: ok"
