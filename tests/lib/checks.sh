# shellcheck shell=bash
# Shared by the shell tests: checks that are counted rather than ending the
# script at the first failure, and waiting for a condition.

PASSED=0
FAILED=0
# check <description> <command...>
check() {
  local what=$1
  shift
  if "$@"; then PASSED=$((PASSED + 1)); else FAILED=$((FAILED + 1)); echo "FAILED: $what"; fi
}
# contains <text> <part>
contains() { grep -qF -- "$2" <<<"$1"; }
# within <seconds> <command...>: true as soon as the command succeeds.
within() {
  local tenths=$(($1 * 10))
  shift
  for _ in $(seq "$tenths"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
