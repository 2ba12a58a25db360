#!/usr/bin/python3
"""Each folder of cli/ includes only from the folders its README.md allows
under "May use:", and a README allows only folders built before its own
(cli/CMakeLists.txt's order), so that the dependencies run one way; and the
statistics library holds no Qt symbol.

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
build_order = re.findall(r"^add_subdirectory\((\w+)\)", open(os.path.join(cli, "CMakeLists.txt")).read(), re.M)
for folder in folders:
    if folder not in build_order:
        faults.append(f"cli/CMakeLists.txt builds no {folder}/")
for folder in folders:
    folders_allowed, core, qt = allowed_of(folder)
    below = build_order[:build_order.index(folder)] if folder in build_order else []
    for used in sorted(folders_allowed - {"*"} - set(below)):
        faults.append(f"{folder}/README.md may use {used}/, which cli/CMakeLists.txt builds after it")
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

# The README's table of the folders says what each may use as its own
# README.md does ("below" and "every folder" for those that use the rest).
readme = open(os.path.join(cli, "..", "README.md"), encoding="utf-8").read()
for folder, used in re.findall(r"^\| `cli/(\w+)/` \|.*\| ([^|]*) \|$", readme, re.M):
    if used in ("below", "every folder") or folder not in folders:
        continue
    listed, _, _ = allowed_of(folder)
    if set(re.findall(r"`(\w+)/`", used)) != listed:
        faults.append(f"README.md's table says {folder}/ may use {used}, but {folder}/README.md says {sorted(listed)}")

symbols = subprocess.run(["nm", "-C", stats_library], capture_output=True, text=True, check=True).stdout
qt_symbols = [line for line in symbols.splitlines() if re.search(r"\bQ[A-Z]\w*|\bqt_", line)]
if qt_symbols:
    faults.append(f"{stats_library} holds Qt symbols: {qt_symbols[:3]}")

for fault in faults:
    print("FAIL: " + fault)
if faults:
    sys.exit(1)
print(f"the {len(folders)} folders of cli/ include only what they may use, and the statistics hold no Qt")
