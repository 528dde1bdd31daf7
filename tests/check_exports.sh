#!/usr/bin/env bash
# Compares the functions declared in the public header with the dynamic
# symbols the library defines; any difference in either direction fails.
set -euo pipefail
header=$1
library=$2
declared=$(${CC:-cc} -E -P -x c "$header" | grep -oE '\b(Abif|ABIFData|AbifGADFile|AbifDevice)_[A-Za-z_]+[[:space:]]*\(' | tr -d '( ' | sort -u)
exported=$(nm -D --defined-only "$library" | awk '$2 ~ /^[TtWiu]$/ {print $3}' | sed 's/@.*//' | sort -u)
if [ "$declared" != "$exported" ]; then
  echo "declared but not exported:"; comm -23 <(echo "$declared") <(echo "$exported")
  echo "exported but not declared:"; comm -13 <(echo "$declared") <(echo "$exported")
  exit 1
fi
echo "$(echo "$exported" | wc -l) functions exported, all declared"
