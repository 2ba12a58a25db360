#!/bin/sh
# A display that is named but cannot be opened (a stale DISPLAY after a
# failed ssh -X, X asked for with no display, a Wayland socket that is gone)
# ends the program with one line that names it and exit code 1, not with
# Qt's abort; a Wayland-only session starts it.
#   display_refusal_test.sh <skoroschet>
set -eu
export LC_ALL=C.UTF-8

program=$(readlink -f "$1")
. "$(dirname "$(readlink -f "$0")")/../scripts/checks.sh"

workdir=$(mktemp -d)
compositor=""
started=""
holder=""
trap '[ -z "$started" ] || kill "$started" 2>/dev/null || true; [ -z "$compositor" ] || kill "$compositor" 2>/dev/null || true; [ -z "$holder" ] || kill "$holder" 2>/dev/null || true; rm -rf "$workdir"' EXIT
runtime="$workdir/runtime"
mkdir -m 700 "$runtime"

# An X display nothing serves, as a broken ssh -X leaves one: a display
# number on this host whose TCP port is bound, never listened on, for as
# long as the test runs. The system picks the port, so no other server can
# take it meanwhile, and a connection to it is refused at once.
python3 -c '
import signal, socket
held = socket.socket()
held.bind(("127.0.0.1", 0))
print(held.getsockname()[1], flush=True)
signal.pause()
' >"$workdir/port" &
holder=$!
wait_for 100 grep -q '^[0-9]' "$workdir/port" || { echo "FAIL: no port held"; exit 1; }
free_display="127.0.0.1:$(($(cat "$workdir/port") - 6000))"

refused() {  # refused <description> <expected line> <variable=value...>
    description=$1; expected=$2; shift 2
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_SOCKET \
        XDG_RUNTIME_DIR="$runtime" "$@" "$program" >"$workdir/out" 2>"$workdir/err" || status=$?
    check "exit code with $description" "$status" 1
    check "what it says with $description" "$(cat "$workdir/err")" "skoroschet: $expected"
    check "lines on standard error with $description" "$(wc -l <"$workdir/err")" 1
    check "nothing on standard output with $description" "$(wc -c <"$workdir/out")" 0
}

refused "a stale X display" "needs a display, but cannot open the X display $free_display" DISPLAY="$free_display"
refused "X asked for and no display" "needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set" QT_QPA_PLATFORM=xcb
refused "a Wayland socket that is gone" "needs a display, but cannot open the Wayland display gone" WAYLAND_DISPLAY=gone
refused "both stale" "needs a display, but cannot open the Wayland display gone nor the X display $free_display" \
    WAYLAND_DISPLAY=gone DISPLAY="$free_display"

# A Wayland-only session: a headless compositor, no DISPLAY. The program is
# running on it once it names its main window to the compositor.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=session --idle-time=0 \
    >"$workdir/weston.log" 2>&1 &
compositor=$!
if wait_for 100 test -S "$runtime/session"; then
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=session \
        XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "$program" >/dev/null 2>"$workdir/session.err" &
    started=$!
    if wait_for 100 grep -q 'set_title("Скоросчет' "$workdir/session.err"; then
        echo "ok: a Wayland-only session starts the program"
    else
        echo "FAIL: a Wayland-only session did not start the program:"
        grep -v '^\[' "$workdir/session.err" || true
        failures=$((failures + 1))
    fi
else
    echo "FAIL: the compositor did not start"
    cat "$workdir/weston.log"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "all display refusal checks passed"
