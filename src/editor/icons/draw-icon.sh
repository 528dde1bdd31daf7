#!/usr/bin/env bash
# Draws Roster Desk's application icon (kept in the repository): an address
# book on the device's blue with a fax handset, at the sizes the desktop
# asks for. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 256x256 xc:none \
  -fill '#163f73' -draw 'roundrectangle 28,12 236,244 22,22' \
  -fill '#2f6fb3' -draw 'roundrectangle 36,18 228,236 18,18' \
  -fill '#f5f7fa' -draw 'roundrectangle 70,36 212,218 10,10' \
  -fill '#c9d6e6' -draw 'rectangle 92,66 190,78' -draw 'rectangle 92,96 190,108' -draw 'rectangle 92,126 160,138' \
  -fill '#163f73' -draw 'circle 52,64 52,76' -draw 'circle 52,128 52,140' -draw 'circle 52,192 52,204' \
  -fill '#e8a33d' -draw 'roundrectangle 104,158 200,206 14,14' \
  -fill '#f5f7fa' -draw 'roundrectangle 118,168 186,180 5,5' \
  -fill '#163f73' -draw 'rectangle 126,188 178,196' \
  roster-desk-256.png
for size in 128 64 48; do
  convert roster-desk-256.png -filter Lanczos -resize ${size}x${size} -depth 8 roster-desk-$size.png
done
rm roster-desk-256.png
