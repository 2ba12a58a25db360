#!/usr/bin/env -S PYTHONCOERCECLOCALE=0 /usr/bin/python3
"""Runs a command with its standard output and its standard error each on
a pseudo-terminal of its own, as wide as asked, and writes what each
terminal was sent to a file, with the terminal's line ends as newlines and
the progress line (redrawn after a carriage return, erased to the end of
the line) taken out. Exits with the command's status.

    on_terminal.py <columns> <output file> <error file> <command...>

The command gets the locale it was given: Python itself would set LC_CTYPE
to C.UTF-8 under the C locale, and the command would inherit it.
"""

import fcntl
import os
import re
import select
import struct
import subprocess
import sys
import termios


def terminal(columns):
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
    return master, slave


def main():
    columns = int(sys.argv[1])
    files = sys.argv[2:4]
    output, error = terminal(columns), terminal(columns)
    command = subprocess.Popen(sys.argv[4:], stdin=subprocess.DEVNULL, stdout=output[1], stderr=error[1])
    os.close(output[1])
    os.close(error[1])
    sent = {output[0]: b"", error[0]: b""}
    open_ends = set(sent)
    while open_ends:
        for end in select.select(list(open_ends), [], [])[0]:
            try:
                data = os.read(end, 65536)
            except OSError:  # EIO: the command and its children closed the terminal
                data = b""
            if data:
                sent[end] += data
            else:
                open_ends.discard(end)
    status = command.wait()
    for end, name in zip((output[0], error[0]), files):
        text = sent[end].replace(b"\r\n", b"\n")
        text = re.sub(rb"\r[^\r\n]*?\x1b\[K", b"", text)
        with open(name, "wb") as file:
            file.write(text)
    sys.exit(status if status >= 0 else 128 - status)


main()
