#!/usr/bin/python3
"""Write the ranks and coverage SciPy gives for the interval of a median.

For n = 6 ... 1000 values the distribution-free 95 % interval of the
median runs from the k-th smallest to the k-th largest value, where k - 1
is the largest count whose binomial (n, 1/2) lower tail stays within 2.5 %:

  lower      k = scipy.stats.binom.ppf(0.025, n, 0.5), the smallest count
             whose tail reaches 2.5 % (the tail never equals 2.5 % exactly,
             a sum of powers of 1/2 being no multiple of 1/40)
  upper      n + 1 - k
  coverage   1 - 2 * scipy.stats.binom.cdf(k - 1, n, 0.5), checked to be at
             least 0.95 and to fall below it one rank wider

and for n = 1 ... 5 no interval exists (null). Needs Debian's
python3-scipy, hence /usr/bin/python3:

    /usr/bin/python3 tools/median_interval_fixtures.py          # rewrite the fixture
    /usr/bin/python3 tools/median_interval_fixtures.py --check  # compare it with SciPy
"""

import pathlib
import sys

import scipy
from scipy import stats

from scipy_fixture import render, write_or_check

FIXTURE = pathlib.Path(__file__).resolve().parent.parent / "tests/fixtures/median_interval/cases.json"
CONFIDENCE = 0.95
LARGEST = 1000


def case(n):
    tail = (1 - CONFIDENCE) / 2
    if stats.binom.cdf(0, n, 0.5) > tail:
        return {"n": n, "lower": None, "upper": None, "coverage": None}
    lower = int(stats.binom.ppf(tail, n, 0.5))
    coverage = float(1 - 2 * stats.binom.cdf(lower - 1, n, 0.5))
    assert stats.binom.cdf(lower - 1, n, 0.5) < tail < stats.binom.cdf(lower, n, 0.5), n
    assert coverage >= CONFIDENCE > 1 - 2 * stats.binom.cdf(lower, n, 0.5), n
    return {"n": n, "lower": lower, "upper": n + 1 - lower, "coverage": coverage}


def main():
    head = {"generator": "tools/median_interval_fixtures.py", "scipy": scipy.__version__, "confidence": CONFIDENCE}
    return write_or_check(FIXTURE, render(head, [case(n) for n in range(1, LARGEST + 1)]))


if __name__ == "__main__":
    sys.exit(main())
