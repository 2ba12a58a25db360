#!/usr/bin/python3
"""Each folder of cli/ includes only from the folders its README.md allows
under "May use:", so that the dependencies run one way; and the statistics
library holds no Qt symbol.

    layering_test.py <cli folder> <the statistics library, libskoroschet_stats.a>
"""
import os
import re
import subprocess
import sys

cli, stats_library = sys.argv[1], sys.argv[2]
faults = []


def allowed_of(folder):
    """The folders, and whether the core and Qt, that a folder may use."""
    text = open(os.path.join(cli, folder, "README.md"), encoding="utf-8").read()
    found = re.search(r"May use:(.*?)(\.\s|\.$)", text, re.S)
    if not found:
        faults.append(f"{folder}/README.md says nothing under 'May use:'")
        return set(), False, False
    line = " ".join(found.group(1).split())
    if "every folder" in line:
        return {"*"}, True, True
    return set(re.findall(r"`(\w+)/`", line)), "the core" in line, "Qt" in line


folders = sorted(f for f in os.listdir(cli) if os.path.isdir(os.path.join(cli, f)))
for folder in folders:
    folders_allowed, core, qt = allowed_of(folder)
    for base, _, files in os.walk(os.path.join(cli, folder)):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(base, name)
            shown = os.path.relpath(path, cli)
            for number, line in enumerate(open(path, encoding="utf-8"), 1):
                include = re.match(r'\s*#include\s+["<]([^">]+)[">]', line)
                if not include:
                    continue
                target = include.group(1)
                used = re.match(r"cli/(\w+)/", target)
                if used and used.group(1) != folder and "*" not in folders_allowed \
                        and used.group(1) not in folders_allowed:
                    faults.append(f"{shown}:{number} includes {target}, but {folder}/ may not use {used.group(1)}/")
                if target.startswith("core/") and not core:
                    faults.append(f"{shown}:{number} includes {target}, but {folder}/ may not use the core")
                if re.match(r"Q[A-Z]\w*$|Qt\w*/", target) and not qt:
                    faults.append(f"{shown}:{number} includes {target}, but {folder}/ may not use Qt")

symbols = subprocess.run(["nm", "-C", stats_library], capture_output=True, text=True, check=True).stdout
qt_symbols = [line for line in symbols.splitlines() if re.search(r"\bQ[A-Z]\w*|\bqt_", line)]
if qt_symbols:
    faults.append(f"{stats_library} holds Qt symbols: {qt_symbols[:3]}")

for fault in faults:
    print("FAIL: " + fault)
if faults:
    sys.exit(1)
print(f"the {len(folders)} folders of cli/ include only what they may use, and the statistics hold no Qt")
