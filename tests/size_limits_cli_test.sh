#!/usr/bin/env bash
# The trellis command meets files far larger than any file of their kind:
# a backup, the simulated device's state file. Each is refused by its size,
# the message says why, and nothing is changed. The files are sparse.
# Usage: trellis_test_env size_limits_cli_test.sh TRELLIS SKOLDRIN.so
set -euo pipefail
trellis=$1
driver=$2
work=${TEST_FOLDER:?run under trellis_test_env}
# shellcheck source=lib/device_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/device_env.sh"
install_simulated_driver "$driver"
printf 'fax=1|Lab|0123\nemail=3|Ann|ann@example.org\n' > "$SKOLDRIN_STATE"

# A backup of the device, then the same bytes at the start of a file over
# 64 MiB: restoring it is refused, the file stays as it was.
"$trellis" backup "$work/device.pab" > /dev/null
"$trellis" restore "$work/device.pab" --json | grep -qF 'ann@example.org' || fail "the backup does not restore"
cp "$work/device.pab" "$work/big.pab"
truncate -s $(( (64 << 20) + 1 )) "$work/big.pab"
if out=$("$trellis" restore "$work/big.pab" --json 2>&1); then fail "a backup over 64 MiB was restored: $out"; fi
expect_in "the file is larger than any file of its kind (error 223)" "$out"
[ "$(stat -c %s "$work/big.pab")" -eq $(( (64 << 20) + 1 )) ] || fail "the refused backup changed"

# A state file over 256 MiB: the driver refuses it, and the device's book
# in it is left as it was.
cp "$SKOLDRIN_STATE" "$work/state.before"
truncate -s $(( (256 << 20) + 1 )) "$SKOLDRIN_STATE"
if out=$("$trellis" device status 2>&1); then fail "a state file over 256 MiB was read: $out"; fi
expect_in "the file is larger than any file of its kind (error 223, 0x800700DF)" "$out"
if out=$("$trellis" device read --json 2>&1 </dev/null); then fail "a state file over 256 MiB was read: $out"; fi
expect_in "(error 223, 0x800700DF)" "$out"
[ "$(stat -c %s "$SKOLDRIN_STATE")" -eq $(( (256 << 20) + 1 )) ] || fail "the state file changed"
cmp -n "$(stat -c %s "$work/state.before")" "$SKOLDRIN_STATE" "$work/state.before" || fail "the device's book changed"
echo "size_limits_cli: ok"
