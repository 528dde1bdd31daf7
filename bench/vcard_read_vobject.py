# One reader of the vCard benchmark: Python's vobject (Debian's
# python3-vobject). Prints the seconds of the file read and the parse, the
# cards parsed and how many carry a name:
#
#   python3 vcard_read_vobject.py FILE    ->  "<seconds> <cards> <named>"
import sys
import time

import vobject

start = time.perf_counter()
with open(sys.argv[1], encoding="utf-8") as f:
    text = f.read()
cards = list(vobject.readComponents(text))
seconds = time.perf_counter() - start
named = sum(1 for c in cards if hasattr(c, "fn"))
print(f"{seconds:.6f} {len(cards)} {named}")
