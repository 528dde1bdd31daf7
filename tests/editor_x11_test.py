#!/usr/bin/python3
"""Roster Desk as a person and a screen reader meet it.

Runs inside editor_x11_test.sh (an X server with a window manager and a
private session bus). Controls are found through the accessibility bus by
their names, clicked and typed into with xdotool as a person would, and
what they say is read back through the bus. The simulated device's state
file and the PC-fax file show what was written.

    editor_x11_test.py <roster-desk> <trellis> <SKOLDRIN.so> <shots folder>
"""
import json
import os
import stat
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from editor_atspi import *  # noqa: E402,F401,F403
import pyatspi  # noqa: E402

# ---- with the device: read, edit, write ------------------------------------

install_driver()
write_state(BOOK)
ed = Editor()
main = eventually(ed.main)
check("the main window shows", main is not None)
check("the device's book is read at start", eventually(lambda: rows(ed) == 3), rows(ed))
fax_item = ed.find("Fax entries", pyatspi.ROLE_LIST_ITEM)
check("the list is named for screen readers and says how full it is",
      fax_item is not None and fax_item.description == "3 of 200",
      fax_item.description if fax_item else None)
check("the status bar says the device is ready",
      eventually(lambda: ed.find("Device: ready", pyatspi.ROLE_LABEL)) is not None)
check_names("main window", ed.app)

# A click on a column header sorts by it; a second turns it round.
click(ed.find("Name", pyatspi.ROLE_TABLE_COLUMN_HEADER))
check("the Name header sorts by name", eventually(lambda: cell(ed, 0, 1) == "Ann Example"), column(ed, 1))
click(ed.find("Name", pyatspi.ROLE_TABLE_COLUMN_HEADER))
check("a second click sorts the other way", eventually(lambda: cell(ed, 0, 1) == "Office"), column(ed, 1))
click(ed.find("Number", pyatspi.ROLE_TABLE_COLUMN_HEADER))

# The find field filters as it is typed.
click(ed.find("Find", pyatspi.ROLE_TEXT))
type_text("ann")
check("typing in Find filters the table", eventually(lambda: rows(ed) == 1), column(ed, 1))
key("ctrl+a", "BackSpace")
check("an empty Find shows every entry", eventually(lambda: rows(ed) == 3))

# New entry: the first free number, the form has the keys.
click_row(ed, "Lab")
key("ctrl+n")
check("New Entry adds a row", eventually(lambda: rows(ed) == 4))
key("Tab")
type_text("Dora")
key("Tab")
type_text("0555")
check("the new entry takes the first free number and what was typed",
      eventually(lambda: "Dora" in column(ed, 1) and column(ed, 0)[row_of(ed, "Dora")] == "3"), column(ed, 1))
check("the title marks unwritten changes", "*" in ed.main().name, ed.main().name)

# Edit, undo, redo.
click_row(ed, "Office")
click(ed.find("Name", pyatspi.ROLE_TEXT))
key("ctrl+a")
type_text("Office 2")
check("an edit shows in the table", eventually(lambda: "Office 2" in column(ed, 1)), column(ed, 1))
key("ctrl+z")
check("Ctrl+Z takes the edit back", eventually(lambda: "Office" in column(ed, 1)), column(ed, 1))
key("ctrl+shift+z")
check("Ctrl+Shift+Z does it again", eventually(lambda: "Office 2" in column(ed, 1)), column(ed, 1))

# Delete an entry a group lists: the question names the group.
click_row(ed, "Lab")
key("Delete")
question = eventually(lambda: ed.window("Delete Entry"))
said = " ".join(n.name for n in walk(question) if n.getRole() == pyatspi.ROLE_LABEL) if question else ""
check("deleting a member names its group", "Team" in said, said)
if question:
    check_names("delete question", question)
    click(ed.find("Delete", pyatspi.ROLE_PUSH_BUTTON, question))
check("the entry is deleted", eventually(lambda: "Lab" not in column(ed, 1)), column(ed, 1))
key("ctrl+z")
check("undo brings it back", eventually(lambda: "Lab" in column(ed, 1)), column(ed, 1))

# A group's members are picked by name.
choose_list(ed, "Fax groups")
check("the group list shows its members by name",
      eventually(lambda: rows(ed) == 1 and cell(ed, 0, 2) == "1 Lab, 2 Office 2"), column(ed, 2) if rows(ed) > 0 else [])
click_row(ed, "Team")
picker = ed.find("Members", pyatspi.ROLE_LIST)
dora = next((n for n in walk(picker) if n.getRole() == pyatspi.ROLE_LIST_ITEM and n.name.startswith("3  Dora")), None)
check("the member picker names each entry with its number", dora is not None,
      [n.name for n in walk(picker)] if picker else None)
if dora:
    click(dora)
    key("space")
check("a ticked entry becomes a member", eventually(lambda: cell(ed, 0, 2) == "1 Lab, 2 Office 2, 3 Dora"),
      cell(ed, 0, 2))
shot("editor-group-form", ed.main())
choose_list(ed, "Server addresses")
click_row(ed, "Scans")
check("a server address shows all its fields",
      all(ed.find(n, pyatspi.ROLE_TEXT) is not None for n in ("Server", "Detail 1", "Detail 4")) and
      ed.find("Port", pyatspi.ROLE_SPIN_BUTTON) is not None)
shot("editor-server-form", ed.main())
choose_list(ed, "Fax entries")

# A field that breaks a rule says why and cannot be written.
key("ctrl+n")
key("Tab")
type_text("Eve")
key("Tab")
type_text("+12")
fault = eventually(lambda: next((n for n in walk(ed.main()) if n.getRole() == pyatspi.ROLE_LABEL and showing(n)
                                 and "a fax number holds only" in n.name), None))
check("the fault shows beside the field", fault is not None)
phone = ed.find("Fax number", pyatspi.ROLE_TEXT)
check("a screen reader hears the fault with the field",
      phone is not None and "a fax number holds only" in phone.description, phone.description if phone else "")
shot("editor-form-fault", ed.main())
before = state()
key("ctrl+s")
refusal = eventually(lambda: ed.window("Nothing can be written to the device"))
check("writing is refused and says why", refusal is not None and any(
    '"+"' in n.name for n in walk(refusal) if n.getRole() == pyatspi.ROLE_LABEL))
if refusal:
    shot("editor-write-refused", refusal)
    key("Return")
check("nothing was written", state() == before)
click(ed.find("Fax number", pyatspi.ROLE_TEXT))
key("ctrl+a")
type_text("012")

# Write: the preview, the backup, the device's new book.
key("ctrl+s")
preview = eventually(lambda: ed.window("Write to Device"))
check("Write to Device shows the preview", preview is not None)
if preview:
    lines = [n.name for n in walk(preview) if n.getRole() in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM)]
    check("the preview lists what is added and changed", "Added" in lines and "Changed" in lines and
          any("Fax entries" == l for l in lines), lines)
    check("the preview has Write and Cancel",
          ed.find("Write", pyatspi.ROLE_PUSH_BUTTON, preview) is not None and
          ed.find("Cancel", pyatspi.ROLE_PUSH_BUTTON, preview) is not None)
    check_names("write preview", preview)
    shot("editor-write-preview", preview)
    click(ed.find("Write", pyatspi.ROLE_PUSH_BUTTON, preview))
check("the device holds the new entries", eventually(
    lambda: "fax=3|Dora|0555" in state() and "fax=2|Office 2|0456" in state() and "|Eve|012" in state()), state())
check("the device's book was backed up first", len(backups()) == 1, backups())
if backups():
    mode = stat.S_IMODE(os.stat(os.path.join(BACKUPS, backups()[0])).st_mode)
    check("the backup is its owner's alone", mode == 0o600, oct(mode))
    out = trellis("restore", os.path.join(BACKUPS, backups()[0]))
    check("the backup holds the book as it was", "Office" in out and "Dora" not in out, out)
check("after the write nothing is unwritten", eventually(lambda: "*" not in ed.main().name), ed.main().name)

# The device changed meanwhile by another program: nothing lost on either side.
click_row(ed, "Dora")
click(ed.find("Name", pyatspi.ROLE_TEXT))
key("End")
type_text(" B")
book = json.loads(trellis("device", "read", "--json"))
book["email"].append({"number": 4, "name": "Bob", "address": "bob@example.org"})
with open(os.path.join(HOME, "edited.json"), "w") as f:
    json.dump(book, f)
trellis("device", "write", os.path.join(HOME, "edited.json"))
key("ctrl+s")
conflict = eventually(lambda: ed.window("Device Changed"))
check("a device changed meanwhile is shown, not overwritten", conflict is not None)
if conflict:
    changed = [n.name for n in walk(conflict) if n.getRole() == pyatspi.ROLE_LIST_ITEM]
    check("the lists changed on each side are named",
          "Fax entries: changed here; keeping yours" in changed and
          "E-mail entries: changed there; keeping on the device" in changed, changed)
    click(ed.find("E-mail entries: changed there; keeping on the device", pyatspi.ROLE_LIST_ITEM, conflict))
    seen = [n.name for t in walk(conflict) if t.name == "On the device" and t.getRole() != pyatspi.ROLE_LABEL
            for n in walk(t)]
    check("the device's version is there to see", any("Bob" in s for s in seen), seen)
    check_names("conflict choice", conflict)
    shot("editor-conflict", conflict)
    click(ed.find("Continue", pyatspi.ROLE_PUSH_BUTTON, conflict))
    preview = eventually(lambda: ed.window("Write to Device"))
    if check("the write goes on with the preview", preview is not None):
        click(ed.find("Write", pyatspi.ROLE_PUSH_BUTTON, preview))
check("both changes are on the device", eventually(
    lambda: "fax=3|Dora B|0555" in state() and "email=4|Bob|bob@example.org" in state()), state())

# Copy fax entries to the PC-fax list by drag and drop.
click_row(ed, "Ann Example")
source = extents(table(ed).queryTable().getAccessibleAt(row_of(ed, "Ann Example"), 1))
target = extents(ed.find("PC fax entries", pyatspi.ROLE_LIST_ITEM))
xdo("mousemove", "--sync", source.x + 10, source.y + source.height // 2)
xdo("mousedown", 1)
for step in range(1, 11):
    xdo("mousemove", "--sync", source.x + 10 + (target.x + 20 - source.x - 10) * step // 10,
        source.y + (target.y + target.height // 2 - source.y) * step // 10)
    time.sleep(0.05)
xdo("mouseup", 1)
check("a dropped fax entry is copied to the PC-fax list",
      eventually(lambda: rows(ed) == 1 and cell(ed, 0, 1) == "Ann Example"), rows(ed))
# ... and with the Edit menu, by its keys.
choose_list(ed, "Fax entries")
click_row(ed, "Office 2")
key("alt+e")
time.sleep(0.3)
key("c")
check("Copy to PC Fax Entries copies the chosen entry",
      eventually(lambda: rows(ed) == 2 and "Office 2" in column(ed, 1)), column(ed, 1))
key("ctrl+shift+s")
check("Save Address Book File writes the default file", eventually(lambda: os.path.exists(PCFAX)))
out = trellis("file", "read", PCFAX)
check("the file holds the copied entries", "Ann Example" in out and "0789" in out and "Office 2" in out, out)

# The PC-fax file changed by another program meanwhile.
click_row(ed, "Ann Example")
click(ed.find("Company", pyatspi.ROLE_TEXT))
type_text("Example Ltd")
trellis("file", "add", PCFAX, "--from-json", "-",
        stdin='{"pcfax_groups": [{"number": 1, "name": "Friends", "members": [1]}]}')
key("ctrl+shift+s")
conflict = eventually(lambda: ed.window("Address Book File Changed"))
if check("a file changed meanwhile is shown, not overwritten", conflict is not None):
    click(ed.find("Continue", pyatspi.ROLE_PUSH_BUTTON, conflict))
out = eventually(lambda: (lambda o: o if "Example Ltd" in o else None)(trellis("file", "read", PCFAX, "--json")))
check("the file keeps both changes", out is not None and "Friends" in out, out)

# Closing with unwritten changes asks first.
click_row(ed, "Ann Example")
click(ed.find("Name", pyatspi.ROLE_TEXT))
type_text("!")
key("ctrl+q")
ask = eventually(lambda: ed.window("Roster Desk"))
check("quitting with unsaved changes asks first", ask is not None)
if ask:
    shot("editor-quit-question", ask)
    click(ed.find("Cancel", pyatspi.ROLE_PUSH_BUTTON, ask))
time.sleep(0.5)
check("Cancel keeps the editor open", ed.proc.poll() is None)
key("ctrl+z", "ctrl+q")
check("with nothing unsaved it quits", eventually(lambda: ed.proc.poll() is not None, 10))
conf = os.path.join(HOME, "varno", "roster-desk.conf")
text = open(conf).read() if os.path.exists(conf) else ""
check("the window and the last file are remembered", "geometry" in text and "pcfax.gad" in text, text)
ed.quit()

# ---- a locked device: the library's password dialog ------------------------
write_state("scanfax_password=0042\n" + BOOK)
ed = Editor()
dialog = eventually(lambda: ed.window("Enter Password"), 30)
check("a locked device asks for its password", dialog is not None)
if dialog:
    shot("editor-password", dialog)
    click(next(n for n in walk(dialog) if n.getRole() in (pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT)))
    type_text("0042")
    click(ed.find("OK", pyatspi.ROLE_PUSH_BUTTON, dialog))
check("with the password the book is read", eventually(lambda: rows(ed) == 3), rows(ed))
ed.quit()

# ---- no device: the PC-fax book, why, and the device once it is there -------
os.remove(os.path.join(DRIVER_DIR, "SKOLDRIN.so"))
write_state(BOOK)
ed = Editor()
banner = eventually(lambda: next((n for n in walk(ed.main()) if n.getRole() == pyatspi.ROLE_LABEL and showing(n)
                                  and "no device driver is installed" in n.name), None))
check("without a driver the window says why and how to get one",
      banner is not None and "simulated device" in banner.name and "SKOLDRIN.so" in banner.name,
      banner.name if banner else "")
shot("editor-no-device", ed.main())
choose_list(ed, "PC fax entries")
check("the PC-fax book is there meanwhile", eventually(lambda: rows(ed) == 2), rows(ed))
install_driver()
choose_list(ed, "Fax entries")
check("the device is read once it is there", eventually(lambda: rows(ed) == 3, 20), rows(ed))
shot("editor-main", ed.main())
ed.quit()

finish()
