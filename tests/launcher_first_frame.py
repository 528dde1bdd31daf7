# Holds the launcher at the moment it says its first frame is on the screen
# (LAUNCHER_FIRST_PAINT_MARK) and takes a picture of the screen then. The
# launcher writes the mark into a pipe that is already full, so it waits in
# that write, doing nothing further, until the picture is taken and the pipe
# read.
#
#   launcher_first_frame.py <launcher> <picture.png>
# prints the mark the launcher wrote and its exit status.
import fcntl
import os
import subprocess
import sys
import time

F_SETPIPE_SZ = 1031
launcher, picture = sys.argv[1], sys.argv[2]

read_end, write_end = os.pipe()
fcntl.fcntl(write_end, F_SETPIPE_SZ, 4096)
os.set_blocking(write_end, False)
filler = 0
try:
    while True:
        filler += os.write(write_end, b"-" * 4096)
except BlockingIOError:
    pass
os.set_blocking(write_end, True)

env = dict(os.environ, LAUNCHER_FIRST_PAINT_MARK="1")
proc = subprocess.Popen([launcher], stdout=write_end, env=env)
os.close(write_end)


def writing_its_output():
    """The launcher's main thread waits in write(1, ...)."""
    try:
        with open(f"/proc/{proc.pid}/syscall") as f:
            fields = f.read().split()
    except OSError:
        return False
    return len(fields) > 1 and fields[0] == "1" and int(fields[1], 16) == 1


deadline = time.monotonic() + 60
while not writing_its_output():
    if proc.poll() is not None or time.monotonic() > deadline:
        print("the launcher never wrote its mark", file=sys.stderr)
        proc.kill()
        sys.exit(1)
    time.sleep(0.01)

subprocess.run(["import", "-window", "root", picture], check=True)

data = b""
while True:
    chunk = os.read(read_end, 65536)
    if not chunk:
        break
    data += chunk
proc.wait(timeout=60)
print(data[filler:].decode(errors="replace").strip(), proc.returncode)
