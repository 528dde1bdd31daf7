#!/usr/bin/python3
"""Roster Desk and the files of other programs, as a person meets them.

Runs inside editor_x11_test.sh. A CSV file given on the command line starts
the library's import wizard, driven through its pages with clicks and keys;
a shared vCard is imported the same way into the e-mail list; the import
report is read through the accessibility bus. Export and backup go through
the editor's file dialogs, a backup given on the command line is restored
and written, and the editor and the library's wizard speak German and
Russian when the desktop does.

    editor_x11_transfer_test.py <roster-desk> <trellis> <SKOLDRIN.so> <shots folder>
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from editor_atspi import *  # noqa: E402,F401,F403
import pyatspi  # noqa: E402

# A card of another program, from the copy kept in the repository.
SHARED_VCARD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "trellis", "sources", "testdata",
                            "vcard", "John_Doe_IPHONE.vcf")


def buttons(root, name):
    """The push buttons of that name below root, top to bottom."""
    found = [n for n in walk(root) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name and showing(n)]
    return sorted(found, key=lambda n: extents(n).y)


def table_rows(node):
    """The rows of a table or tree table, their cells joined by '|'."""
    t = node.queryTable()
    return ["|".join(t.getAccessibleAt(r, c).name for c in range(t.nColumns)) for r in range(t.nRows)]


VIEWS = (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST)


def views(root):
    """The lists and tables showing below root, left to right."""
    found = [n for n in walk(root) if n.getRole() in VIEWS and showing(n)]
    return sorted(found, key=lambda n: extents(n).x) or None


def report_tables(report):
    tables = [n for n in walk(report) if n.getRole() in VIEWS]
    named = {t.name: t for t in tables}
    return named.get("Added"), named.get("Left out")


def finish_report(ed, what):
    report = eventually(lambda: ed.window("Import Report"), 20)
    if not check("%s: the import report shows" % what, report is not None):
        return [], []
    added, left = report_tables(report)
    out = (table_rows(added) if added else [], table_rows(left) if left else [])
    check_names("import report", report)
    shot("editor-import-report-" + what, report)
    click(ed.find("Close", pyatspi.ROLE_PUSH_BUTTON, report))
    return out


# ---- a CSV file on the command line: the wizard with that file ---------------

install_driver()
write_state(BOOK)
csv = os.path.join(HOME, "people.csv")
with open(csv, "w", newline="") as f:
    f.write("Name,Fax\r\nAnn Berg,0301\r\nBad Number,+49 30\r\n,0302\r\nLab Two,0124\r\n")
ed = Editor(csv)
wizard = eventually(lambda: ed.window("Import Wizard"), 30)
check("a CSV file given on the command line starts the import wizard", wizard is not None)
if wizard:
    field = next((n for n in walk(wizard) if n.getRole() == pyatspi.ROLE_TEXT and showing(n)), None)
    check("the wizard has the file", field is not None and text_of(field) == csv, text_of(field) if field else None)
    check("the device was read first, for the fax entries", rows(ed) == 3, rows(ed))
    key("Return")  # Next: the field assignment page (the fax list needs no destination page)
    assign = eventually(lambda: buttons(wizard, "Assign") if len(buttons(wizard, "Assign")) >= 2 else None)
    check("the field page offers its assignments", assign is not None)
    if assign:
        click(ed.find("Name", pyatspi.ROLE_LIST_ITEM, wizard))
        click(assign[0])
        click(ed.find("Fax", pyatspi.ROLE_LIST_ITEM, wizard))
        click(buttons(wizard, "Assign")[1] if len(buttons(wizard, "Assign")) > 1 else assign[1])
        click(ed.find("Regard the first row as title.", pyatspi.ROLE_CHECK_BOX, wizard))
        click(ed.find("Next >", pyatspi.ROLE_PUSH_BUTTON, wizard))
    chooser = eventually(lambda: ed.window("Select Data to Import"), 20)
    if check("the wizard offers the rows to choose", chooser is not None):
        lists = eventually(lambda: views(chooser))
        check("the rows are in a list", lists is not None, [n.getRoleName() for n in walk(chooser)])
        click(lists[0])
        key("ctrl+a", "alt+a", "Return")  # every row, Add, OK
    done = eventually(lambda: ed.find("Finish", pyatspi.ROLE_PUSH_BUTTON, wizard))
    if check("the wizard ends with Finish", done is not None):
        click(done)
    added, left = finish_report(ed, "csv")
    check("the report lists what was added, with the numbers taken",
          added == ["3|Ann Berg|0301|number 1 was taken", "4|Lab Two|0124|number 2 was taken"], added)
    check("and every row left out with the reason",
          left == ["3|Bad Number|+49 30|the fax number holds characters other than 0-9 * # : = -",
                   "4||0302|the name or number column is empty or missing"], left)
check("the imported entries are in the table", eventually(lambda: rows(ed) == 5), rows(ed))
check("an import is a change not yet written", "*" in ed.main().name, ed.main().name)
key("ctrl+z")
check("undo takes the whole import back", eventually(lambda: rows(ed) == 3), rows(ed))

# ---- a shared vCard into the e-mail entries, from the Import action ----------
choose_list(ed, "E-mail entries")
key("ctrl+i")
wizard = eventually(lambda: ed.window("Import Wizard"), 20)
if check("Import... opens the wizard", wizard is not None):
    click(ed.find("vCard File", pyatspi.ROLE_LIST_ITEM, wizard))
    field = next((n for n in walk(wizard) if n.getRole() == pyatspi.ROLE_TEXT and showing(n)), None)
    click(field)
    type_text(SHARED_VCARD)
    key("Return")  # Next: the destination page, E-mail ticked
    time.sleep(1)
    key("Return")  # Next: the contacts to choose
    contacts = eventually(lambda: ed.window("Import to Address Book"), 20)
    if check("the vCard's contacts are offered", contacts is not None):
        entries = eventually(lambda: views(contacts))
        check("the contacts are in a list", entries is not None, [n.getRoleName() for n in walk(contacts)])
        click(entries[0])
        key("ctrl+a")
        click(ed.find("Select ->", pyatspi.ROLE_PUSH_BUTTON, contacts))
        click(ed.find("OK", pyatspi.ROLE_PUSH_BUTTON, contacts))
    done = eventually(lambda: ed.find("Finish", pyatspi.ROLE_PUSH_BUTTON, wizard))
    if done:
        click(done)
    added, left = finish_report(ed, "vcard")
    check("the shared card's address is added", len(added) == 1 and "john.doe@ibm.com" in added[0].lower(), added)
check("the e-mail list holds it", eventually(lambda: rows(ed) == 2), rows(ed))

# ---- export and back up through the file dialogs ------------------------------
choose_list(ed, "Fax entries")
exported = os.path.join(HOME, "fax.csv")
key("alt+f")
time.sleep(0.3)
key("e")  # File, Export...
dialog = eventually(lambda: next((w for w in ed.windows() if w.name.startswith("Export") and showing(w)), None))
if check("Export... asks where", dialog is not None):
    key("ctrl+a")
    type_text(exported)
    key("Return")
check("the fax entries are exported", eventually(lambda: os.path.exists(exported)))
if os.path.exists(exported):
    with open(exported, "rb") as f:
        data = f.read()
    check("as CSV rows", data == b"1,Lab,0123\r\n2,Office,0456\r\n5,Ann Example,0789\r\n", data)
backup = os.path.join(HOME, "before.pab")
key("alt+d")
time.sleep(0.3)
key("b")  # Device, Back Up Device...
dialog = eventually(lambda: ed.window("Back Up Device"))
if check("Back Up Device... asks where", dialog is not None):
    key("ctrl+a")
    type_text(backup)
    key("Return")
check("the device's book is backed up", eventually(lambda: os.path.exists(backup)))
out = trellis("restore", backup) if os.path.exists(backup) else ""
check("the backup holds what the device holds", "Office" in out and "Ann Example" in out, out)
ed.quit()

# ---- a backup on the command line: restored, then written ----------------------
write_state("fax=7|Other|0777\n")
ed = Editor(backup)
check("the device's book as it is now is read", eventually(lambda: "Other" in column(ed, 1) or rows(ed) == 3, 30),
      column(ed, 1) if table(ed) else None)
check("the backup given on the command line is restored into the editor",
      eventually(lambda: rows(ed) == 3 and "Ann Example" in column(ed, 1), 20), column(ed, 1) if table(ed) else None)
check("and waits for Write to Device", "fax=7|Other" in state() and "*" in ed.main().name, state())
key("ctrl+s")
preview = eventually(lambda: ed.window("Write to Device"))
if check("the write shows what the restore changes", preview is not None):
    click(ed.find("Write", pyatspi.ROLE_PUSH_BUTTON, preview))
check("the device holds the backup's book", eventually(
    lambda: "fax=5|Ann Example|0789" in state() and "Other" not in state()), state())
ed.quit()

# ---- German and Russian: the editor and the library's wizard ------------------
for lang, names in (("de_DE.UTF-8", ("Fax-Einträge", "Datei", "Import-Assistent", "Weiter >")),
                    ("ru_RU.UTF-8", ("Записи факса", "Файл", "Мастер импорта", "Далее >"))):
    write_state(BOOK)
    ed = Editor(env={"LANG": lang, "LC_ALL": "", "LC_MESSAGES": "", "LANGUAGE": ""})
    lists_item, menu, wizard_title, next_text = names
    check("%s: the lists are named in the desktop's language" % lang,
          eventually(lambda: ed.find(lists_item, pyatspi.ROLE_LIST_ITEM), 30) is not None)
    check("%s: and the menus" % lang, any(n.name == menu for n in walk(ed.main()) if n.getRole() in
                                           (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)),
          [n.name for n in walk(ed.main()) if n.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)][:8])
    eventually(lambda: rows(ed) == 3, 20)
    check_names("main window (%s)" % lang, ed.app)
    shot("editor-x11-main-" + lang[:2], ed.main())
    key("ctrl+i")
    wizard = eventually(lambda: ed.window(wizard_title), 20)
    check("%s: the library's wizard speaks it too" % lang, wizard is not None, [w.name for w in ed.windows()])
    if wizard:
        check("%s: its buttons as well" % lang, ed.find(next_text, pyatspi.ROLE_PUSH_BUTTON, wizard) is not None,
              [n.name for n in walk(wizard) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON])
        shot("editor-x11-wizard-" + lang[:2], wizard)
        key("Escape")
    ed.quit()

finish()
