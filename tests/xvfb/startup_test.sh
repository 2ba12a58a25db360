#!/bin/sh
# How the program starts and ends outside the usual path: with no display it
# says so in one line and exits 1; a form that cannot be built is reported on
# standard error and in the error box, and the program exits 1; otherwise
# the event loop's exit code is the program's.
#   startup_test.sh <startup_fixture> <skoroschet>
set -eu
export LC_ALL=C.UTF-8

fixture=$(readlink -f "$1")
program=$(readlink -f "$2")

. "$(dirname "$(readlink -f "$0")")/checks.sh"

workdir=$(mktemp -d)

if [ -z "${INSIDE_XVFB:-}" ]; then
    trap 'rm -rf "$workdir"' EXIT
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$workdir/out" 2>"$workdir/err" || status=$?
    check "exit code without a display" "$status" 1
    check "lines on standard error without a display" "$(wc -l <"$workdir/err")" 1
    check "what it says without a display" "$(cat "$workdir/err")" \
        "skoroschet: needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set"
    check "nothing on standard output without a display" "$(wc -c <"$workdir/out")" 0
    inner=0
    INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" sh "$0" "$fixture" "$program" || inner=$?
    [ "$failures" -eq 0 ] && [ "$inner" -eq 0 ] || exit 1
    exit 0
fi

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; rm -rf "$workdir"' EXIT
wait_for 50 xprop -root _NET_SUPPORTING_WM_CHECK || { echo "FAIL: no window manager"; exit 1; }

# The loop's exit code comes out of the program.
status=0
"$fixture" exit-code >/dev/null 2>&1 || status=$?
check "exit code of the event loop" "$status" 7

# A form that cannot be built: the error box, titled with the program file's
# name, then exit code 1; the main window is never shown.
"$fixture" broken >"$workdir/out" 2>"$workdir/err" &
pid=$!
if wait_for 100 xdotool search --onlyvisible --name "^Startup_fixture$"; then
    box=$(xdotool search --onlyvisible --name "^Startup_fixture$" | head -1)
    check "error box title" "$(xprop -id "$box" _NET_WM_NAME | sed 's/^[^=]*= //')" '"Startup_fixture"'
    check "main window not shown" "$(xdotool search --onlyvisible --name "Скоросчет" | wc -l)" 0
    if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT"; fi
    xdotool windowactivate --sync "$box" key Return
else
    echo "FAIL: no error box"
    failures=$((failures + 1))
fi
for _ in $(seq 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
    echo "FAIL: the program did not end after the error box"
    kill $pid
    failures=$((failures + 1))
else
    status=0
    wait $pid || status=$?
    check "exit code after a failed start" "$status" 1
fi
# Qt may add its own warnings; the program's own line is the one named after it.
check "what it says on a failed start" "$(grep '^startup_fixture:' "$workdir/err")" \
    "startup_fixture: cannot start: Cannot read the layout :/layouts/missing.json"

[ "$failures" -eq 0 ] || exit 1
echo "all start-up checks passed"
