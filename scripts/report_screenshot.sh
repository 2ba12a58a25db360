#!/bin/bash
# The picture of a real HTML report in the README: the program built in
# BUILD (default build/) takes RUNS runs (default 8, ten seconds each) after
# a warm-up on the first CPU it may use, and headless Chromium renders the report's top, which
# is kept small in 64 colours.
#   bash scripts/report_screenshot.sh [BUILD]
set -eu
cd "$(dirname "$0")/.."
program=$(readlink -f "${1:-build}/skoroschet-cli")
picture=resources/cli/report.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# By the name it is installed under, so that the report's command line does
# not name the build folder.
cpu=$(/usr/bin/python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
(cd "$work" && exec -a skoroschet-cli "$program" -n "${RUNS:-8}" --warmup 1 --cpu "$cpu" -q -o report.html)
/usr/bin/python3 - "$work/report.html" "$work/page.png" <<'PYTHON'
import sys
sys.path.insert(0, "tests/cli/html")
from chromium import Chromium
with Chromium(timeout=60) as browser:
    browser.open(sys.argv[1], width=1000, height=900)
    browser.screenshot(sys.argv[2])
PYTHON
convert "$work/page.png" -crop 1000x1180+0+0 +repage +dither -colors 64 "PNG8:$picture"
ls -l "$picture"
