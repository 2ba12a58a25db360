#!/usr/bin/python3
"""Write the figures SciPy gives for comparing two sets of runs.

For each pair of samples below (BASE, OTHER: MHz figures, one per run) the
fixture holds what the comparison must reproduce, every figure from SciPy:

  u, p, method   scipy.stats.mannwhitneyu(other, base, alternative="two-sided",
                 method="auto"): U of OTHER (the first sample), the p-value,
                 and the method "auto" picks (its own rule, reproduced here
                 only to name it, and checked against method="exact" and
                 method="asymptotic")
  ratio          scipy.stats.gmean(other) / scipy.stats.gmean(base)
  low, high      the 95 % interval of that ratio: exp of the Welch interval
                 of mean(log other) - mean(log base). This SciPy's ttest_ind
                 gives no interval, so the bounds are scipy.stats.t.ppf with
                 the Welch-Satterthwaite degrees of freedom computed here
                 from numpy, checked against ttest_ind's own t statistic;
                 null with fewer than 2 runs a side
  df             those degrees of freedom (null where undefined)

The samples are drawn with a fixed seed, so every run writes the same file.
Needs Debian's python3-scipy (1.10.1 on Debian 12), hence /usr/bin/python3:

    /usr/bin/python3 tools/compare_fixtures.py          # rewrite the fixture
    /usr/bin/python3 tools/compare_fixtures.py --check  # compare it with SciPy
"""

import json
import math
import pathlib
import sys
import warnings

import numpy as np
import scipy
from scipy import stats

from scipy_fixture import render, write_or_check

FIXTURE = pathlib.Path(__file__).resolve().parent.parent / "tests/fixtures/compare/cases.json"
SEED = 20240917
CONFIDENCE = 0.95

rng = np.random.default_rng(SEED)


def runs(n, centre, spread_percent):
    """MHz-like integers around centre; ties come from the rounding."""
    return [int(v) for v in np.rint(rng.normal(centre, centre * spread_percent / 100, n))]


def distinct(n, low, high, taken=()):
    """n different integers in [low, high), none of them in taken."""
    pool = np.setdiff1d(np.arange(low, high), np.asarray(taken, dtype=int))
    return [int(v) for v in rng.choice(pool, n, replace=False)]


def distinct_pair(n_base, n_other, base_range, other_range):
    base = distinct(n_base, *base_range)
    return base, distinct(n_other, *other_range, taken=base)


def cases():
    same = runs(20, 2400, 0.4)
    interleaved_base = [2400, 2403, 2404, 2407, 2408, 2411, 2412, 2415]
    interleaved_other = [2401, 2402, 2405, 2406, 2409, 2410, 2413, 2414]
    table = [
        ("one run a side", [2400], [2450]),
        ("one run a side, tied", [2400], [2400]),
        ("two runs a side", [2400, 2410], [2450, 2462]),
        ("three runs a side, wholly apart", [2400, 2405, 2410], [2450, 2455, 2460]),
        ("three runs a side, tied", [2400, 2400, 2410], [2450, 2450, 2450]),
        ("five runs a side, no ties", *distinct_pair(5, 5, (2380, 2440), (2420, 2480))),
        ("eight runs a side, no ties", *distinct_pair(8, 8, (2380, 2440), (2400, 2460))),
        ("eight runs a side, U at its middle", interleaved_base, interleaved_other),
        ("nine against eight, no ties", *distinct_pair(9, 8, (2380, 2440), (2410, 2470))),
        ("nine runs a side, no ties", *distinct_pair(9, 9, (2380, 2440), (2410, 2470))),
        ("equal samples", same, list(same)),
        ("a clear difference", runs(30, 2400, 0.5), runs(30, 2544, 0.5)),
        ("slower, unequal sizes", runs(25, 2400, 0.6), runs(20, 2376, 0.6)),
        ("heavy ties", [int(v) for v in rng.integers(2400, 2404, 12)],
         [int(v) for v in rng.integers(2401, 2405, 12)]),
        ("each side constant", [2400] * 4, [2480] * 4),
        ("fifty runs a side", runs(50, 2400, 0.5), runs(50, 2407, 0.5)),
        ("a thousand runs a side", runs(1000, 2400, 1.0), runs(1000, 2405, 1.0)),
        ("a thousand runs a side, no difference", runs(1000, 1800, 1.0), runs(1000, 1800, 1.0)),
        ("eight against a thousand, no ties", *distinct_pair(8, 1000, (2100, 3100), (1500, 3000))),
        ("a thousand against eight, no ties", *distinct_pair(1000, 8, (1500, 3000), (2100, 3100))),
        ("eight against a thousand, ties", runs(8, 2400, 1.0), runs(1000, 2420, 1.0)),
        ("five against forty, other wider, no ties", *distinct_pair(5, 40, (2390, 2410), (2300, 2600))),
        ("three against two hundred, no ties", *distinct_pair(3, 200, (2450, 2470), (2200, 2700))),
        ("one against ten", [2400], runs(10, 2450, 0.5)),
        ("unequal spreads", runs(40, 2400, 0.3), runs(60, 2430, 3.0)),
        ("far apart", runs(10, 1500, 0.5), runs(10, 3000, 0.5)),
    ]
    return table


def auto_method(base, other):
    """mannwhitneyu's own choice for method="auto", as its source has it."""
    if len(base) > 8 and len(other) > 8:
        return "asymptotic"
    return "asymptotic" if len(set(base + other)) < len(base) + len(other) else "exact"


def welch_interval(base, other):
    """exp of the Welch interval of the difference of mean logs."""
    log_base, log_other = np.log(base), np.log(other)
    n_base, n_other = len(base), len(other)
    if n_base < 2 or n_other < 2:
        return None, None, None
    difference = np.mean(log_other) - np.mean(log_base)
    vn_other = np.var(log_other, ddof=1) / n_other
    vn_base = np.var(log_base, ddof=1) / n_base
    error = math.sqrt(vn_other + vn_base)
    if error == 0:
        # No spread on either side: the interval is its centre, whatever t.
        return float(np.exp(difference)), float(np.exp(difference)), None
    df = (vn_other + vn_base) ** 2 / (vn_other ** 2 / (n_other - 1) + vn_base ** 2 / (n_base - 1))
    with warnings.catch_warnings():
        # Its warning for a side without spread, where the interval still holds.
        warnings.simplefilter("ignore", RuntimeWarning)
        t = stats.ttest_ind(log_other, log_base, equal_var=False).statistic
    assert math.isclose(t, difference / error, rel_tol=1e-12), (t, difference / error)
    quantile = stats.t.ppf(0.5 + CONFIDENCE / 2, df)
    return float(np.exp(difference - quantile * error)), float(np.exp(difference + quantile * error)), float(df)


def expected(name, base, other):
    method = auto_method(base, other)
    result = stats.mannwhitneyu(other, base, alternative="two-sided", method="auto")
    forced = stats.mannwhitneyu(other, base, alternative="two-sided", method=method)
    assert (result.statistic, result.pvalue) == (forced.statistic, forced.pvalue), name
    low, high, df = welch_interval(base, other)
    return {
        "name": name,
        "base": base,
        "other": other,
        "u": float(result.statistic),
        "p": float(result.pvalue),
        "method": method,
        "ratio": float(stats.gmean(other) / stats.gmean(base)),
        "low": low,
        "high": high,
        "df": df,
    }


def table():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        return {
            "generator": "tools/compare_fixtures.py",
            "scipy": scipy.__version__,
            "confidence": CONFIDENCE,
            "cases": [expected(*case) for case in cases()],
        }


def main():
    fixture = table()
    head = {key: value for key, value in fixture.items() if key != "cases"}
    return write_or_check(FIXTURE, render(head, fixture["cases"]))


if __name__ == "__main__":
    sys.exit(main())
