#!/bin/sh
# The main window keeps its fixed size where nothing else holds it to it,
# one behaviour at a time:
#   no_window_manager         on an X server without a window manager, a
#                             client that resizes it finds it back at its size
#   full_screen               under a window manager that puts it full
#                             screen, it keeps the size and place the window
#                             manager gives it
#   insisting_window_manager  under one that answers its request for its
#                             size with a size of its own, it asks once, not
#                             in a loop
#   fixed_size_test.sh <behaviour> <skoroschet> <insisting_window_manager>
# On a failure, a screenshot goes to FAILURE_DIR.
set -eu
export LC_ALL=C.UTF-8

behaviour=$1
program=$(readlink -f "$2")
insisting_window_manager=$(readlink -f "$3")
here=$(dirname "$(readlink -f "$0")")
. "$here/../scripts/checks.sh"
. "$here/x_session.sh"

workdir=$(mktemp -d)
pid=""
insisting=""
stop_program() {
    if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
    pid=""
}
trap 'stop_program; [ -z "$insisting" ] || kill "$insisting" 2>/dev/null || true; stop_x_session; rm -rf "$workdir"' EXIT
describe_failure() {
    describe_screen "fixed_size_$behaviour"
    echo "--- the program's output"
    cat "$workdir/out.log" 2>/dev/null || true
}

title="^Скоросчет  \(только для WinXP\)$"
client() { xwininfo -id "$1" | awk -v key="$2" -F: '$1 ~ key {gsub(/ /, "", $2); print $2}'; }
size_of() { echo "$(client "$1" "^  Width")x$(client "$1" "^  Height")"; }
size_is() { [ "$(size_of "$1")" = "$2" ]; }
geometry_of() { echo "$(size_of "$1") at $(client "$1" "Absolute upper-left X"),$(client "$1" "Absolute upper-left Y")"; }

start_program() {
    "$program" >"$workdir/out.log" 2>&1 &
    pid=$!
    wait_for 100 xdotool search --onlyvisible --name "$title" || { fail "no main window"; exit 1; }
    main=$(xdotool search --onlyvisible --name "$title" | head -1)
}

# The time of the last input the program has handled, as it records it for
# the window manager.
user_time() { xprop -id "$main" _NET_WM_USER_TIME | sed 's/.*= //'; }
user_time_is_not() { [ "$(user_time)" != "$1" ]; }

# Returns once the program has handled a click on the window's empty part,
# and so everything the X server and the window manager sent it before.
handled() {
    before=$(user_time)
    xdotool mousemove --window "$main" 8 228 click 1
    wait_for 50 user_time_is_not "$before" || fail "the program handled no click"
}

case "$behaviour" in
no_window_manager)
    start_x_server "$workdir" || exit 1
    start_program
    xdotool windowsize "$main" 300 100
    if wait_for 50 size_is "$main" 536x235; then
        echo "ok: resized without a window manager, the window takes its size back"
    else
        fail "resized without a window manager, the window stays $(size_of "$main")"
    fi
    ;;
full_screen)
    start_x_session "$workdir" openbox || exit 1
    start_program
    wait_for 100 sh -c "xprop -id $main _NET_FRAME_EXTENTS | grep -q =" || fail "the window manager never framed the window"
    wmctrl -i -r "$main" -b add,fullscreen
    if wait_for 50 sh -c "xprop -id $main _NET_WM_STATE | grep -q FULLSCREEN"; then
        handled
        given=$(geometry_of "$main")
        handled
        check "full screen, the window keeps the window manager's size and place" "$(geometry_of "$main")" "$given"
        check "full screen, the window is at the screen's corner" "${given#* at }" "0,0"
        check "full screen, the window stays full screen" "$(xprop -id "$main" _NET_WM_STATE | grep -c FULLSCREEN)" 1
    else
        fail "the window manager did not put the window full screen"
    fi
    ;;
insisting_window_manager)
    start_x_server "$workdir" || exit 1
    "$insisting_window_manager" 300 100 >"$workdir/insisting.log" 2>&1 &
    insisting=$!
    wait_for 100 grep -qx managing "$workdir/insisting.log" || { fail "the insisting window manager did not start"; exit 1; }
    # It closes the window once it has answered, maybe before anyone else
    # sees the window; the program ends with it.
    "$program" >"$workdir/out.log" 2>&1 &
    pid=$!
    if wait_for_exit 150 "$insisting" "the insisting window manager never saw the window go"; then
        check "requests for the fixed size the window manager answered with its own" \
            "$(tail -1 "$workdir/insisting.log")" "asked back 1 times"
    fi
    insisting=""
    if wait_for_exit 50 "$pid" "the program did not end when its window was closed"; then
        check "exit code after the close request" "$exit_status" 0
    fi
    pid=""
    ;;
*)
    echo "unknown behaviour: $behaviour" >&2
    exit 2
    ;;
esac

finish "fixed size checks passed: $behaviour"
