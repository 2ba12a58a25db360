#!/usr/bin/env -S PYTHONCOERCECLOCALE=0 /usr/bin/python3
"""Runs a command with its standard output and its standard error each on
a pseudo-terminal of its own, as wide as asked, and writes what each
terminal was sent to a file, with the terminal's line ends as newlines and
the progress line taken out: what the terminal shows of each line once the
backspaces, carriage returns and erasures to the end of the line that draw
and wipe it have done their work. Exits with the command's status.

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
        text = shown(sent[end].replace(b"\r\n", b"\n").decode("utf-8", "surrogateescape"))
        with open(name, "wb") as file:
            file.write(text.encode("utf-8", "surrogateescape"))
    sys.exit(status if status >= 0 else 128 - status)


def shown(text):
    """The lines as a terminal shows them, each character one column."""
    lines, line, cursor = [], [], 0
    for token in re.findall(r"\x1b\[K|.|\n", text, re.S):
        if token == "\n":
            lines.append("".join(line))
            line, cursor = [], 0
        elif token == "\r":
            cursor = 0
        elif token == "\b":
            cursor = max(0, cursor - 1)
        elif token == "\x1b[K":
            del line[cursor:]
        else:
            line[cursor:cursor + 1] = [token]
            cursor += 1
    return "\n".join(lines + ["".join(line)]) if line else "".join(l + "\n" for l in lines)


main()
