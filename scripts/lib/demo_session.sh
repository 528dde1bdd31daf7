#!/usr/bin/env bash
# The demo session; takes the build folder. Everything it writes stays in a
# temporary folder that is removed at the end.
set -euo pipefail
build=$(cd "$1" && pwd)
trellis="$build/bin/trellis"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step() { printf '\n== %s\n' "$*"; }

step "version"
"$trellis" version

step "buffer encoding: encode and decode a file with a 7-byte key"
printf 'Speed dial 12: Varno support, +49 30 1234567\n' > "$work/plain.txt"
"$trellis" cipher encode --key-hex 0011223344aabb "$work/plain.txt" "$work/cipher.bin"
"$trellis" cipher decode --key-hex 0011223344aabb "$work/cipher.bin" "$work/decoded.bin"
printf 'plain %s bytes, enciphered %s bytes\n' "$(stat -c %s "$work/plain.txt")" "$(stat -c %s "$work/cipher.bin")"
# Decoding keeps the zero padding of the last block: strip it to compare.
tr -d '\000' < "$work/decoded.bin" | cmp - "$work/plain.txt" && echo "round trip: identical"
