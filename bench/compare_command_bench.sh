#!/bin/sh
# The whole compare command on two reports of 1000 runs each, timed by
# hyperfine side by side with reading the same two files (cat) and with the
# program's own start (--version), so the figures are a ratio in one run.
#   compare_command_bench.sh <skoroschet-cli>
set -eu
program=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One real run's report, grown to 1000 runs with figures 1 % apart around
# two medians 3 % apart.
FAKETIME="+0 x100" LD_PRELOAD=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/faketime/libfaketime.so.1 \
    "$program" --json -q >"$work/one.json"
/usr/bin/python3 - "$work" <<'PYTHON'
import json, random, sys
work = sys.argv[1]
report = json.load(open(work + "/one.json"))
random.seed(7)
for name, median in (("base", 119638), ("other", 123227)):
    runs = []
    for number in range(1, 1001):
        run = dict(report["runs"][0])
        run.update(run=number, mhz=int(random.gauss(median, median / 100)), flags=[])
        runs.append(run)
    copy = dict(report, runs=runs, requested_runs=1000)
    json.dump(copy, open("%s/%s.json" % (work, name), "w"), indent=4)
PYTHON
ls -l "$work/base.json" "$work/other.json" | awk '{ print $5, $9 }'
hyperfine --style basic --warmup 3 --runs 20 -N \
    "cat $work/base.json $work/other.json" \
    "$program --version" \
    "$program compare $work/base.json $work/other.json" 2>&1 | grep -v '^ *$'
