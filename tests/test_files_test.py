#!/usr/bin/python3
"""Every test file is run by a ctest entry:

    test_files_test.py <tests folder>

A *_test.cpp is built into a target that an add_test runs, and a
*_test.sh or *_test.py is named by an add_test or an add_script_tests of
some CMakeLists.txt under the folder. A test file left out of them would
build, or not, and run none of its tests.
"""

import pathlib
import re
import sys


def calls(text):
    """(command, its arguments as words, with the quotes taken off) of each
    call in a CMakeLists.txt, comments left out."""
    text = re.sub(r'#[^\n]*', '', text)
    for start in re.finditer(r'\b([A-Za-z_]\w*)\s*\(', text):
        depth, at, quoted = 1, start.end(), False
        while at < len(text) and depth:
            c = text[at]
            if c == '\\' and quoted:
                at += 1
            elif c == '"':
                quoted = not quoted
            elif not quoted and c == '(':
                depth += 1
            elif not quoted and c == ')':
                depth -= 1
            at += 1
        words = re.findall(r'"(?:\\.|[^"\\])*"|[^\s"]+', text[start.end():at - 1])
        yield start.group(1).lower(), [w[1:-1] if w.startswith('"') else w for w in words]


def file_of(word, folder):
    """The file a word of a CMakeLists.txt in the folder names, or none."""
    word = word.replace("${CMAKE_CURRENT_SOURCE_DIR}/", "")
    if "$" in word or not re.search(r'\.(cpp|sh|py)$', word):
        return None
    return (folder / word).resolve()


def main(tests):
    tests = tests.resolve()
    sources = {}  # the target's files
    run_targets, run_files = set(), set()
    for lists in sorted(tests.rglob("CMakeLists.txt")):
        for command, words in calls(lists.read_text()):
            if command in ("add_executable", "target_sources") and words:
                sources.setdefault(words[0], set()).update(
                    f for f in (file_of(w, lists.parent) for w in words[1:]) if f)
            elif command in ("add_test", "add_script_tests"):
                for word in words:
                    run_targets.update(re.findall(r'\$<TARGET_FILE:(\w+)>', word))
                    run_targets.add(word)
                    found = file_of(word, lists.parent)
                    if found:
                        run_files.add(found)
    for target in run_targets & sources.keys():
        run_files |= sources[target]

    unrun = [path for pattern in ("*_test.cpp", "*_test.sh", "*_test.py") for path in sorted(tests.rglob(pattern))
             if path.resolve() not in run_files]
    for path in unrun:
        print("FAIL: no ctest entry runs %s" % path.relative_to(tests))
    if unrun:
        return 1
    print("every test file is run by a ctest entry")
    return 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
