#!/usr/bin/env bash
# The library's dynamic symbols against its two public headers, in both
# directions: the functions of trellis.h exported by their plain names,
# unversioned as they always were; the companion family of companion.h
# under the version TRELLIS_COMPANION_1; and nothing else but that
# version's own definition.
#
#   check_exports.sh trellis.h companion.h libtrellis.so
set -euo pipefail
header=$1
companion=$2
library=$3
include_dir=$(dirname "$(dirname "$companion")")

functions_of() {  # header, name pattern
  ${CC:-cc} -E -P -x c -I"$include_dir" "$1" | grep -oE "\\b$2[A-Za-z_]+[[:space:]]*\\(" | tr -d '( ' | sort -u
}
declared=$(functions_of "$header" '(Abif|ABIFData|AbifGADFile|AbifDevice)_')
declared_companion=$(functions_of "$companion" 'Trellis_')

symbols=$(nm -D --defined-only "$library")
exported=$(awk '$2 ~ /^[TtWiu]$/ && $3 !~ /@/ {print $3}' <<<"$symbols" | sort -u)
exported_companion=$(awk '$2 ~ /^[TtWiu]$/ && $3 ~ /@@TRELLIS_COMPANION_1$/ {sub(/@.*/, "", $3); print $3}' <<<"$symbols" |
  sort -u)
others=$(awk '!($2 ~ /^[TtWiu]$/ && ($3 !~ /@/ || $3 ~ /@@TRELLIS_COMPANION_1$/)) && !($2 == "A" && $3 == "TRELLIS_COMPANION_1") {print}' \
  <<<"$symbols")

status=0
compare() {  # what, declared, exported
  if [ "$2" != "$3" ]; then
    echo "$1: declared but not exported:"; comm -23 <(echo "$2") <(echo "$3")
    echo "$1: exported but not declared:"; comm -13 <(echo "$2") <(echo "$3")
    status=1
  fi
}
compare "trellis.h (unversioned)" "$declared" "$exported"
compare "companion.h (TRELLIS_COMPANION_1)" "$declared_companion" "$exported_companion"
if [ -n "$others" ]; then
  echo "exported besides the two interfaces:"; echo "$others"
  status=1
fi
[ $status -eq 0 ] || exit 1
echo "$(echo "$exported" | wc -l) functions of trellis.h and $(echo "$exported_companion" | wc -l) of companion.h exported, all declared"
