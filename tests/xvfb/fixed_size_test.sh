#!/bin/sh
# The main window keeps its fixed size where nothing else holds it to it: on
# an X server without a window manager, a client that resizes it finds it
# back at its size. Under a window manager that puts it full screen, it keeps
# the size and place the window manager gives it.
#   fixed_size_test.sh <skoroschet>
set -eu
export LC_ALL=C.UTF-8

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" sh "$0" "$program"
fi

. "$here/../scripts/checks.sh"

workdir=$(mktemp -d)
pid=""
wm=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; [ -z "$wm" ] || kill "$wm" 2>/dev/null || true; rm -rf "$workdir"' EXIT

title="^Скоросчет  \(только для WinXP\)$"
client() { xwininfo -id "$1" | awk -v key="$2" -F: '$1 ~ key {gsub(/ /, "", $2); print $2}'; }
size_of() { echo "$(client "$1" "^  Width")x$(client "$1" "^  Height")"; }
size_is() { [ "$(size_of "$1")" = "$2" ]; }

start_program() {
    "$program" >"$workdir/out.log" 2>&1 &
    pid=$!
    wait_for 100 xdotool search --onlyvisible --name "$title" || {
        echo "FAIL: no main window"
        cat "$workdir/out.log"
        xwininfo -root -tree | grep -i "только" || true
        exit 1
    }
    main=$(xdotool search --onlyvisible --name "$title" | head -1)
}

stop_program() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}

geometry_of() { echo "$(size_of "$1") at $(client "$1" "Absolute upper-left X"),$(client "$1" "Absolute upper-left Y")"; }

# The time of the last input the program has handled, as it records it for
# the window manager.
user_time() { xprop -id "$main" _NET_WM_USER_TIME | sed 's/.*= //'; }
user_time_is_not() { [ "$(user_time)" != "$1" ]; }

# Returns once the program has handled a click on the window's empty part,
# and so everything the X server and the window manager sent it before.
handled() {
    before=$(user_time)
    xdotool mousemove --window "$main" 8 228 click 1
    if ! wait_for 50 user_time_is_not "$before"; then
        echo "FAIL: the program handled no click"
        failures=$((failures + 1))
    fi
}

# No window manager: the X server resizes the window as asked.
start_program
xdotool windowsize "$main" 300 100
if wait_for 50 size_is "$main" 536x235; then
    echo "ok: resized without a window manager, the window takes its size back"
else
    echo "FAIL: resized without a window manager, the window stays $(size_of "$main")"
    failures=$((failures + 1))
fi
stop_program

# A window manager that puts the window full screen.
# Openbox runs its start-up command once it manages windows, which is later
# than it first claims the screen.
openbox --startup "touch $workdir/managing" >/dev/null 2>&1 &
wm=$!
wait_for 100 test -e "$workdir/managing" || { echo "FAIL: no window manager"; exit 1; }
start_program
wait_for 100 sh -c "xprop -id $main _NET_FRAME_EXTENTS | grep -q =" || echo "FAIL: the window manager never framed the window"
wmctrl -i -r "$main" -b add,fullscreen
if wait_for 50 sh -c "xprop -id $main _NET_WM_STATE | grep -q FULLSCREEN"; then
    handled
    given=$(geometry_of "$main")
    handled
    check "full screen, the window keeps the window manager's size and place" "$(geometry_of "$main")" "$given"
    check "full screen, the window is at the screen's corner" "${given#* at }" "0,0"
    check "full screen, the window stays full screen" "$(xprop -id "$main" _NET_WM_STATE | grep -c FULLSCREEN)" 1
else
    echo "FAIL: the window manager did not put the window full screen"
    failures=$((failures + 1))
fi
stop_program

[ "$failures" -eq 0 ] || exit 1
echo "all fixed size checks passed"
