#!/usr/bin/env bash
# trellis import: usage errors name what is wrong, a source that is not
# there or not turned on is named, and without a display the command says
# so, fails and writes nothing.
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
expect_failure 2 "expected one CSV or vCard file, or --thunderbird" --to fax
expect_failure 2 "expected one CSV or vCard file, or --thunderbird" "$work/in.csv" --thunderbird --to fax
expect_failure 1 "no such file" "$work/missing.vcf" --to email
# The mail profile is offered only where the user's mail settings ask for it.
expect_failure 1 "add MAPIX=1 to [Mail]" --thunderbird --to email --json
expect_failure 2 "use --to pcfax" "$work/in.csv" --to fax --gad "$work/a.gad"
(
  unset DISPLAY WAYLAND_DISPLAY
  expect_failure 1 "needs a display" "$work/in.csv" --to pcfax --gad "$work/a.gad"
  printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEMAIL:ann@example.org\r\nEND:VCARD\r\n' > "$work/in.vcf"
  expect_failure 1 "needs a display" "$work/in.vcf" --to email --json
  expect_failure 1 "needs a display" "$work/in.csv" --to pcfax --gad "$work/a.gad" --json
)
if [ -e "$work/a.gad" ]; then
  echo "a refused import wrote a file"
  exit 1
fi
"$trellis" help | grep -q "import"
echo "import_cli: ok"
