#!/usr/bin/python3
"""How many injected faults the tests catch.

    tools/mutation.py [--build build] [--sample N] [--seed S] [--base COMMIT]
                      [--tests REGEX] [--list] [--log FILE] FILE...

Each mutant is one small change to one line of one FILE: a relational
operator turned (< and <=, > and >=, == and !=), && and || swapped, an
off-by-one (a small whole number one more, "+ 1" or "- 1" dropped), an
escaping call dropped (escapedHtml(x) as (x)), a condition negated (the
branches swapped), true and false swapped. Code only: comments, string
literals and #include lines are left alone, and a < or > is taken only with
blanks round it, as .clang-format writes an operator, never a template's.

For each mutant, one at a time: the file changed, the command-line
program's targets rebuilt in BUILD (-j2), the tests matching REGEX run
(-LE machine, -j2, stopping at the first failure), the file put back. A
mutant that does not build is left out; one that fails a test is caught.
Every line is old or new by git blame against BASE (old: last changed in
BASE or before it), and the score is given for each.

--sample N takes N mutants a file at random (by SEED), all with 0.
--list only lists the mutants. --log appends each result as a line of
tab-separated fields: file, line, kind, old/new, result, the changed line.
"""

import argparse
import random
import re
import subprocess
import sys
from pathlib import Path

TREE = Path(__file__).resolve().parent.parent
TARGETS = ["skoroschet-cli", "fake_machine_cli", "cli_tests", "json_report_check"]
ESCAPINGS = [
    "escapedHtml",
    "terminalText",
    "printableText",
    "markdownText",
    "markdownItem",
    "asciidocText",
    "csvField",
    "metricLabelValue",
    "jsonControlsEscaped",
    "oneLine",
    "barredCell",
]


def code_only(line):
    """The line with string and character literals and comments blanked, so
    that a mutant never falls inside one; same length, same columns."""
    out = []
    i = 0
    quote = None
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                out.append("  ")
                i += 2
                continue
            out.append(" " if c != quote else c)
            if c == quote:
                quote = None
        elif c in "\"'":
            # A raw string or a digit separator (9'300'000) is left as it is.
            if c == "'" and i > 0 and line[i - 1].isdigit():
                out.append(" ")
            else:
                quote = c
                out.append(c)
        elif line.startswith("//", i):
            out.append(" " * (len(line) - i))
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)[: len(line)]


def matching_paren(code, start):
    depth = 0
    for i in range(start, len(code)):
        if code[i] == "(":
            depth += 1
        elif code[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return None


def mutants_of_line(line):
    """(kind, new line) for every mutant of the line."""
    stripped = line.strip()
    if not stripped or stripped.startswith(("#", "//", "*", "/*")) or 'R"' in line:
        return []
    code = code_only(line)
    found = []

    def replace(at, length, text, kind):
        found.append((kind, line[:at] + text + line[at + length :]))

    for operator, turned in [(" <= ", " < "), (" >= ", " > "), (" < ", " <= "), (" > ", " >= ")]:
        for m in re.finditer(re.escape(operator), code):
            replace(m.start(), len(operator), turned, "relational")
    for operator, turned in [(" == ", " != "), (" != ", " == ")]:
        for m in re.finditer(re.escape(operator), code):
            replace(m.start(), len(operator), turned, "equality")
    for operator, turned in [(" && ", " || "), (" || ", " && ")]:
        for m in re.finditer(re.escape(operator), code):
            replace(m.start(), len(operator), turned, "logical")
    for m in re.finditer(r"(?<![\w.'])([0-9])(?![\w.'])", code):
        replace(m.start(), 1, str(int(m.group(1)) + 1), "off-by-one")
    for m in re.finditer(r" [+-] 1(?![\w.])", code):
        replace(m.start(), len(m.group(0)), "", "off-by-one")
    for name in ESCAPINGS:
        for m in re.finditer(r"\b%s\(" % name, code):
            replace(m.start(), len(name), "", "dropped escaping")
    for m in re.finditer(r"\bif \(", code):
        close = matching_paren(code, m.end() - 1)
        # Not one with an initializer: its negation would not build.
        if close is not None and ";" not in code[m.end() : close]:
            condition = line[m.end() : close]
            found.append(("negated condition", line[: m.end()] + "!(" + condition + ")" + line[close:]))
    for word, turned in [("true", "false"), ("false", "true")]:
        for m in re.finditer(r"\b%s\b" % word, code):
            replace(m.start(), len(word), turned, "truth")
    return found


def old_lines(path, base):
    """The numbers of the lines last changed in BASE or before it."""
    blame = subprocess.run(
        ["git", "blame", "--line-porcelain", "--", str(path)], cwd=TREE, capture_output=True, text=True, check=True
    ).stdout
    old = set()
    ancestors = {}
    number = 0
    for entry in blame.splitlines():
        header = re.match(r"^([0-9a-f]{40}) \d+ (\d+)", entry)
        if header:
            commit, number = header.group(1), int(header.group(2))
            if commit not in ancestors:
                ancestors[commit] = (
                    subprocess.run(["git", "merge-base", "--is-ancestor", commit, base], cwd=TREE).returncode == 0
                )
            if ancestors[commit]:
                old.add(number)
    return old


def run(command):
    return subprocess.run(command, cwd=TREE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="+")
    parser.add_argument("--build", default="build")
    parser.add_argument("--sample", type=int, default=0)
    parser.add_argument("--seed", type=int, default=29)
    parser.add_argument("--base", default="HEAD")
    parser.add_argument("--tests", default="cli_|html_report|prometheus")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--log")
    arguments = parser.parse_args()
    chooser = random.Random(arguments.seed)
    build = str((TREE / arguments.build).resolve())

    mutants = []
    for name in arguments.files:
        path = (TREE / name).resolve()
        lines = path.read_text().split("\n")
        old = old_lines(path.relative_to(TREE), arguments.base)
        of_file = []
        for number, line in enumerate(lines, 1):
            for kind, changed in mutants_of_line(line):
                of_file.append((path, number, kind, "old" if number in old else "new", changed))
        if arguments.sample and len(of_file) > arguments.sample:
            of_file = chooser.sample(of_file, arguments.sample)
        mutants += sorted(of_file, key=lambda m: m[1])
    if arguments.list:
        for path, number, kind, age, changed in mutants:
            print("%s:%d\t%s\t%s\t%s" % (path.relative_to(TREE), number, kind, age, changed.strip()))
        return 0

    log = open(arguments.log, "a") if arguments.log else None
    score = {"old": [0, 0], "new": [0, 0]}  # caught, run
    survivors = []
    for path, number, kind, age, changed in mutants:
        original = path.read_text()
        lines = original.split("\n")
        lines[number - 1] = changed
        where = "%s:%d" % (path.relative_to(TREE), number)
        try:
            path.write_text("\n".join(lines))
            built = run(["cmake", "--build", build, "-j2", "--target"] + TARGETS) == 0
            if not built:
                result = "unbuilt"
            else:
                failed = run(
                    ["ctest", "--test-dir", build, "-R", arguments.tests, "-LE", "machine", "-j2", "--stop-on-failure"],
                )
                result = "caught" if failed else "survived"
        finally:
            path.write_text(original)
        if result != "unbuilt":
            score[age][1] += 1
            score[age][0] += result == "caught"
        if result == "survived":
            survivors.append("%s\t%s\t%s" % (where, kind, changed.strip()))
        line = "%s\t%s\t%s\t%s\t%s" % (where, kind, age, result, changed.strip())
        print(line, flush=True)
        if log:
            log.write(line + "\n")
            log.flush()
    run(["cmake", "--build", build, "-j2", "--target"] + TARGETS)
    for age in ("old", "new"):
        caught, total = score[age]
        print("%s code: %d of %d caught%s" % (age, caught, total, " (%.1f %%)" % (100 * caught / total) if total else ""))
    if survivors:
        print("survived:\n  " + "\n  ".join(survivors))
    return 0


if __name__ == "__main__":
    sys.exit(main())
