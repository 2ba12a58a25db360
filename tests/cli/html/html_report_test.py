#!/usr/bin/python3
"""The HTML reports in a real browser, one case a ctest entry:

    html_report_test.py <case>

with FAKE_MACHINE (the program on a fake machine whose runs take
milliseconds) and FAILURES (where the pages and their pictures are kept
when a case fails) in the environment. Each case writes a report from the
fake machine, parses it as strict HTML5 and each chart as XML, loads it in
headless Chromium in the light and the dark colour scheme and in print at
the width of A4, and checks in the page what a reader sees: a mark a run,
at a place of its own, nothing outside its chart or on other text, labels
and marks that agree with the tables beside them, the contrast of all
text, no script, and the hostile host name, CPU model, process name,
command line and file name as text.
"""

import json
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

import html5lib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from chromium import Chromium  # noqa: E402
from printed_words import broken_headings, overlapping, printed_words  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
CHECKS = (HERE / "page_checks.js").read_text()
# A right-to-left override at its end would turn round the figure after it.
HOSTILE = "<script>alert(1)</script>\u202e"
# As the page shows it: the override as U+FFFD.
SHOWN = HOSTILE.replace("\u202e", "\ufffd")
# A name that would set a terminal's title: its controls as U+FFFD, which a
# strict HTML5 parser takes.
HOSTILE_PROCESS = "sp\x1b]0;PWN\x07n <b>|*x*\u202e"
SHOWN_PROCESS = "sp\ufffd]0;PWN\ufffdn <b>|*x*\ufffd"
# A4 less the print style's margins of 14 mm, at 96 CSS pixels an inch.
A4_PRINT_WIDTH = round((210 - 2 * 14) / 25.4 * 96)
# A window as wide as a laptop's screen, which every table fits.
SCREEN_WIDTH = 1280

failures = []


def fail(what):
    print("FAIL: " + what)
    failures.append(what)


def check(what, actual, expected):
    if actual == expected:
        print("ok: %s" % what)
    else:
        fail("%s: got %r, expected %r" % (what, actual, expected))


def fake_root(folder, cpus):
    """/proc and /sys of a machine whose CPU model is hostile."""
    root = pathlib.Path(folder) / "root"
    for path in ("proc/sys/kernel", "sys/devices/system/cpu"):
        (root / path).mkdir(parents=True)
    cpuinfo = "".join("processor\t: %d\nmodel name\t: %s\nflags\t\t: fpu\ncpu MHz\t\t: 2000.000\n\n" % (cpu, HOSTILE)
                      for cpu in range(cpus))
    (root / "proc/cpuinfo").write_text(cpuinfo)
    (root / "proc/loadavg").write_text("0.10 0.20 0.30 1/100 4242\n")
    (root / "proc/stat").write_text("cpu  0 0 0 0 0 0 0 0 0 0\n" +
                                    "".join("cpu%d 0 0 0 0 0 0 0 0 0 0\n" % cpu for cpu in range(cpus)))
    (root / "sys/devices/system/cpu/online").write_text("0-%d\n" % (cpus - 1))
    return str(root) + "/"


# The fake machine's CPUs are its own, named apart from whichever CPUs this
# process may really use; the check looks at the first.
FAKE_CPUS = (0, 1)


class Work:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="html-report-")
        self.environment = dict(os.environ, FAKE_ROOT=fake_root(self.folder, len(FAKE_CPUS)),
                                FAKE_CPUS=",".join(map(str, FAKE_CPUS)), FAKE_HOST=HOSTILE,
                                FAKE_RUN_MILLISECONDS="1", LC_ALL="C")

    def path(self, name):
        return os.path.join(self.folder, name)

    def program(self, *arguments, exit_status=0, **environment):
        """The fake machine's program, bounded in time."""
        completed = subprocess.run([os.environ["FAKE_MACHINE"], *arguments],
                                   env=dict(self.environment, **environment), cwd=self.folder,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        if completed.returncode != exit_status:
            fail("%s exited %d: %s" % (" ".join(arguments), completed.returncode, completed.stderr.decode()))
        return completed


def parse_strictly(name, text, charted=True):
    """Strict HTML5, and each chart as XML on its own."""
    try:
        html5lib.HTMLParser(strict=True).parse(text)
        print("ok: %s parses as strict HTML5" % name)
    except Exception as error:  # html5lib raises a ParseError with the position
        fail("%s is not strict HTML5: %s" % (name, error))
    charts = re.findall(r"<svg\b.*?</svg>", text, re.S)
    if charted and not charts:
        fail("%s has no chart" % name)
    for chart in charts:
        try:
            ElementTree.fromstring(chart)
        except ElementTree.ParseError as error:
            fail("%s: a chart is not XML: %s" % (name, error))


def channel(value):
    value /= 255
    return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4


def luminance(colour):
    red, green, blue = (float(v) for v in re.findall(r"[\d.]+", colour)[:3])
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue)


def contrast(foreground, background):
    lighter, darker = sorted((luminance(foreground), luminance(background)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def look(browser, name, page, pictures, scheme):
    """The page as a reader sees it in the scheme, with its picture."""
    browser.open(page, width=1100, height=900, scheme=scheme)
    seen = browser.evaluate(CHECKS)
    browser.screenshot(os.path.join(pictures, "%s-%s.png" % (name, scheme)))
    check("%s, %s: no script element" % (name, scheme), seen["scripts"], 0)
    check("%s, %s: every chart has a title and a description" % (name, scheme), seen["titled"], True)
    check("%s, %s: marks outside their chart" % (name, scheme), seen["outside"], [])
    check("%s, %s: text on other text" % (name, scheme), seen["overlaps"], [])
    check("%s, %s: wider than the window" % (name, scheme), seen["pageOverflows"], False)
    worst = min(seen["texts"], key=lambda t: contrast(t["colour"], t["background"]))
    ratio = contrast(worst["colour"], worst["background"])
    if ratio < 4.5:
        fail("%s, %s: text %r at a contrast of %.2f:1 (%s on %s)" % (name, scheme, worst["text"], ratio,
                                                                    worst["colour"], worst["background"]))
    else:
        print("ok: %s, %s: the lowest text contrast is %.2f:1" % (name, scheme, ratio))
    return seen


def examine(browser, name, page, pictures, charted=True):
    """Both schemes and print; the light scheme's findings for the case."""
    parse_strictly(name, pathlib.Path(page).read_text(encoding="utf-8"), charted)
    seen = look(browser, name, page, pictures, "light")
    look(browser, name, page, pictures, "dark")
    browser.open(page, width=SCREEN_WIDTH, height=900)
    wide = browser.evaluate(CHECKS)
    check("%s, %d px wide: tables that need a scroll bar" % (name, SCREEN_WIDTH), wide["clipped"], 0)
    check("%s, %d px wide: wider than the window" % (name, SCREEN_WIDTH), wide["pageOverflows"], False)
    browser.open(page, width=A4_PRINT_WIDTH, height=1000, media="print")
    printed = browser.evaluate(CHECKS)
    check("%s, printed on A4: marks outside their chart" % name, printed["outside"], [])
    check_printed(browser, name, page, pictures)
    return seen


# The texts of a page that must print whole: its headings, and every word
# it shows, by which a piece of a heading's word shows as no word at all.
# The page's title is left out: a long host name in it has to break.
PAGE_WORDS = r"""
(() => ({
  headings: [...document.querySelectorAll("h2, h3, caption, th")].map((e) => e.textContent),
  words: document.body.innerText.split(/\s+/).filter((w) => w),
}))()
"""


def check_printed(browser, name, page, pictures):
    """The page printed to PDF as Chromium prints it, each word where
    pdftotext finds it: none on another or off its page, and no heading
    broken inside a word."""
    import base64
    browser.open(page, width=A4_PRINT_WIDTH, height=1000)
    texts = browser.evaluate(PAGE_WORDS)
    pdf = os.path.join(pictures, name + ".pdf")
    data = browser.call("Page.printToPDF", session=True, preferCSSPageSize=True, printBackground=True)["data"]
    with open(pdf, "wb") as printed:
        printed.write(base64.b64decode(data))
    pages = printed_words(pdf)
    if not pages or not any(words for _, _, words in pages):
        fail("%s, printed: no words in %s" % (name, pdf))
        return
    check("%s, printed: words on other words or off the page" % name, overlapping(pages)[:10], [])
    check("%s, printed: headings broken inside a word" % name,
          broken_headings(pages, texts["headings"], texts["words"]), [])


def busy_process(work, name):
    """FAKE_ROOT_END, where a process of the name used CPU time since FAKE_ROOT."""
    start = pathlib.Path(work.environment["FAKE_ROOT"])
    end = pathlib.Path(work.path("root-end"))
    shutil.copytree(start, end)
    (end / "proc/stat").write_text("cpu  8 0 0 192 0 0 0 0 0 0\ncpu0 4 0 0 96 0 0 0 0 0 0\n"
                                   "cpu1 4 0 0 96 0 0 0 0 0 0\n")
    for root, ticks in ((start, 0), (end, 92)):
        (root / "proc/5000001").mkdir()
        (root / "proc/5000001/stat").write_text(
            "5000001 (%s) R 1 1 1 0 -1 4194560 100 0 0 0 %d 0 0 0 20 0 1 0 100 1000000 100 0 1 1 0 0 0 0 0 0 0 0 0 "
            "0 17 0 0 0\n" % (name, ticks))
    return str(end) + "/"


def measured(work, name, *arguments, **environment):
    page = work.path(name + ".html")
    work.program(*arguments, "-q", "-o", page, **environment)
    return page


# What the checks below read of a page as the light scheme shows it: each
# table with its caption, headings and cells, and whether a closed
# <details> folds it away; the charts' marks and labels, each with its
# classes, its text and the middle of its box along the x axis.
PAGE_PARTS = r"""
(() => {
  const text = (e) => e.textContent.trim();
  const shapes = (selector) => [...document.querySelectorAll(selector)].map((e) => {
    const b = e.getBoundingClientRect();
    return {classes: [...e.classList], text: text(e), x: b.left + b.width / 2};
  });
  return {
    tables: [...document.querySelectorAll("table")].map((t) => ({
      caption: t.caption ? text(t.caption) : "",
      headings: [...t.querySelectorAll("thead th")].map(text),
      rows: [...t.tBodies].flatMap((b) => [...b.rows]).map((r) => [...r.cells].map(text)),
      folded: !!t.closest("details:not([open])"),
    })),
    runMarks: shapes("svg.runs-chart .run, svg.runs-chart .warmup"),
    // The rows' labels, on the left of the plot; the axis's is below it.
    cpuLabels: shapes("svg.cpu-chart text.label[text-anchor=end]").map((l) => l.text),
    seriesLabels: shapes("svg.runs-chart text.series"),
    medians: shapes("svg.runs-chart line.median"),
    ratioMarks: shapes("svg.ratio-chart .ratio"),
    verdicts: [...document.querySelectorAll("p.verdict")].map(text),
  };
})()
"""


def parts(browser, page):
    browser.open(page, width=1100, height=900)
    return browser.evaluate(PAGE_PARTS)


def table(found, caption):
    """The one table of that caption."""
    tables = [t for t in found["tables"] if t["caption"] == caption]
    if len(tables) != 1:
        raise AssertionError("%d tables captioned %r" % (len(tables), caption))
    return tables[0]


def column(found_table, heading):
    index = found_table["headings"].index(heading)
    return [row[index] for row in found_table["rows"]]


def check_run_marks(name, found):
    """No two runs drawn at one x, and each CPU's warm-up runs before its counted ones."""
    xs = sorted(mark["x"] for mark in found["runMarks"])
    check("%s: runs drawn at one x" % name, [round(x, 1) for x, after in zip(xs, xs[1:]) if after - x < 0.5], [])
    warmups, counted = {}, {}
    for mark in found["runMarks"]:
        cpu = re.search(r", CPU ([0-9]+)", mark["text"]).group(1)
        (warmups if "warmup" in mark["classes"] else counted).setdefault(cpu, []).append(mark["x"])
    late = sorted(cpu for cpu in warmups if cpu in counted and max(warmups[cpu]) >= min(counted[cpu]))
    check("%s: CPUs with a warm-up run drawn after a counted one" % name, late, [])


def case_seven(work, browser, pictures):
    # A warm-up, then seven runs: the first lost CPU time, the third is an
    # outlier.
    page = measured(work, "seven", "-n", "7", "--warmup", "1",
                    FAKE_COUNTS="9300000,9310000,9290000,8000000,9305000,9302000,9301000,9303000",
                    FAKE_CPU_SHARES="1,0.9,1,1,1")
    seen = examine(browser, "seven", page, pictures)
    check("seven: run marks", seen["runs"], 7)
    check("seven: flagged marks", seen["flagged"], 2)
    check("seven: warm-up marks", seen["warmups"], 1)
    check("seven: points of the distribution", seen["points"], [7])
    if "skoroschet-cli 1.0.0 on " + SHOWN not in seen["text"] or SHOWN not in seen["title"]:
        fail("seven: the host name is not shown as text: %r" % seen["title"])
    if "CPU model\t" + SHOWN not in seen["text"]:
        fail("seven: the CPU model is not shown as text")
    if HOSTILE in pathlib.Path(page).read_text():
        fail("seven: the host name is in the page unescaped")
    if "95 % interval of the median\t645 to 751 equivalent MHz" not in seen["text"]:
        fail("seven: no interval of the median in the summary")
    found = parts(browser, page)
    check_run_marks("seven", found)
    summary = dict(table(found, "The figures of the counted runs")["rows"])
    intervals = column(table(found, "The same figures (equivalent MHz)"), "95 % interval")
    check("seven: the distribution's interval", [cell + " equivalent MHz" for cell in intervals],
          [summary["95 % interval of the median"]])
    # Whole figures, as every other figure of equivalent MHz.
    figures = table(found, "The same figures (equivalent MHz)")
    quartiles = [column(figures, heading)[0] for heading in ("lower quartile", "median", "upper quartile")]
    check("seven: the quartiles and median as whole figures", [re.fullmatch(r"[0-9]+", q) is not None
                                                               for q in quartiles], [True] * 3)
    check("seven: the distribution's median", quartiles[1] + " equivalent MHz", summary["median"])


def case_one(work, browser, pictures):
    seen = examine(browser, "one", measured(work, "one", "-n", "1"), pictures)
    check("one: run marks", seen["runs"], 1)
    check("one: flagged marks", seen["flagged"], 0)
    if "95 % interval of the median\ttoo few runs (6 needed)" not in seen["text"]:
        fail("one: a single run has an interval")
    # A busy process of a hostile name, and a command line holding markup:
    # the page on screen (the table of a busy machine's runs is wider than
    # A4 whatever the names).
    page = measured(work, "one-busy", "-n", "1", "--json-file", "<b>x.json",
                    FAKE_ROOT_END=busy_process(work, HOSTILE_PROCESS))
    parse_strictly("one, busy", pathlib.Path(page).read_text(encoding="utf-8"))
    seen = look(browser, "one-busy", page, pictures, "light")
    text = pathlib.Path(page).read_text()
    if "<b>" in text:
        fail("one: the command line or the process name is in the page unescaped")
    if "--json-file <b>x.json" not in seen["text"]:
        fail("one: the command line is not shown as text")
    if SHOWN_PROCESS + " 0.9 s" not in seen["text"]:
        fail("one: the busy process's name is not shown as text")


def case_thousand(work, browser, pictures):
    counts = ",".join(str(9300000 + (i * 7919) % 60001 - 30000) for i in range(1000))
    seen = examine(browser, "thousand", measured(work, "thousand", "-n", "1000", FAKE_COUNTS=counts), pictures)
    check("thousand: run marks", seen["runs"], 1000)
    check("thousand: points of the distribution", seen["points"], [1000])
    if "1000 runs, one a row" not in seen["text"]:
        fail("thousand: the table of the runs is not folded")


def case_each_cpu(work, browser, pictures):
    # Six runs a CPU, the second CPU 6 % slower.
    counts = "9300000,9310000,9290000,9305000,9302000,9301000,8740000,8750000,8730000,8745000,8741000,8746000"
    # On CPUs of numbers other than their places among the CPUs used.
    os.mkdir(work.path("four"))
    page = measured(work, "each_cpu", "-n", "6", "--each-cpu", "--warmup", "1",
                    FAKE_COUNTS="9300000," + counts.replace(",8740000", ",9300000,8740000"),
                    FAKE_ROOT=fake_root(work.path("four"), 4), FAKE_CPUS="2,3")
    seen = examine(browser, "each_cpu", page, pictures)
    check("each_cpu: run marks", seen["runs"], 12)
    check("each_cpu: warm-up marks", seen["warmups"], 2)
    # Each CPU's warm-up is named among that CPU's, as the progress line
    # names it, and drawn after the runs of the CPUs before and before its own.
    text = pathlib.Path(page).read_text()
    check("each_cpu: the warm-ups' names", re.findall(r"<title>(warm-up [0-9]+): ", text), ["warm-up 1"] * 2)
    marks = re.findall(r'<circle class="(warmup|run)" cx="([0-9.]+)"[^>]*><title>[^<]*, CPU ([0-9]+)</title>', text)
    warmups = sorted((float(x), cpu) for kind, x, cpu in marks if kind == "warmup")
    order = [cpu for x, cpu in warmups]
    check("each_cpu: a warm-up a CPU", len(set(order)), 2)
    misplaced = {cpu for x, cpu in warmups for kind, run_x, run_cpu in marks
                 if kind == "run" and run_cpu in order and (float(run_x) < x) != (order.index(run_cpu) < order.index(cpu))}
    check("each_cpu: the CPUs whose warm-up is out of its place", misplaced, set())
    check("each_cpu: a median a CPU", seen["cpuMedians"], 2)
    check("each_cpu: the fastest marked", seen["fastest"], 1)
    check("each_cpu: the slower marked", seen["slower"], 1)
    found = parts(browser, page)
    check_run_marks("each_cpu", found)
    cpus = column(table(found, "Each CPU (equivalent MHz)"), "CPU")
    check("each_cpu: the CPUs of the table", cpus, ["2", "3"])
    check("each_cpu: the CPU chart's labels", found["cpuLabels"], ["CPU " + cpu for cpu in cpus])
    # Each median line of the runs chart named by its CPU, over its own runs.
    labels = sorted(found["seriesLabels"], key=lambda label: label["x"])
    check("each_cpu: the medians named", [label["text"] for label in labels], ["CPU " + cpu for cpu in cpus])
    medians = sorted(found["medians"], key=lambda median: median["x"])
    runs_of = {cpu: [mark["x"] for mark in found["runMarks"] if re.search(r", CPU %s\b" % cpu, mark["text"])]
               for cpu in cpus}
    check("each_cpu: a median a CPU in the runs chart", len(medians), len(cpus))
    for label, cpu in zip(labels, cpus):
        if not min(runs_of[cpu]) - 20 < label["x"] < max(runs_of[cpu]):
            fail("each_cpu: %s is named at x %.0f, not over its runs (%.0f to %.0f)" %
                 (cpu, label["x"], min(runs_of[cpu]), max(runs_of[cpu])))


def case_interrupted(work, browser, pictures):
    # SIGTERM in the third of five runs, which would last a minute.
    page, log = work.path("interrupted.html"), work.path("runs")
    program = subprocess.Popen([os.environ["FAKE_MACHINE"], "-n", "5", "-q", "-o", page],
                               env=dict(work.environment, FAKE_RUN_MILLISECONDS="1,1,60000", FAKE_RUN_LOG=log),
                               cwd=work.folder)
    deadline = time.monotonic() + 30
    while not (os.path.exists(log) and "3" in pathlib.Path(log).read_text().split()):
        if time.monotonic() > deadline or program.poll() is not None:
            program.kill()
            fail("interrupted: the third run never started")
            return
        time.sleep(0.05)
    os.kill(program.pid, signal.SIGTERM)
    check("interrupted: exit code", program.wait(timeout=30), 128 + signal.SIGTERM)
    seen = examine(browser, "interrupted", page, pictures)
    check("interrupted: run marks", seen["runs"], 2)
    check("interrupted: the interruption marked", seen["interruptions"], 1)


def case_compare(work, browser, pictures):
    base = work.program("-n", "6", "--json", "-q", FAKE_COUNTS="9300000,9310000,9290000,9305000,9302000,9301000")
    pathlib.Path(work.path("base.json")).write_bytes(base.stdout)
    other = work.program("-n", "8", "--json", "-q", FAKE_HOST="other-host",
                         FAKE_COUNTS="9600000,9610000,9590000,9605000,9602000,9601000,9604000,9603000")
    # A name longer than a chart's label, of 60 letters two bytes each after
    # an ASCII one, so that a cut by the bytes alone falls inside a letter.
    other_name = "x" + " ".join(["жжжжжжжжжж"] * 6) + ".json"
    pathlib.Path(work.path(other_name)).write_bytes(other.stdout)
    page = work.path("compare.html")
    work.program("compare", "--format", "html", "-o", page, "base.json", other_name)
    seen = examine(browser, "compare", page, pictures)
    check("compare: a ratio a pair", seen["ratios"], 1)
    check("compare: both sides' runs", seen["points"], [6, 8])
    if "Verdict: faster." not in seen["text"]:
        fail("compare: no verdict in words")
    # Read from a report, the override is shown by its bytes.
    if "BASE: " + HOSTILE.replace("\u202e", "\\xE2\\x80\\xAE") + " (base.json)" not in seen["text"]:
        fail("compare: the hostile host name of BASE is not shown as text")
    if not re.search("[ж ]…", seen["text"]) or "\ufffd…" in seen["text"]:
        fail("compare: a long label is not cut between two letters")


def case_fifty(work, browser, pictures):
    # The table of the runs open up to 50 runs, folded from 51.
    for runs, folded in ((50, False), (51, True)):
        name = "runs_%d" % runs
        page = measured(work, name, "-n", str(runs))
        if not folded:
            examine(browser, name, page, pictures)
        runs_table = table(parts(browser, page), "Every counted run, with its evidence")
        check("%s: rows of the table of the runs" % name, len(runs_table["rows"]), runs)
        check("%s: the table of the runs folded" % name, runs_table["folded"], folded)


def case_compare_verdicts(work, browser, pictures):
    # OTHERs faster, slower and no different, each drawn as its verdict;
    # then two reports of one run, which no test compares.
    reports = {"base": "9300000,9310000,9290000,9305000,9302000,9301000",
               "faster": "9600000,9610000,9590000,9605000,9602000,9601000",
               "slower": "9000000,9010000,8990000,9005000,9002000,9001000",
               "same": "9301000,9305000,9290000,9310000,9300000,9302000",
               "one": "9300000", "one-other": "9600000"}
    for name, counts in reports.items():
        report = work.program("-n", str(counts.count(",") + 1), "--json", "-q", FAKE_COUNTS=counts)
        pathlib.Path(work.path(name + ".json")).write_bytes(report.stdout)
    page = work.path("verdicts.html")
    work.program("compare", "--format", "html", "-o", page, "base.json", "faster.json", "slower.json", "same.json")
    examine(browser, "compare_verdicts", page, pictures)
    found = parts(browser, page)
    check("compare_verdicts: the verdicts", found["verdicts"],
          ["Verdict: faster.", "Verdict: slower.", "Verdict: no significant difference."])
    check("compare_verdicts: the marks drawn slower", ["slower" in mark["classes"] for mark in found["ratioMarks"]],
          [False, True, False])

    page = work.path("one_run.html")
    work.program("compare", "--format", "html", "-o", page, "one.json", "one-other.json")
    examine(browser, "compare_one_run", page, pictures)
    check("compare_one_run: p", column(table(parts(browser, page), "The same figures"), "p"), ["-"])


def case_check(work, browser, pictures):
    # A process of a hostile name used CPU time during the look.
    page = work.path("check.html")
    work.program("check", "--cpu", str(FAKE_CPUS[0]), "-o", page, exit_status=3,
                 FAKE_ROOT_END=busy_process(work, HOSTILE_PROCESS))
    seen = examine(browser, "check", page, pictures, charted=False)
    if "CPU %d: not ready for a measurement" % FAKE_CPUS[0] not in seen["text"]:
        fail("check: no verdict in words")
    if SHOWN_PROCESS + " (pid 5000001" not in seen["text"]:
        fail("check: the hostile process name is not shown as text")


def with_cores(root, cores):
    """The fake root's topology: each CPU's core as thread_siblings_list gives it."""
    for core in cores:
        for cpu in core:
            topology = pathlib.Path(root) / ("sys/devices/system/cpu/cpu%d/topology" % cpu)
            topology.mkdir(parents=True, exist_ok=True)
            (topology / "thread_siblings_list").write_text(",".join(map(str, core)) + "\n")
    return root


# Of each panel of the chart of the CPUs at once: its value axis's ticks,
# the CPUs' numbers under the plot, the medians' marks and the cores'
# brackets, each where the light scheme draws it.
CORES_PARTS = r"""
(() => {
  const centre = (e) => { const b = e.getBoundingClientRect(); return {x: b.left + b.width / 2, y: b.top + b.height / 2}; };
  return [...document.querySelectorAll("svg.cores-chart")].map((svg) => ({
    ticks: [...svg.querySelectorAll("text[text-anchor=end]")].map((t) => ({value: Number(t.textContent), ...centre(t)})),
    numbers: [...svg.querySelectorAll("text.cpu-number")].map((t) => ({cpu: Number(t.textContent),
                                                                       lost: t.classList.contains("lost"), ...centre(t)})),
    marks: [...svg.querySelectorAll(".at-once-median, .alone-median")].map((m) => ({
      classes: [...m.classList], tip: m.textContent, ...centre(m)})),
    brackets: [...svg.querySelectorAll(".core-bracket")].map((b) => {
      const box = b.getBoundingClientRect();
      return {left: box.left, right: box.right};
    }),
    width: svg.getBoundingClientRect().width,
  }));
})()
"""


def check_cores_chart(name, browser, page, report, cores):
    """Each CPU's marks over its number at its figures, the CPUs of each
    shared core and no others under one bracket, the lost CPUs marked and
    no mark alone without --alone; as the JSON report of the same runs
    gives the figures."""
    browser.open(page, width=1100, height=900)
    panels = browser.evaluate(CORES_PARTS)
    at_once = {c["cpu"]: c for c in report["per_cpu"]}
    alone = {c["cpu"]: c for c in report["at_once"]["alone"]}
    misplaced, shown = [], {"at once": {}, "alone": {}}
    brackets, numbers = [], []
    for found in panels:
        low, high = min(found["ticks"], key=lambda t: t["value"]), max(found["ticks"], key=lambda t: t["value"])
        per_unit = (high["value"] - low["value"]) / (high["y"] - low["y"])
        numbers += [n["cpu"] for n in found["numbers"]]
        for mark in found["marks"]:
            cpu, kind, median = re.match(r"CPU ([0-9]+) (at once|alone): median ([0-9]+) ", mark["tip"]).groups()
            shown[kind][int(cpu)] = mark
            under = min(found["numbers"], key=lambda n: abs(n["x"] - mark["x"]))
            value = low["value"] + (mark["y"] - low["y"]) * per_unit
            expected = at_once[int(cpu)]["median_mhz"] if kind == "at once" else alone[int(cpu)]["alone_mhz"]
            if under["cpu"] != int(cpu) or abs(value - expected) > abs(per_unit) * 1.5:
                misplaced.append("%s %s drawn at %.0f over CPU %d, not %d over its own" %
                                 (cpu, kind, value, under["cpu"], expected))
        for bracket in found["brackets"]:
            brackets.append(sorted(n["cpu"] for n in found["numbers"] if bracket["left"] < n["x"] < bracket["right"]))
        if found["width"] > 1100:
            fail("%s: a panel %.0f px wide" % (name, found["width"]))
    check("%s: marks away from their CPU's figures" % name, misplaced[:5], [])
    check("%s: every CPU numbered once" % name, sorted(numbers), sorted(report["all_cpus"]))
    check("%s: a median at once a CPU" % name, sorted(shown["at once"]), sorted(report["all_cpus"]))
    check("%s: a median alone a CPU that counted alone" % name, sorted(shown["alone"]), sorted(alone))
    shared = sorted(sorted(core) for core in cores if len(core) > 1)
    check("%s: the CPUs under each bracket" % name, sorted(brackets), shared)
    lost = sorted(c["cpu"] for c in alone.values() if c["ratio"] < 0.95)
    check("%s: the CPUs marked lost" % name,
          sorted(cpu for cpu, mark in shown["at once"].items() if "lost" in mark["classes"]), lost)
    check("%s: the CPUs numbered as lost" % name,
          sorted(n["cpu"] for found in panels for n in found["numbers"] if n["lost"]), lost)
    return panels


def all_cpus_pages(work, name, cpus, cores, *arguments, **environment):
    """The HTML and the JSON report of one measurement at once on CPUs of
    those cores."""
    folder = work.path(name)
    os.mkdir(folder)
    environment = dict(FAKE_ROOT=with_cores(fake_root(folder, max(cpus) + 1), cores),
                       FAKE_CPUS=",".join(map(str, cpus)), **environment)
    page = measured(work, name, "--all-cpus", *arguments, **environment)
    report = json.loads(work.program("--all-cpus", *arguments, "-q", "--json", **environment).stdout)
    return page, report


# CPU 1 counts 600 and 613 at once while its core's other CPU 0 counts
# too, 750 and 742 alone; CPU 3's other thread is CPU 4, not measured.
LOST_AT_ONCE = {"FAKE_COUNTS": "9300000", "FAKE_COUNTS_CPU1": "7440000,9300000,7600000,9200000",
                "FAKE_COUNTS_CPU2": "9300000,9300000,9200000,9100000"}
FOUR_CORES = [[0, 1], [2], [3, 4]]


def case_all_cpus_alone(work, browser, pictures):
    page, report = all_cpus_pages(work, "all_cpus_alone", [0, 1, 2, 3], FOUR_CORES, "--alone", "-n", "2",
                                  **LOST_AT_ONCE)
    examine(browser, "all_cpus_alone", page, pictures)
    check_cores_chart("all_cpus_alone", browser, page, report, [[0, 1], [2], [3]])
    check("all_cpus_alone: the CPUs' siblings in JSON", report["at_once"]["cpu_siblings"],
          [{"cpu": 0, "siblings": [1]}, {"cpu": 1, "siblings": [0]}, {"cpu": 2, "siblings": []},
           {"cpu": 3, "siblings": [4]}])


def case_all_cpus(work, browser, pictures):
    # Without --alone: the runs at once and the cores, and a caption that
    # says the runs alone were not taken.
    page, report = all_cpus_pages(work, "all_cpus", [0, 1, 2, 3], FOUR_CORES, "-n", "2", **LOST_AT_ONCE)
    seen = examine(browser, "all_cpus", page, pictures)
    check_cores_chart("all_cpus", browser, page, report, [[0, 1], [2], [3]])
    if "The runs of each CPU alone were not taken" not in seen["text"]:
        fail("all_cpus: the caption does not say the runs alone were not taken")
    # No topology at all: no bracket, and the caption says so.
    plain = measured(work, "all_cpus_plain", "--all-cpus", "-n", "1")
    seen = examine(browser, "all_cpus_plain", plain, pictures)
    if "The kernel did not say which CPUs share a core." not in seen["text"]:
        fail("all_cpus_plain: the caption does not say the cores are unknown")


def case_all_cpus_many(work, browser, pictures):
    # 64 and 256 CPUs, two a core numbered as many machines number them:
    # CPU K's other thread is K + half of them. The last CPU lost at once.
    for count in (64, 256):
        name = "all_cpus_%d" % count
        half = count // 2
        cores = [[cpu, cpu + half] for cpu in range(half)]
        last = "FAKE_COUNTS_CPU%d" % (count - 1)
        page, report = all_cpus_pages(work, name, list(range(count)), cores, "--alone", "-n", "1",
                                      FAKE_COUNTS="9300000", **{last: "7440000,9300000"})
        examine(browser, name, page, pictures)
        panels = check_cores_chart(name, browser, page, report, cores)
        check("%s: panels of 16 CPUs" % name, [len(found["numbers"]) for found in panels], [16] * (count // 16))


def language(work, name):
    """The environment of a reader of the language: Russian under a locale
    of the C library's own, which the machine need not have generated."""
    if name == "english":
        return {"LC_ALL": "C"}
    locales = work.path("locales")
    if not os.path.isdir(os.path.join(locales, "ru_RU.UTF-8")):
        os.makedirs(locales, exist_ok=True)
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(locales, "ru_RU.UTF-8")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    return {"LC_ALL": "", "LANG": "ru_RU.UTF-8", "LOCPATH": locales,
            "SKOROSCHET_CLI_TRANSLATIONS": os.environ["TRANSLATIONS"]}


def printed_in(work, browser, pictures, name):
    """The widest tables a measurement gives, on paper and on a wide
    screen: six runs, two of them flagged while a build ran; fifty runs,
    the most shown open; six runs on each of two CPUs; two on four CPUs at
    once and alone."""
    environment = language(work, name)
    environment["FAKE_ROOT_END"] = busy_process(work, "cc1plus")
    counts = ",".join(str(9300000 + (i * 7919) % 20001 - 10000) for i in range(12))
    pages = {
        "six": measured(work, name + "_six", "-n", "6", FAKE_COUNTS=counts, FAKE_CPU_SHARES="1,0.9,1,1,0.95,1",
                        **environment),
        "fifty": measured(work, name + "_fifty", "-n", "50", **environment),
        "each_cpu": measured(work, name + "_each_cpu", "-n", "6", "--each-cpu", FAKE_COUNTS=counts,
                             FAKE_CPU_SHARES="1,0.9,1,1,1,1,1,1,0.9,1,1,1", **environment),
    }
    # Each CPU at once and alone, of a topology of its own.
    folder = work.path(name + "_all_cpus")
    os.mkdir(folder)
    at_once = dict(environment, FAKE_ROOT=with_cores(fake_root(folder, 5), FOUR_CORES), FAKE_CPUS="0,1,2,3",
                   **LOST_AT_ONCE)
    del at_once["FAKE_ROOT_END"]
    pages["all_cpus"] = measured(work, name + "_all_cpus", "--all-cpus", "--alone", "-n", "2", **at_once)
    for kind, page in pages.items():
        text = pathlib.Path(page).read_text(encoding="utf-8")
        if name == "russian" and '<html lang="ru">' not in text:
            fail("%s_%s: the page is not in Russian" % (name, kind))
        examine(browser, "%s_%s" % (name, kind), page, pictures)


def case_print_english(work, browser, pictures):
    printed_in(work, browser, pictures, "english")


def case_print_russian(work, browser, pictures):
    printed_in(work, browser, pictures, "russian")


CASES = {name[len("case_"):]: case for name, case in globals().items() if name.startswith("case_")}


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in CASES:
        print("usage: html_report_test.py %s" % "|".join(CASES), file=sys.stderr)
        return 2
    name = sys.argv[1]
    work = Work()
    pictures = work.path("pictures")
    os.mkdir(pictures)
    try:
        with Chromium() as browser:
            CASES[name](work, browser, pictures)
    except Exception as error:
        fail("%s: %s: %s" % (name, type(error).__name__, error))
    if failures:
        # The pages and their pictures, for a look at what failed.
        kept = os.path.join(os.environ.get("FAILURES", "."), "html_report_" + name)
        shutil.rmtree(kept, ignore_errors=True)
        shutil.copytree(work.folder, kept, ignore=shutil.ignore_patterns("root"))
        print("%d failures; the pages and their pictures are in %s" % (len(failures), kept))
    shutil.rmtree(work.folder, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
