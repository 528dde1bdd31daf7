#!/usr/bin/env python3
"""trellis import without a display on the CSV files people have: the
exports of Google Contacts (current and the older Google CSV), Outlook in
English and in German (Windows-1252, and UTF-8 with a byte-order mark),
Thunderbird, a semicolon file of a localised spreadsheet, a tab file, a
UTF-16 file, and a file with line breaks inside quotes and empty cells. The
files are made here from the header names those programs write. Each gives
the expected entries and names every row it leaves out with its place and
reason; a refused import and a dry run leave the address book file and the
device byte for byte as they were.

  import_layouts_test.py TRELLIS SKOLDRIN.so GAD_PEER
"""
import json
import os
import shutil
import subprocess
import sys

TRELLIS, DRIVER, GAD_PEER = sys.argv[1:4]
WORK = os.environ["TEST_FOLDER"]
FAILED = []


def check(what, ok, detail=""):
    if not ok:
        FAILED.append(what)
        print(f"FAILED: {what} {detail}")


def run(*args, stdin=None):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    p = subprocess.run([TRELLIS, "import", *args], capture_output=True, env=env, stdin=subprocess.DEVNULL)
    return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")


def write(name, data):
    path = os.path.join(WORK, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


def read(path):
    with open(path, "rb") as f:
        return f.read()


def row(cells):
    """One CSV record as Excel and the mail programs write it."""
    out = []
    for c in cells:
        if any(ch in c for ch in ',"\r\n'):
            c = '"' + c.replace('"', '""') + '"'
        out.append(c)
    return ",".join(out)


def layout(header, rows):
    """A file of `header` whose rows fill the named columns, the rest empty."""
    lines = [row(header)]
    for r in rows:
        lines.append(row([r.get(h, "") for h in header]))
    return "\r\n".join(lines) + "\r\n"


def entries(report, to):
    key = {"pcfax": "pcfax", "fax": "fax", "email": "email"}[to]
    out = []
    for e in report[key]:
        if to == "pcfax":
            out.append((e["number"], e["name"], e["phone"], e["company"], e["note"]))
        elif to == "fax":
            out.append((e["number"], e["name"], e["phone"]))
        else:
            out.append((e["number"], e["name"], e["address"]))
    return out


def left_out(report):
    return [(s["position"], s["reason"]) for s in report["skipped"]]


# ---- the layouts ------------------------------------------------------------------

GOOGLE = ["First Name", "Middle Name", "Last Name", "Phonetic First Name", "Phonetic Middle Name",
          "Phonetic Last Name", "Name Prefix", "Name Suffix", "Nickname", "File As", "Organization Name",
          "Organization Title", "Organization Department", "Birthday", "Notes", "Photo", "Labels",
          "E-mail 1 - Label", "E-mail 1 - Value", "E-mail 2 - Label", "E-mail 2 - Value", "Phone 1 - Label",
          "Phone 1 - Value", "Phone 2 - Label", "Phone 2 - Value", "Phone 3 - Label", "Phone 3 - Value"]
google = layout(GOOGLE, [
    {"First Name": "Ann", "Last Name": "Lee", "Organization Name": "Acme", "Notes": 'call "before" noon',
     "Labels": "* myContacts", "E-mail 1 - Label": "* Work",
     "E-mail 1 - Value": "ann@acme.example ::: ann.lee@acme.example", "Phone 1 - Label": "Mobile",
     "Phone 1 - Value": "0171 555", "Phone 2 - Label": "Work Fax", "Phone 2 - Value": "030-1234"},
    {"First Name": "Ben", "Last Name": "Ode", "Labels": "* myContacts", "E-mail 1 - Value": "ben@example.org",
     "Phone 1 - Label": "Mobile", "Phone 1 - Value": "0172"},
    {"Organization Name": "Org Only", "Phone 1 - Label": "Home Fax", "Phone 1 - Value": "040-1"},
    {"First Name": "Dora", "Phone 1 - Label": "Other", "Phone 1 - Value": "0173", "Phone 3 - Label": "Home Fax",
     "Phone 3 - Value": "0221-5 ::: 0221-6"},
    {"First Name": "Eli", "Last Name": "Fox", "Phone 1 - Label": "Work Fax", "Phone 1 - Value": "+49 30 1"},
])

GOOGLE_CSV = ["Name", "Given Name", "Additional Name", "Family Name", "Yomi Name", "Name Prefix", "Name Suffix",
              "Nickname", "Birthday", "Notes", "Group Membership", "E-mail 1 - Type", "E-mail 1 - Value",
              "Phone 1 - Type", "Phone 1 - Value", "Phone 2 - Type", "Phone 2 - Value", "Organization 1 - Type",
              "Organization 1 - Name"]
google_csv = layout(GOOGLE_CSV, [
    {"Name": "Gus Hale", "Given Name": "Gus", "Family Name": "Hale", "Group Membership": "* My Contacts",
     "Phone 1 - Type": "Mobile", "Phone 1 - Value": "0174", "Phone 2 - Type": "Work Fax", "Phone 2 - Value": "0331",
     "Organization 1 - Name": "Hale Ltd", "E-mail 1 - Value": "gus@hale.example"},
    {"Given Name": "Ivy", "Family Name": "Jones", "Phone 1 - Type": "* Home Fax", "Phone 1 - Value": "0341-2"},
    {"Name": "No Fax", "Phone 1 - Type": "Work", "Phone 1 - Value": "0351"},
])

OUTLOOK = ["Title", "First Name", "Middle Name", "Last Name", "Suffix", "Company", "Department", "Job Title",
           "Business Street", "Business City", "Business Postal Code", "Business Fax", "Business Phone",
           "Home Fax", "Home Phone", "Mobile Phone", "Other Fax", "E-mail Address", "E-mail Type",
           "E-mail Display Name", "E-mail 2 Address", "Notes"]
outlook = layout(OUTLOOK, [
    {"First Name": "Kai", "Last Name": "Lund", "Company": "Lund & Co", "Home Fax": "0401", "Other Fax": "0402",
     "E-mail Address": "kai@lund.example", "Notes": "weekdays"},
    {"First Name": "Lea", "Last Name": "Moe", "Business Phone": "0403", "E-mail 2 Address": "lea@moe.example"},
    {"First Name": "Max", "Business Fax": "0404"},
])

OUTLOOK_DE = ["Anrede", "Vorname", "Weitere Vornamen", "Nachname", "Suffix", "Firma", "Abteilung", "Position",
              "Straße geschäftlich", "Ort geschäftlich", "Fax geschäftlich", "Telefon geschäftlich", "Fax privat",
              "Telefon privat", "Weiteres Fax", "E-Mail-Adresse", "E-Mail-Typ", "E-Mail: Angezeigter Name",
              "Notizen"]
outlook_de = layout(OUTLOOK_DE, [
    {"Vorname": "Jörg", "Nachname": "Müller", "Firma": "Bäckerei Süß", "Fax privat": "089-1",
     "E-Mail-Adresse": "joerg@example.de", "Notizen": "Stammkunde"},
    {"Vorname": "Nina", "Nachname": "Ott", "Weiteres Fax": "089-2", "E-Mail-Adresse": "nina@example.de"},
    {"Vorname": "Olaf", "Nachname": "Pohl", "Telefon geschäftlich": "089-3"},
])

THUNDERBIRD = ["First Name", "Last Name", "Display Name", "Nickname", "Primary Email", "Secondary Email",
               "Screen Name", "Work Phone", "Home Phone", "Fax Number", "Pager Number", "Mobile Number",
               "Home Address", "Work City", "Job Title", "Department", "Organization", "Web Page 1", "Notes"]
thunderbird = layout(THUNDERBIRD, [
    {"First Name": "Hans", "Last Name": "Ito", "Display Name": "Hans Ito", "Primary Email": "hans@example.org",
     "Fax Number": "0511-2", "Organization": "Ito KG", "Notes": "first line\r\nsecond line"},
    {"First Name": "Iris", "Last Name": "Jung", "Secondary Email": "iris@example.org", "Fax Number": "0511-3"},
    {"Display Name": "Team Mail", "Primary Email": "team@example.org"},
])

# A localised spreadsheet: semicolons, decimal commas, Windows-1252.
semicolon = "Name;Faxnummer;Firma;Umsatz\r\nMüller, Hans;0301234;Müller AG;1.234,50\r\nLars;03012 35;;12,00\r\n" \
            "Petra;0301236;;\r\n"
tab = "Name\tFax\tNote\nKim Lo\t0451\tfront desk, 2nd floor\n\t0452\t\nQuinn\t0453\t\n"
quoted = ('Name,Fax,Company,Note\r\n"Ann\r\nLee",0123,,\r\nBen,,X,\r\n,0456,,\r\n'
          '"Cy","0789","","a\r\n\r\nb"\r\nDee,0999,"Dee, Inc.",\r\n')

files = {
    "google.csv": google.encode("utf-8"),
    "google-old.csv": google_csv.encode("utf-8"),
    "outlook.csv": b"\xef\xbb\xbf" + outlook.encode("utf-8"),
    "outlook-de-1252.csv": outlook_de.encode("cp1252"),
    "outlook-de-utf8.csv": b"\xef\xbb\xbf" + outlook_de.encode("utf-8"),
    "thunderbird.csv": thunderbird.encode("utf-8"),
    "semicolon.csv": semicolon.encode("cp1252"),
    "tab.csv": tab.encode("utf-8"),
    "utf16.csv": "\ufeff".encode("utf-16-le") + "Name,Fax\r\nLuc Moreau,0611\r\nZoë Ng,0612\r\n".encode("utf-16-le"),
    "quoted.csv": quoted.encode("utf-8"),
}
for name, data in files.items():
    write(name, data)

# file, --to, extra arguments, preset, separator, encoding, entries, left out
CASES = [
    ("google.csv", "pcfax", [], "google", ",", "UTF-8",
     [(1, "Ann Lee", "030-1234", "Acme", 'call "before" noon'), (2, "Dora", "0221-5", "", "")],
     [(3, "column_missing"), (4, "column_missing"), (6, "fax_number_characters")]),
    ("google.csv", "email", [], "google", ",", "UTF-8",
     [(1, "Ann Lee", "ann@acme.example"), (2, "Ben Ode", "ben@example.org")],
     [(4, "column_missing"), (5, "column_missing"), (6, "column_missing")]),
    ("google-old.csv", "fax", [], "google-csv", ",", "UTF-8",
     [(1, "Gus Hale", "0331"), (2, "Ivy Jones", "0341-2")], [(4, "column_missing")]),
    ("outlook.csv", "pcfax", [], "outlook", ",", "UTF-8",
     [(1, "Kai Lund", "0401", "Lund & Co", "weekdays"), (2, "Max", "0404", "", "")], [(3, "column_missing")]),
    ("outlook.csv", "email", [], "outlook", ",", "UTF-8",
     [(1, "Kai Lund", "kai@lund.example"), (2, "Lea Moe", "lea@moe.example")], [(4, "column_missing")]),
    ("outlook-de-1252.csv", "pcfax", [], "outlook-de", ",", "WINDOWS-1252",
     [(1, "Jörg Müller", "089-1", "Bäckerei Süß", "Stammkunde"), (2, "Nina Ott", "089-2", "", "")],
     [(4, "column_missing")]),
    ("outlook-de-utf8.csv", "fax", [], "outlook-de", ",", "UTF-8",
     [(1, "Nina Ott", "089-2")], [(2, "name_not_ascii"), (4, "column_missing")]),
    ("thunderbird.csv", "pcfax", [], "thunderbird", ",", "UTF-8",
     [(1, "Hans Ito", "0511-2", "Ito KG", "first line\r\nsecond line"), (2, "Iris Jung", "0511-3", "", "")],
     [(4, "column_missing")]),
    ("thunderbird.csv", "email", [], "thunderbird", ",", "UTF-8",
     [(1, "Hans Ito", "hans@example.org"), (2, "Iris Jung", "iris@example.org"),
      (3, "Team Mail", "team@example.org")], []),
    ("semicolon.csv", "pcfax", ["--map", "name=Name", "--map", "fax=Faxnummer", "--map", "company=Firma"], None,
     ";", "WINDOWS-1252",
     [(1, "Müller, Hans", "0301234", "Müller AG", ""), (2, "Petra", "0301236", "", "")],
     [(3, "fax_number_characters")]),
    ("tab.csv", "pcfax", ["--map", "name=#1", "--map", "fax=Fax", "--map", "note=note"], None, "\t", "UTF-8",
     [(1, "Kim Lo", "0451", "", "front desk, 2nd floor"), (2, "Quinn", "0453", "", "")],
     [(3, "column_missing")]),
    ("utf16.csv", "pcfax", ["--map", "name=Name", "--map", "fax=Fax"], None, ",", "UTF-16LE",
     [(1, "Luc Moreau", "0611", "", ""), (2, "Zoë Ng", "0612", "", "")], []),
    ("quoted.csv", "pcfax", ["--map", "name=Name", "--map", "fax=Fax", "--map", "note=Note", "--map",
                             "company=Company"], None, ",", "UTF-8",
     [(1, "Ann\r\nLee", "0123", "", ""), (2, "Cy", "0789", "", "a\r\n\r\nb"), (3, "Dee", "0999", "Dee, Inc.", "")],
     [(3, "column_missing"), (4, "column_missing")]),
    ("quoted.csv", "fax", ["--map", "name=Name", "--map", "fax=Fax"], None, ",", "UTF-8",
     [(1, "Cy", "0789"), (2, "Dee", "0999")],
     [(2, "name_not_ascii"), (3, "column_missing"), (4, "column_missing")]),
]

os.environ["LANG"] = "de_DE.UTF-8"
for os_var in ("LC_ALL", "LC_CTYPE"):
    os.environ.pop(os_var, None)

for file, to, extra, preset, separator, encoding, want, skipped in CASES:
    what = f"{file} --to {to}"
    rc, out, err = run(os.path.join(WORK, file), "--to", to, "--json", *extra)
    check(f"{what}: imports ({err})", rc == 0)
    if rc != 0:
        continue
    report = json.loads(out)
    source = report["source"]
    check(f"{what}: preset {source['preset']}", source["preset"] == preset)
    check(f"{what}: separator {source['separator']!r}", source["separator"] == separator)
    check(f"{what}: encoding {source['encoding']}", source["encoding"] == encoding)
    check(f"{what}: entries {entries(report, to)}", entries(report, to) == want)
    check(f"{what}: left out {left_out(report)}", left_out(report) == skipped)
    check(f"{what}: counts", report["added"] == len(want) and report["written"] is False)
    # And the same in words: every row left out named with its reason.
    rc, out, err = run(os.path.join(WORK, file), "--to", to, *extra)
    for position, reason in skipped:
        check(f"{what}: row {position} named as left out ({err})", f"left out row {position} (" in err)
    check(f"{what}: the table", rc == 0 and all(w[1].split("\r")[0] in out for w in want))

# ---- --describe, and the refusal without a mapping -----------------------------------

rc, out, err = run(os.path.join(WORK, "semicolon.csv"), "--to", "fax", "--describe")
check(f"describe ({err})", rc == 0)
for part in ("separator: semicolon (found from the first lines)", "WINDOWS-1252", "preset:    none",
             "Faxnummer", "Müller, Hans"):
    check(f"describe tells {part!r} ({out})", part in out)
rc, out, err = run(os.path.join(WORK, "semicolon.csv"), "--to", "fax", "--describe", "--json")
d = json.loads(out)
check("describe --json: columns", [c["title"] for c in d["columns"]] == ["Name", "Faxnummer", "Firma", "Umsatz"])
check("describe --json: incomplete", d["complete"] is False and "fax" in d["mapping_faults"])

before = read(write("book.gad", b""))
rc, out, err = run(os.path.join(WORK, "semicolon.csv"), "--to", "pcfax", "--gad", os.path.join(WORK, "book.gad"))
check(f"no mapping: refused with status 2 ({rc})", rc == 2)
check(f"and the description printed ({err})", "no column gives the name" in err and "Faxnummer" in err)
check("and the file untouched", read(os.path.join(WORK, "book.gad")) == before)
rc, out, err = run(os.path.join(WORK, "semicolon.csv"), "--to", "fax", "--map", "name=Name", "--map",
                   "fax=Fax Nummer")
check(f"a column that is not there: refused ({err})", rc == 2 and "no column has that title (Fax Nummer)" in err)
rc, out, err = run(os.path.join(WORK, "semicolon.csv"), "--to", "fax", "--map", "name={Name", "--map", "fax=#2")
check(f"a mapping that cannot be read points at the fault ({err})", rc == 2 and "^" in err)

# The options a description printed read the next file alike.
write("options.json", run(os.path.join(WORK, "outlook-de-1252.csv"), "--to", "pcfax", "--describe", "--json")[1]
      .encode())
rc, out, err = run(os.path.join(WORK, "outlook-de-1252.csv"), "--to", "pcfax", "--options",
                   os.path.join(WORK, "options.json"), "--preset", "none", "--json")
check(f"--options ({err})", rc == 0 and entries(json.loads(out), "pcfax")[0][1] == "Jörg Müller")

# ---- the address book file ---------------------------------------------------------

gad = os.path.join(WORK, "pcfax.gad")
rc, out, err = run(os.path.join(WORK, "outlook.csv"), "--to", "pcfax", "--gad", gad)
check(f"added to a new file ({err})", rc == 0 and "added 2 PC-fax entries" in out)
first = read(gad)
rc, out, err = run(os.path.join(WORK, "thunderbird.csv"), "--to", "pcfax", "--gad", gad, "--dry-run", "--json")
report = json.loads(out)
check("dry run: reported", rc == 0 and report["dry_run"] and not report["written"] and report["added"] == 2)
check("dry run: numbers after the file's", [e[0] for e in entries(report, "pcfax")] == [3, 4])
check("dry run: the file untouched", read(gad) == first)
# Duplicates, however their numbers are written, are left out.
write("again.csv", "Name,Fax\r\nkai lund,(0401)\r\nKai Lund,04-01\r\nNew One,0409\r\nNew One,0409\r\n".encode())
rc, out, err = run(os.path.join(WORK, "again.csv"), "--to", "pcfax", "--gad", gad, "--map", "name=Name",
                   "--map", "fax=Fax", "--json")
report = json.loads(out)
check(f"duplicates left out ({out})", left_out(report) == [(2, "fax_number_characters"), (3, "duplicate"),
                                                             (5, "duplicate")])
check("the rest added", entries(report, "pcfax") == [(3, "New One", "0409", "", "")] and report["written"])
rc, out, err = run(os.path.join(WORK, "again.csv"), "--to", "pcfax", "--gad", gad, "--map", "name=Name",
                   "--map", "fax=Fax", "--on-duplicate", "add", "--dry-run", "--json")
check("--on-duplicate add keeps them", [e[1] for e in entries(json.loads(out), "pcfax")] ==
      ["Kai Lund", "New One", "New One"])

# A file held by another program is not written, and says so.
second = read(gad)
peer = subprocess.Popen([GAD_PEER, "lock", gad], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
check("the peer holds the file", peer.stdout.readline().strip() == "locked")
rc, out, err = run(os.path.join(WORK, "tab.csv"), "--to", "pcfax", "--gad", gad, "--map", "name=#1", "--map",
                   "fax=#2")
check(f"held by another program: refused ({err})", rc == 1 and "error 32" in err)
peer.stdin.write("\n")
peer.stdin.close()
peer.wait(10)
check("and the file untouched", read(gad) == second)

# A file that is no address book is not replaced.
write("other.gad", b"not an address book\n")
rc, out, err = run(os.path.join(WORK, "tab.csv"), "--to", "pcfax", "--gad", os.path.join(WORK, "other.gad"),
                   "--map", "name=#1", "--map", "fax=#2")
check(f"another kind of file: refused ({err})", rc == 1 and read(os.path.join(WORK, "other.gad")) ==
      b"not an address book\n")

# More entries than a list of the file holds: printed, every one of them;
# refused for the file, which stays as it was, with how many fit.
many = "Name;Fax\r\n" + "".join(f"Person {i};0{1000 + i}\r\n" for i in range(1, 702))
write("many.csv", many.encode())
rc, out, err = run(os.path.join(WORK, "many.csv"), "--to", "pcfax", "--dry-run", "--json", "--map", "name=Name",
                   "--map", "fax=Fax")
check(f"701 entries printed as JSON ({rc}, {err[:200]})", rc == 0 and out and json.loads(out)["added"] == 701 and
      entries(json.loads(out), "pcfax")[-1] == (701, "Person 701", "01701", "", ""))
rc, out, err = run(os.path.join(WORK, "many.csv"), "--to", "pcfax", "--map", "name=Name", "--map", "fax=Fax")
check(f"701 entries printed as a table ({rc}, {err[:200]})", rc == 0 and "Person 701" in out)
rc, out, err = run(os.path.join(WORK, "many.csv"), "--to", "pcfax", "--gad", gad, "--map", "name=Name",
                   "--map", "fax=Fax", "--json")
check(f"more than the file's room: refused ({rc}, {err[:200]})", rc == 1 and "room for" in err and
      json.loads(out)["target"]["fits"] is False and json.loads(out)["added"] == 701)
check("and the file untouched", read(gad) == second)

# ---- the device ---------------------------------------------------------------------

folder = os.path.join(os.environ["WINDIR"], "twain_32", "Varno Quorin 2950MFP")
os.makedirs(folder, exist_ok=True)
shutil.copy(DRIVER, os.path.join(folder, "SKOLDRIN.so"))
state = os.environ["SKOLDRIN_STATE"]
with open(state, "w") as f:
    f.write("capacity.fax=4\nfax=1|Lab|0123\nfax=3|Gus Hale|0331\n")
device_before = read(state)
backups = os.path.join(os.environ["XDG_STATE_HOME"], "varno", "backups")

rc, out, err = run(os.path.join(WORK, "google-old.csv"), "--to", "fax", "--device", "--dry-run", "--json")
report = json.loads(out)
check(f"device dry run ({err})", rc == 0 and entries(report, "fax") == [(2, "Ivy Jones", "0341-2")])
check("the duplicate of the device's entry left out", (2, "duplicate") in left_out(report))
check("the room told", report["target"]["capacity"] == 4 and report["target"]["room"] == 2)
check("dry run: the device untouched", read(state) == device_before and not os.path.exists(backups))

# More than the device's list has room for: nothing is written.
write("three.csv", b"Name,Fax\r\nA1,01\r\nA2,02\r\nA3,03\r\n")
rc, out, err = run(os.path.join(WORK, "three.csv"), "--to", "fax", "--device", "--map", "name=Name", "--map",
                   "fax=Fax")
check(f"more than the device's room: refused ({err})",
      rc == 1 and "holds 2 of 4 entries: room for 2, and 3 are to be added; nothing was written" in err)
check("refused: the device untouched", read(state) == device_before and not os.path.exists(backups))

rc, out, err = run(os.path.join(WORK, "google-old.csv"), "--to", "fax", "--device")
check(f"written to the device ({err})", rc == 0 and "added 1 fax entry to the device" in out)
check("the device holds the new entry in a free slot", "fax=2|Ivy Jones|0341-2" in read(state).decode())
check("its book was backed up first", os.path.isdir(backups) and len(os.listdir(backups)) == 1)

print(f"{len(FAILED)} failed")
sys.exit(1 if FAILED else 0)
