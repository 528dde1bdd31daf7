"""Roster Desk on the accessibility bus: the helpers its X11 tests share.

Imported by the test scripts that editor_x11_test.sh runs (an X server with a
window manager and a private session bus). Controls are found through the
accessibility bus by their names, clicked and typed into with xdotool as a
person would, and what they say is read back through the bus.

    <script> <roster-desk> <trellis> <SKOLDRIN.so> <shots folder>
"""
import json
import os
import shutil
import stat
import subprocess
import sys
import time

import pyatspi

EDITOR, TRELLIS, DRIVER, SHOTS = sys.argv[1:5]
HOME = os.environ["EDITOR_WORK"]
STATE = os.path.join(HOME, "device.state")
DRIVER_DIR = os.path.join(HOME, "windows", "twain_32", "Varno Quorin 2950MFP")
BACKUPS = os.path.join(HOME, "varno", "backups")
PCFAX = os.path.join(HOME, "varno", "pcfax.gad")
os.makedirs(SHOTS, exist_ok=True)

ENV = dict(os.environ, HOME=HOME, XDG_CONFIG_HOME=HOME, XDG_DATA_HOME=HOME, XDG_STATE_HOME=HOME,
           XDG_CACHE_HOME=HOME, XDG_RUNTIME_DIR=HOME, VARNO_REGISTRY_DIR=HOME,
           WINDIR=os.path.join(HOME, "windows"), SKOLDRIN_STATE=STATE, QT_QPA_PLATFORM="xcb",
           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")

BOOK = """fax=1|Lab|0123
fax=2|Office|0456
fax=5|Ann Example|0789
fax_group=1|Team|1,2
email=3|Ann|ann@example.org
server=2|1|Scans|ftp.example.com|21|user|||
subject=Scan
"""

passed = 0
failed = 0


def check(what, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
        print("FAILED: %s %s" % (what, detail), flush=True)
    return ok


def finish():
    """Says how it went and ends the script with its result."""
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


def eventually(predicate, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        try:
            value = predicate()
            if value:
                return value
        except Exception:  # the tree changes under the walk
            pass
        time.sleep(0.2)
    try:
        return predicate()
    except Exception:
        return None


def xdo(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=False)


def key(*keys):
    for k in keys:
        xdo("key", "--clearmodifiers", k)
        time.sleep(0.15)


def type_text(text):
    xdo("type", "--delay", "30", text)
    time.sleep(0.2)


def state():
    with open(STATE, encoding="utf-8") as f:
        return f.read()


def trellis(*args, stdin=None):
    p = subprocess.run([TRELLIS] + list(args), env=ENV, input=stdin, capture_output=True, text=True)
    check("trellis " + " ".join(args), p.returncode == 0, p.stderr)
    return p.stdout


# ---- the accessibility tree ------------------------------------------------

def walk(node, depth=0, limit=40):
    """Every accessible below node (tables: their first rows only)."""
    if node is None or depth > limit:
        return
    yield node
    try:
        count = node.childCount
        role = node.getRole()
    except Exception:
        return
    if role == pyatspi.ROLE_TABLE:
        count = min(count, 64)
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1, limit)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


class Editor:
    def __init__(self, *args, env=None):
        self.log = open(os.path.join(HOME, "editor.log"), "a")
        self.proc = subprocess.Popen([EDITOR] + list(args), env=dict(ENV, **(env or {})), stdout=self.log,
                                     stderr=self.log)
        # A loaded machine (the whole test suite at once) can take a while
        # to bring up the accessibility bus and the editor on it.
        self.app = eventually(self._find_app, 60)
        if not check("the editor registers on the accessibility bus", self.app is not None,
                     "(exit code %s)" % self.proc.poll()):
            self.log.flush()
            with open(os.path.join(HOME, "editor.log"), errors="replace") as f:
                print(f.read()[-3000:], flush=True)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "roster-desk":
                return app
        return None

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def main(self):
        for w in self.windows():
            if w.getRole() == pyatspi.ROLE_FRAME:
                return w
        return None

    def window(self, title):
        for w in self.windows():
            if w.name == title and showing(w):
                return w
        return None

    def find(self, name, role=None, root=None, want_showing=True):
        for node in walk(root or self.main()):
            try:
                if node.name == name and (role is None or node.getRole() == role) and \
                        (not want_showing or showing(node)):
                    return node
            except Exception:
                continue
        return None

    def wait_find(self, name, role=None, root=None, seconds=15):
        return eventually(lambda: self.find(name, role, root() if callable(root) else root), seconds)

    def quit(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def click(node, button=1):
    e = extents(node)
    xdo("mousemove", "--sync", e.x + e.width // 2, e.y + e.height // 2)
    time.sleep(0.1)
    xdo("click", button)
    time.sleep(0.3)


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return node.name


def table(editor):
    return editor.find("Entries", pyatspi.ROLE_TABLE)


def rows(editor):
    t = table(editor)
    return t.queryTable().nRows if t else -1


def cell(editor, row, column):
    return table(editor).queryTable().getAccessibleAt(row, column).name


def column(editor, c):
    t = table(editor).queryTable()
    return [t.getAccessibleAt(r, c).name for r in range(t.nRows)]


def row_of(editor, name):
    names = column(editor, 1)
    return names.index(name) if name in names else -1


def click_row(editor, name):
    r = row_of(editor, name)
    check("row %s is shown" % name, r >= 0, column(editor, 1))
    if r >= 0:
        click(table(editor).queryTable().getAccessibleAt(r, 0))


def shot(name, node):
    e = extents(node)
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (e.width, e.height, e.x, e.y),
                    os.path.join(SHOTS, name + ".png")], check=False)


def choose_list(editor, name):
    click(editor.find(name, pyatspi.ROLE_LIST_ITEM))


def unnamed_controls(root):
    """Controls a person can use that a screen reader could not name."""
    usable = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
              pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON,
              pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
              pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER,
              pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_DATE_EDITOR}
    bad = []
    seen = 0
    for node in walk(root):
        try:
            role = node.getRole()
            if role not in usable or not showing(node):
                continue
            st = node.getState()
            if not st.contains(pyatspi.STATE_ENABLED) and role != pyatspi.ROLE_MENU_ITEM:
                continue
            seen += 1
            if not node.name.strip():
                parent = node.parent
                bad.append("%s in %s '%s'" % (node.getRoleName(), parent.getRoleName() if parent else "?",
                                               parent.name if parent else ""))
        except Exception:
            continue
    return seen, bad


def check_names(what, root):
    seen, bad = unnamed_controls(root)
    check("%s: every control has an accessible name (%d looked at)" % (what, seen), seen > 0 and not bad,
          "; ".join(bad))


def install_driver():
    os.makedirs(DRIVER_DIR, exist_ok=True)
    shutil.copy(DRIVER, os.path.join(DRIVER_DIR, "SKOLDRIN.so"))


def write_state(text):
    with open(STATE, "w", encoding="utf-8") as f:
        f.write(text)


def backups():
    return sorted(f for f in os.listdir(BACKUPS)) if os.path.isdir(BACKUPS) else []


