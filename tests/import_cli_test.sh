#!/usr/bin/env bash
# trellis import: usage errors name what is wrong, a source that is not
# there or not turned on is named, and without a display a file whose
# columns nothing maps is refused with what the file holds, writing nothing.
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
expect_failure 2 "use --to fax or email" "$work/in.csv" --to pcfax --device
expect_failure 2 "--gad FILE or --device, not both" "$work/in.csv" --to fax --gad "$work/a.gad" --device
expect_failure 2 "the entries have no such field (fields: name, fax)" "$work/in.csv" --to fax --map company=A
expect_failure 2 "--map takes FIELD=COLUMN" "$work/in.csv" --to fax --map Fax
expect_failure 2 "--map fax= names no column" "$work/in.csv" --to fax --map "fax= "
expect_failure 2 "--map gives the fax field twice" "$work/in.csv" --to fax --map fax=A --map phone=B
expect_failure 2 "--preset is one of thunderbird, outlook" "$work/in.csv" --to fax --preset gmail
expect_failure 2 "--delimiter is" "$work/in.csv" --to fax --delimiter "|"
expect_failure 2 "utf-16le or utf-16be" "$work/in.csv" --to fax --encoding utf-16
expect_failure 1 "names no charset this system converts" "$work/in.csv" --to fax --encoding no-such-charset
expect_failure 2 "--on-duplicate is skip or add" "$work/in.csv" --to fax --on-duplicate replace
expect_failure 2 "--password belongs to --device" "$work/in.csv" --to fax --password 1234
expect_failure 2 "--select names contacts" "$work/in.csv" --to fax --select Ann
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEMAIL:ann@example.org\r\nEND:VCARD\r\n' > "$work/in.vcf"
expect_failure 2 "--map is for CSV files" "$work/in.vcf" --to email --map name=A
expect_failure 2 "--describe is for CSV files" "$work/in.vcf" --to email --describe
(
  unset DISPLAY WAYLAND_DISPLAY
  expect_failure 2 "no column gives the name; no column gives the fax number" "$work/in.csv" --to pcfax \
    --gad "$work/a.gad"
  expect_failure 2 "no column gives the name" "$work/in.csv" --to pcfax --gad "$work/a.gad" --json
  # A vCard file needs no mapping.
  out=$("$trellis" import "$work/in.vcf" --to email --json)
  python3 -c 'import json,sys; o=json.loads(sys.argv[1]); assert o["email"][0]["address"]=="ann@example.org", o' "$out"
  # The same columns mapped, from standard input.
  out=$("$trellis" import - --to pcfax --map name=Name --map fax=Fax <"$work/in.csv")
  grep -q "Ann" <<<"$out" || { echo "standard input: $out"; exit 1; }
)
if [ -e "$work/a.gad" ]; then
  echo "a refused import wrote a file"
  exit 1
fi
"$trellis" help | grep -q "import"
echo "import_cli: ok"
