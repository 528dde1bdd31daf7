# shellcheck shell=bash
# Shared by the shell tests of the trellis command against the simulated
# device, run under trellis_test_env (WINDIR and SKOLDRIN_STATE point into
# the test's folder): the driver put where the library looks for it, and
# the checks that end the test at the first failure.

# install_simulated_driver <SKOLDRIN.so>
install_simulated_driver() {
  mkdir -p "$WINDIR/twain_32/Varno Quorin 2950MFP"
  cp "$1" "$WINDIR/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"
}
fail() { echo "FAIL: $*" >&2; exit 1; }
# expect_in <text> <output>
expect_in() { grep -qF -- "$1" <<<"$2" || fail "expected '$1' in: $2"; }
