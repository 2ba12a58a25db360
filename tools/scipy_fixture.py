"""What the generators of SciPy's expected figures share: one case a line,
and writing the fixture or checking it against SciPy (--check)."""

import json
import sys

import scipy


def render(head, cases):
    """One case a line, so that a change shows as the cases it touches."""
    lines = [json.dumps(case, separators=(",", ":")) for case in cases]
    return json.dumps(head)[:-1] + ', "cases": [\n' + ",\n".join(lines) + "\n]}\n"


def write_or_check(fixture, text):
    """Writes the fixture, or with --check says whether it is as SciPy gives it."""
    if sys.argv[1:] == ["--check"]:
        if fixture.read_text() != text:
            print(f"{fixture} differs from what SciPy {scipy.__version__} gives", file=sys.stderr)
            return 1
        print(f"{fixture}: as SciPy {scipy.__version__} gives")
        return 0
    fixture.write_text(text)
    print(f"wrote {fixture}")
    return 0
