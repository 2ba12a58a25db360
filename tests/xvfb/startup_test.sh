#!/bin/sh
# How the program starts and ends outside the usual path, one behaviour at
# a time:
#   no_display      with no display it says so in one line and exits 1
#   loop_exit_code  the event loop's exit code is the program's
#   failed_start    a form that cannot be built is reported on standard
#                   error and in the error box, and the program exits 1
#   last_client     on an X server that goes when its last client leaves,
#                   as one that resets does for a moment, the display the
#                   program checked stays its own until Qt has connected
#   startup_test.sh <behaviour> <startup_fixture> <skoroschet>
# On a failure, a screenshot goes to FAILURE_DIR.
set -eu
export LC_ALL=C.UTF-8

behaviour=$1
fixture=$(readlink -f "$2")
program=$(readlink -f "$3")
here=$(dirname "$(readlink -f "$0")")
. "$here/../scripts/checks.sh"
. "$here/x_session.sh"

workdir=$(mktemp -d)
pid=
stop_program() {
    if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
}
trap 'stop_program; stop_x_session; rm -rf "$workdir"' EXIT
describe_failure() {
    if [ -n "${DISPLAY:-}" ] && [ "$behaviour" != last_client ]; then describe_screen "startup_$behaviour"; fi
    echo "--- standard error"
    cat "$workdir/err" 2>/dev/null || true
}

box_name="^Startup_fixture$"
visible() { xdotool search --onlyvisible --name "$1" | head -1; }
shown() { [ -n "$(visible "$1")" ]; }
active() { xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$1")$"; }

case "$behaviour" in
no_display)
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$workdir/out" 2>"$workdir/err" || status=$?
    check "exit code without a display" "$status" 1
    check "lines on standard error without a display" "$(wc -l <"$workdir/err")" 1
    check "what it says without a display" "$(cat "$workdir/err")" \
        "skoroschet: needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set"
    check "nothing on standard output without a display" "$(wc -c <"$workdir/out")" 0
    ;;
loop_exit_code)
    start_x_session "$workdir" || exit 1
    "$fixture" exit-code >/dev/null 2>"$workdir/err" &
    pid=$!
    if wait_for_exit 100 "$pid" "the program did not end with its event loop"; then
        check "exit code of the event loop" "$exit_status" 7
    fi
    pid=
    ;;
failed_start)
    # The error box, titled with the program file's name, then exit code 1;
    # the main window is never shown.
    start_x_session "$workdir" || exit 1
    "$fixture" broken >"$workdir/out" 2>"$workdir/err" &
    pid=$!
    if wait_for 100 shown "$box_name"; then
        box=$(visible "$box_name")
        check "error box title" "$(xprop -id "$box" _NET_WM_NAME | sed 's/^[^=]*= //')" '"Startup_fixture"'
        check "main window not shown" "$(xdotool search --onlyvisible --name "Скоросчет" | wc -l)" 0
        if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT"; fi
        xdotool windowactivate "$box"
        wait_for 50 active "$box" || fail "the error box never became the active window"
        xdotool key Return
        if wait_for_exit 50 "$pid" "the program did not end after the error box"; then
            check "exit code after a failed start" "$exit_status" 1
        fi
        pid=
    else
        fail "no error box"
    fi
    # Qt may add its own warnings; the program's own line is the one named after it.
    check "what it says on a failed start" "$(grep '^startup_fixture:' "$workdir/err")" \
        "startup_fixture: cannot start: Cannot read the layout :/layouts/missing.json"
    ;;
last_client)
    # Nothing else connects before the program: the connection that checks
    # the display is the server's only client until Qt's.
    start_x_server "$workdir" -terminate || exit 1
    "$fixture" connected >"$workdir/out" 2>"$workdir/err" &
    pid=$!
    if wait_for_exit 100 "$pid" "the program did not end"; then
        check "exit code once connected" "$exit_status" 0
    fi
    pid=
    check "what it says once connected" "$(cat "$workdir/out")" connected
    ;;
*)
    echo "unknown behaviour: $behaviour" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "start-up checks passed: $behaviour"
