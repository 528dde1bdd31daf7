#!/usr/bin/env bash
# The CSV files people have, imported without a display (import_layouts_test.py).
#   trellis_test_env import_layouts_test.sh TRELLIS SKOLDRIN.so GAD_PEER
set -euo pipefail
exec python3 "$(dirname "${BASH_SOURCE[0]}")/import_layouts_test.py" "$@"
