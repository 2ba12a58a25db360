#!/bin/sh
# The waiting view is wholly on the screen while a run counts, however soon
# the release of Test follows its press. The real program file runs three
# times in a row, once with each press held until the program has drawn
# what it set up, once with each press and its release delivered together,
# as a touchpad's tap or a loaded machine delivers them; the window's
# pixels during each count, the first run's and two repeat runs', are the
# same both ways.
#   waiting_view_test.sh <openbox|no_window_manager> <skoroschet> <count_gate library>
# The library holds each count until the test has taken the window's
# picture, and then ends it at once. On a failure, the pictures and a
# screenshot go to FAILURE_DIR.
set -eu
export LC_ALL=C.UTF-8

window_manager=$1
program=$(readlink -f "$2")
gate_library=$(readlink -f "$3")
here=$(dirname "$(readlink -f "$0")")
. "$here/../scripts/checks.sh"
. "$here/x_session.sh"

workdir=$(mktemp -d)
pid=
stop_program() {
    if [ -n "$pid" ]; then
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    pid=
}
trap 'stop_program; stop_x_session; rm -rf "$workdir"' EXIT
describe_failure() {
    if [ -n "${FAILURE_DIR:-}" ]; then
        mkdir -p "$FAILURE_DIR"
        for picture in "$workdir"/*.png; do
            if [ -e "$picture" ]; then cp "$picture" "$FAILURE_DIR/waiting_view_${window_manager}_${picture##*/}"; fi
        done
        echo "--- the pictures of the counts: $FAILURE_DIR/waiting_view_${window_manager}_*.png"
    fi
    # The program may have ended already: a screen without its windows.
    describe_screen "waiting_view_$window_manager" || true
    echo "--- the program's output"
    cat "$workdir/out.log" 2>/dev/null || true
}

main_name="^Скоросчет  \(только для WinXP\)$"
test_button_centre="381 208"
runs="1 2 3"

visible() { xdotool search --onlyvisible --name "$1" | head -1; }
shown() { [ -n "$(visible "$1")" ]; }
property() { xprop -id "$1" "$2" | sed 's/^[^=]*= //'; }
client() { xwininfo -id "$1" | awk -v key="$2" -F: '$1 ~ key {gsub(/ /, "", $2); print $2}'; }
framed() { property "$1" _NET_FRAME_EXTENTS | grep -q ,; }
frame() {  # frame <window> <left|right|top|bottom>
    property "$1" _NET_FRAME_EXTENTS | tr -d ' ' | cut -d, -f"$(case $2 in left) echo 1 ;; right) echo 2 ;; top) echo 3 ;; bottom) echo 4 ;; esac)"
}
# The program centres the window once more when it learns the frame's size;
# the pointer finds the button only once the window is where it stays.
centred() {
    [ "$(($(client "$1" "Absolute upper-left X") - $(frame "$1" left))),$(($(client "$1" "Absolute upper-left Y") - $(frame "$1" top)))" = \
        "$(((1280 - ($(client "$1" "^  Width") + $(frame "$1" left) + $(frame "$1" right))) / 2)),$(((1024 - ($(client "$1" "^  Height") + $(frame "$1" top) + $(frame "$1" bottom))) / 2))" ]
}
user_time() { property "$main" _NET_WM_USER_TIME; }
user_time_is_not() { [ "$(user_time)" != "$1" ]; }

# A thread of the program sleeps in poll(), the main thread with a timeout:
# glib polls without one while any work is queued.
sleeps_in_poll() {  # sleeps_in_poll <thread id> [with_timeout]
    state=$(sed 's/.*) //; s/ .*//' "/proc/$pid/task/$1/stat" 2>/dev/null) || return 1
    # shellcheck disable=SC2046  # the fields of the system call, one each
    set -- "$1" "${2:-}" $(cat "/proc/$pid/task/$1/syscall" 2>/dev/null)
    [ "$state" = S ] && [ "${3:-}" = 7 ] && { [ -z "$2" ] || [ "${6:-}" != 0x0 ]; }
}
# The program has handled all the X server has sent it: its thread that
# reads the X connection sleeps on it, having handed over all it read and
# woken the main thread, and then the main thread sleeps with nothing to do.
idle() {
    reader=$(grep -lx QXcbEventQueue /proc/"$pid"/task/*/comm 2>/dev/null | head -1 | sed 's|.*/task/||; s|/comm||')
    [ -n "$reader" ] && sleeps_in_poll "$reader" && sleeps_in_poll "$pid" with_timeout
}
# xdotool, then a request that the X server answers once it has handled
# the ones before it, and all it sent the program for them.
xdotool_settled() { xdotool "$@" getmouselocation >/dev/null; }

start_program() {
    rm -f "$workdir"/counting.*
    COUNT_GATE=$workdir LD_PRELOAD=$gate_library "$program" >"$workdir/out.log" 2>&1 &
    pid=$!
    wait_for 100 shown "$main_name" || { fail "no main window"; exit 1; }
    main=$(visible "$main_name")
    if [ "$window_manager" = openbox ]; then
        wait_for 100 framed "$main" || { fail "the window manager never framed the main window"; exit 1; }
        wait_for 100 centred "$main" || { fail "the main window was never placed"; exit 1; }
    else
        # Nothing else gives the window the focus: the first press asks for
        # it, and the answer would come during the count after a tap, but
        # before it with a held press, and draw the focused button.
        xdotool windowfocus --sync "$main"
    fi
}

# Presses Test, held until the program has drawn what the press set up,
# and releases it.
press_held() {
    before=$(user_time)
    xdotool_settled mousedown 1
    wait_for 50 user_time_is_not "$before" || { fail "the program handled no press"; exit 1; }
    wait_for 50 idle || { fail "the program never went back to waiting after the press"; exit 1; }
    xdotool mouseup 1
}

# Presses and releases Test while the program is stopped, so that it finds
# both waiting when it goes on.
tap() {
    kill -STOP "$pid"
    xdotool_settled mousedown 1 mouseup 1
    kill -CONT "$pid"
}

# Takes the window's picture during each count, press by press.
pictures_of_counts() {  # pictures_of_counts <held|tap>
    start_program
    for run in $runs; do
        wait_for 100 idle || { fail "$1 run $run: the program never went back to waiting"; exit 1; }
        # shellcheck disable=SC2086
        xdotool_settled mousemove --window "$main" $test_button_centre
        wait_for 50 idle || { fail "$1 run $run: the program never went back to waiting"; exit 1; }
        case $1 in
        held) press_held ;;
        tap) tap ;;
        esac
        wait_for 100 test -e "$workdir/counting.$run" || { fail "$1 run $run: the count never began"; exit 1; }
        import -window "$main" "$workdir/$1.$run.png"
        # The count ends when the FIFO is closed.
        echo go >"$workdir/go"
    done
    stop_program
}

# Without a window manager the program is the server's only client: the
# server must not reset when the first program ends.
start_x_server "$workdir" -noreset || exit 1
if [ "$window_manager" = openbox ]; then start_window_manager openbox || exit 1; fi
mkfifo "$workdir/go"

pictures_of_counts held
pictures_of_counts tap

# The waiting line, where the layout puts it, holds more than the
# background colour in the held press's picture.
waiting_line="156x15+184+96"
for run in $runs; do
    case $run in 1) what="the first run" ;; *) what="repeat run $((run - 1))" ;; esac
    colours=$(convert "$workdir/held.$run.png" -crop "$waiting_line" +repage -format '%k' info:)
    [ "$colours" -gt 1 ] || fail "$what with a held press: the waiting line is not drawn"
    differing=$(compare -metric AE "$workdir/held.$run.png" "$workdir/tap.$run.png" null: 2>&1) || true
    check "$what: pixels that differ between a tap and a held press during the count" "$differing" 0
done

finish "waiting view checks passed under $window_manager"
