#!/bin/bash
# The report for Prometheus as Prometheus's own tools and servers take it,
# one behaviour a ctest entry:
#   prometheus_test.sh <case>
# with PROGRAM (skoroschet-cli), FAKE_MACHINE (the same program on the fake
# /proc in FAKE_ROOT, runs of milliseconds), FAKETIME_LIBRARY, MANUAL (the
# manual page), RULES (the shipped alerting rules) and README (whose fleet
# section shows a scrape configuration and a cron job) in the environment.
# The servers are the test's own, on free ports of 127.0.0.1, whatever
# else runs on the machine.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../scripts/checks.sh"

work=$(mktemp -d)
pids=""
stop_servers() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    for pid in $pids; do wait_for_exit 100 "$pid" "server $pid"; done
    pids=""
}
trap 'stop_servers; rm -rf "$work"' EXIT

case_exposition() {
    # promtool takes the document whole and finds nothing to lint, with a
    # backslash and double quotes in a label read from /proc, to standard
    # output and to a file alike.
    mkdir -p "$work/root/proc"
    printf 'processor\t: 0\nmodel name\t: Fake "Quoted" CPU \\ 2.0\nflags\t\t: fpu\n' >"$work/root/proc/cpuinfo"
    for runs in 1 3; do
        FAKE_ROOT="$work/root/" "$FAKE_MACHINE" -n "$runs" -q --format prometheus >"$work/out.prom" ||
            fail "$runs runs: exit $?"
        lint=$(promtool check metrics <"$work/out.prom" 2>&1) || fail "$runs runs: promtool check metrics: $lint"
        [ -z "$lint" ] || fail "$runs runs: promtool finds: $lint"
    done
    grep -qF 'cpu_model="Fake \"Quoted\" CPU \\ 2.0"' "$work/out.prom" ||
        fail "the CPU model is not escaped: $(grep _info "$work/out.prom")"
    check "the median of three runs" "$(grep '^skoroschet_equivalent_mhz{statistic="median"} ' "$work/out.prom")" \
        'skoroschet_equivalent_mhz{statistic="median"} 750'
    FAKE_ROOT="$work/root/" "$FAKE_MACHINE" -n 3 -q --format prometheus -o "$work/file.prom" || fail "to a file: exit $?"
    check "file and standard output" "$(grep -v _timestamp_seconds "$work/file.prom")" \
        "$(grep -v _timestamp_seconds "$work/out.prom")"
    # On two CPUs at once, each also alone, with the metrics of that mode.
    FAKE_CPUS=0,1 FAKE_ROOT="$work/root/" "$FAKE_MACHINE" --all-cpus --alone -n 2 -q --format prometheus \
        >"$work/alone.prom" || fail "--all-cpus --alone: exit $?"
    lint=$(promtool check metrics <"$work/alone.prom" 2>&1) || fail "--all-cpus --alone: promtool check metrics: $lint"
    [ -z "$lint" ] || fail "--all-cpus --alone: promtool finds: $lint"
    # Every metric is in the manual page.
    for name in $(sed -n 's/^# TYPE \([a-z_]*\) .*/\1/p' "$work/out.prom" "$work/alone.prom" | sort -u); do
        grep -qE "^\.BR? $name( |\$)" "$MANUAL" || fail "the manual page lacks $name"
    done
    finish "promtool takes the exposition as it is"
}

case_rules() {
    # The shipped rules load, and fire on the series made to fire them only;
    # the README's configuration, with them, is one Prometheus takes.
    promtool check rules "$RULES" || fail "promtool check rules"
    promtool test rules "$here/skoroschet.rules.test.yml" || fail "promtool test rules"
    awk '/^    rule_files:$/ { on = 1 } on && !/^(    |$)/ { exit } on' "$README" |
        sed -e 's/^    //' -e "s|/usr/share/skoroschet-cli/skoroschet.rules.yml|$RULES|" >"$work/prometheus.yml"
    grep -q 'fleet: ' "$work/prometheus.yml" || fail "the README's configuration has no fleet label: $(cat "$work/prometheus.yml")"
    promtool check config "$work/prometheus.yml" || fail "promtool check config on the README's configuration"
    finish "the alerting rules load and fire as meant"
}

case_cron() {
    # The README's cron job, as root's shell runs it, with the fake machine
    # for the program and a folder of the test's own for the textfile folder.
    job=$(sed -n 's/^    [0-9]* \* \* \* \* root //p' "$README")
    [ -n "$job" ] || fail "the README has no cron job"
    mkdir -p "$work/bin" "$work/textfile"
    job=$(printf '%s' "$job" | sed -e "s|/var/lib/prometheus/node-exporter|$work/textfile|g" -e 's/runuser -u nobody -- //')
    printf '#!/bin/sh\nexec "%s" "$@"\n' "$FAKE_MACHINE" >"$work/bin/skoroschet-cli"
    chmod +x "$work/bin/skoroschet-cli"
    PATH="$work/bin:$PATH" sh -c "$job" || fail "the job exited $?"
    check "the textfile folder" "$(ls -A "$work/textfile")" skoroschet.prom
    check "the report's mode" "$(stat -c %a "$work/textfile/skoroschet.prom")" 644
    lint=$(promtool check metrics <"$work/textfile/skoroschet.prom" 2>&1) || fail "promtool check metrics: $lint"
    check "the runs" "$(grep '^skoroschet_runs ' "$work/textfile/skoroschet.prom")" "skoroschet_runs 5"
    # A measurement that fails leaves the last report as it was and nothing
    # beside it.
    cp "$work/textfile/skoroschet.prom" "$work/last.prom"
    printf '#!/bin/sh\necho partial\nexit 1\n' >"$work/bin/skoroschet-cli"
    PATH="$work/bin:$PATH" sh -c "$job" 2>/dev/null && fail "the job succeeded with the program failing"
    check "the textfile folder after a failure" "$(ls -A "$work/textfile")" skoroschet.prom
    cmp -s "$work/last.prom" "$work/textfile/skoroschet.prom" || fail "a failed measurement changed the report"
    finish "the README's cron job leaves a whole report or the last one"
}

# Two ports of 127.0.0.1 that nothing listens on, held apart while asked.
free_ports() {
    /usr/bin/python3 -c '
import socket
held = [socket.socket() for _ in range(2)]
for one in held:
    one.bind(("127.0.0.1", 0))
print(*(one.getsockname()[1] for one in held))'
}

get() { curl -sf --max-time 2 "$@"; }

# The value of the first sample the query gives, or failure for none.
query() {  # query <PromQL>
    get -G --data-urlencode "query=$1" "http://127.0.0.1:$prometheus_port/api/v1/query" |
        /usr/bin/python3 -c '
import json, sys
result = json.load(sys.stdin)["data"]["result"]
if not result:
    sys.exit(1)
print(result[0]["value"][1])'
}

case_scrape() {
    # The real program writes its file into the node exporter's textfile
    # folder; the node exporter serves it and Prometheus scrapes it every
    # second; the median Prometheus holds is the JSON report's.
    read -r exporter_port prometheus_port <<<"$(free_ports)"
    mkdir "$work/textfile"
    prometheus-node-exporter --collector.disable-defaults --collector.textfile \
        --collector.textfile.directory="$work/textfile" --web.listen-address="127.0.0.1:$exporter_port" \
        >"$work/exporter.log" 2>&1 &
    pids="$pids $!"
    cat >"$work/prometheus.yml" <<EOF
global:
  scrape_interval: 1s
  evaluation_interval: 1s
rule_files:
  - $RULES
scrape_configs:
  - job_name: node
    static_configs:
      - targets: ['127.0.0.1:$exporter_port']
        labels:
          fleet: test
EOF
    prometheus --config.file="$work/prometheus.yml" --storage.tsdb.path="$work/data" \
        --web.listen-address="127.0.0.1:$prometheus_port" >"$work/prometheus.log" 2>&1 &
    pids="$pids $!"
    wait_for 300 get "http://127.0.0.1:$exporter_port/metrics" || fail "the node exporter never answered: $(cat "$work/exporter.log")"
    wait_for 300 get "http://127.0.0.1:$prometheus_port/-/ready" || fail "Prometheus was never ready: $(tail -5 "$work/prometheus.log")"

    FAKETIME="+0 x10" LD_PRELOAD="$FAKETIME_LIBRARY" "$PROGRAM" -n 2 -q --format prometheus \
        --output "$work/textfile/skoroschet.prom" --json-file "$work/report.json" || fail "the program exited $?"
    check "only the report in the textfile folder" "$(ls -A "$work/textfile")" skoroschet.prom
    get "http://127.0.0.1:$exporter_port/metrics" >"$work/exported"
    grep -q '^skoroschet_equivalent_mhz{statistic="median"} ' "$work/exported" || fail "the node exporter does not serve the file"
    grep -q '^node_textfile_scrape_error 0$' "$work/exported" || fail "the node exporter cannot read the file: $(cat "$work/exporter.log")"

    expected=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["summary"]["median_mhz"])' "$work/report.json")
    wait_for 300 query 'skoroschet_equivalent_mhz{statistic="median",fleet="test"}' ||
        fail "Prometheus never had the median: $(tail -5 "$work/prometheus.log")"
    check "the median in Prometheus" "$(query 'skoroschet_equivalent_mhz{statistic="median"}')" "$expected"
    check "the runs in Prometheus" "$(query skoroschet_runs)" 2
    check "the machine's info in Prometheus" "$(query "skoroschet_measurement_info{host=\"$(hostname)\"}")" 1
    # The rules loaded into the server, with the fleet of one machine well.
    get "http://127.0.0.1:$prometheus_port/api/v1/rules" | grep -q '"name":"SkoroschetBelowFleet"' ||
        fail "Prometheus did not load the rules"
    query 'ALERTS{alertname="SkoroschetBelowFleet"}' && fail "a fleet of one machine is below itself"
    stop_servers
    finish "Prometheus scrapes the median the program reported"
}

"case_$1"
