#!/usr/bin/env bash
# Roster Desk's files for the desktop, checked with the desktop's own tools:
# the menu entry (desktop-file-validate), the file types (update-mime-database
# builds its database from them and finds both types by name and by their
# first bytes), the AppStream metainfo (appstreamcli) and the manual page.
#
#   editor_desktop_files_test.sh <src/editor>
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for tool in desktop-file-validate update-mime-database appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/lib/setup.sh installs it)"; exit 1; }
done

out=$(desktop-file-validate "$src/desktop/roster-desk.desktop" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "desktop entry: $out"; exit 1; }
mimes=$(sed -n 's/^MimeType=//p' "$src/desktop/roster-desk.desktop")
for t in text/vcard text/csv application/x-varno-address-book application/x-varno-device-backup; do
  case ";$mimes" in *";$t;"*) ;; *) echo "the entry does not open $t"; exit 1 ;; esac
done
grep -qx 'Exec=roster-desk %F' "$src/desktop/roster-desk.desktop" || { echo "files reach the editor as arguments"; exit 1; }

mkdir -p "$work/mime/packages"
cp "$src/desktop/roster-desk-mime.xml" "$work/mime/packages/roster-desk.xml"
out=$(update-mime-database -V "$work/mime" 2>&1) || { echo "$out"; exit 1; }
if grep -qiE 'warning|error' <<<"$out"; then echo "$out"; exit 1; fi
grep -qx '50:application/x-varno-address-book:\*.gad' "$work/mime/globs2"
grep -qx '50:application/x-varno-device-backup:\*.pab' "$work/mime/globs2"
grep -q 'application/x-varno-device-backup' "$work/mime/magic"
# Every type the entry names exists in the database or in the desktop's
# (there under its own name or as an older name of one).
for t in ${mimes//;/ }; do
  [ -f "$work/mime/$t.xml" ] || [ -f "/usr/share/mime/$t.xml" ] || grep -q "^$t " /usr/share/mime/aliases ||
    { echo "unknown type $t"; exit 1; }
done

appstreamcli validate --no-net "$src/desktop/com.varno.RosterDesk.metainfo.xml"
grep -q '<launchable type="desktop-id">roster-desk.desktop</launchable>' "$src/desktop/com.varno.RosterDesk.metainfo.xml"

warnings=$(MANWIDTH=80 man --warnings -l "$src/roster-desk.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "manual page: $warnings"; exit 1; }
MANWIDTH=80 man -l "$src/roster-desk.1" | grep -q 'Back Up Device'
echo "desktop files: ok"
