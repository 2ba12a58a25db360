#!/bin/sh
# Under a Wayland compositor, as under X, the waiting view is wholly on the
# screen while a run counts, however soon the release of Test follows its
# press. The real program file runs three times in a row on a headless
# compositor of the test's own, once with each press held until the
# compositor shows what it set up, once with each press and its release
# delivered together; the window's pixels during each count, the first
# run's and two repeat runs', are the same both ways. The count keeps the
# program from its event loop, where Qt would otherwise hand its requests
# to the compositor.
#   waiting_view_test.sh <skoroschet> <count_gate library> <button_presses library>
# On a failure, the pictures go to FAILURE_DIR.
set -eu
export LC_ALL=C.UTF-8

program=$(readlink -f "$1")
gate_library=$(readlink -f "$2")
presses_library=$(readlink -f "$3")
. "$(dirname "$(readlink -f "$0")")/../scripts/checks.sh"

workdir=$(mktemp -d)
compositor=
pid=
stop_program() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    pid=
}
trap 'stop_program; [ -z "$compositor" ] || { kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; } || true; rm -rf "$workdir"' EXIT
describe_failure() {
    if [ -n "${FAILURE_DIR:-}" ]; then
        mkdir -p "$FAILURE_DIR"
        for picture in "$workdir"/*.png; do
            if [ -e "$picture" ]; then cp "$picture" "$FAILURE_DIR/waiting_view_wayland_${picture##*/}"; fi
        done
        echo "--- the pictures of the window: $FAILURE_DIR/waiting_view_wayland_*.png"
    fi
    echo "--- the program's output"
    cat "$workdir/out.log" 2>/dev/null || true
    echo "--- the compositor's log"
    cat "$workdir/weston.log" 2>/dev/null || true
}

runs="1 2 3"
background="#204060"

# A still background of one colour and nothing else on the screen, so
# that the window is what differs from it; no animation that a picture
# could catch half-way.
cat >"$workdir/weston.ini" <<EOF
[core]
shell=desktop-shell.so
[shell]
panel-position=none
background-color=0xff${background#\#}
locking=false
startup-animation=none
close-animation=none
focus-animation=none
EOF

# The screenshooter is a client that --debug allows; it writes its picture,
# named by the time, to the folder it runs in.
runtime="$workdir/runtime"
mkdir -m 700 "$runtime" "$workdir/shots"
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=session
env -u DISPLAY weston --backend=headless-backend.so --use-pixman --debug --socket=session --idle-time=0 \
    --config="$workdir/weston.ini" >"$workdir/weston.log" 2>&1 &
compositor=$!
wait_for 100 test -S "$runtime/session" || { fail "the compositor did not start"; exit 1; }

# The window as the compositor shows it: its screenshot, cut to what differs
# from the background. The compositor places the window anywhere but over
# the bottom right corner, which shows the background once it is drawn.
window_picture() {  # window_picture <file>
    rm -f "$workdir"/shots/*
    (cd "$workdir/shots" && weston-screenshooter) || return 1
    set -- "$1" "$workdir"/shots/*.png
    [ -e "$2" ] || return 1
    [ "$(convert "$2" -gravity southeast -crop 1x1+0+0 +repage -format '%[hex:u]' info:)" = "${background#\#}" ] ||
        return 1
    convert "$2" -bordercolor "$background" -border 1 -trim +repage "$1"
}
same_pictures() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# Pictures of the window until two in a row are the same, the last one
# left as <file>; with a picture to differ from, only once they differ
# from it.
settles() {  # settles <file> [<picture it must differ from>]
    window_picture "$workdir/latest.png" || return 1
    if [ -e "$1" ] && same_pictures "$workdir/latest.png" "$1" &&
        { [ -z "${2:-}" ] || ! same_pictures "$1" "$2"; }; then
        return 0
    fi
    mv "$workdir/latest.png" "$1"
    return 1
}
settled() {  # settled <file> [<picture it must differ from>]
    rm -f "$1"
    wait_for 100 settles "$@"
}
# A picture of the window, <file>, until it is <picture>.
shows() {  # shows <file> <picture>
    window_picture "$1" && same_pictures "$1" "$2"
}

start_program() {
    rm -f "$workdir"/counting.* "$workdir/shown"
    env -u DISPLAY QT_QPA_PLATFORM=wayland COUNT_GATE="$workdir" BUTTON_PRESSES="$workdir" \
        LD_PRELOAD="$gate_library:$presses_library" "$program" >"$workdir/out.log" 2>&1 &
    pid=$!
    wait_for 100 test -e "$workdir/shown" || { fail "the program never showed Test"; exit 1; }
}

# Takes the window's picture during each count, press by press; after a
# tap, until it shows the held press's picture of the same run, or the
# wait runs out.
pictures_of_counts() {  # pictures_of_counts <held|tap>
    start_program
    for run in $runs; do
        settled "$workdir/before.$1.$run.png" || { fail "$1 run $run: the window never settled"; exit 1; }
        case $1 in
        held)
            echo press >"$workdir/presses"
            settled "$workdir/pressed.$run.png" "$workdir/before.$1.$run.png" ||
                { fail "held run $run: the compositor never showed the press"; exit 1; }
            echo release >"$workdir/presses"
            ;;
        tap) echo tap >"$workdir/presses" ;;
        esac
        wait_for 100 test -e "$workdir/counting.$run" || { fail "$1 run $run: the count never began"; exit 1; }
        case $1 in
        held) settled "$workdir/held.$run.png" || { fail "held run $run: the window never settled"; exit 1; } ;;
        tap) wait_for 50 shows "$workdir/tap.$run.png" "$workdir/held.$run.png" || true ;;
        esac
        # The count ends when the FIFO is closed.
        echo go >"$workdir/go"
    done
    stop_program
}

mkfifo "$workdir/go" "$workdir/presses"
pictures_of_counts held
pictures_of_counts tap

for run in $runs; do
    case $run in 1) what="the first run" ;; *) what="repeat run $((run - 1))" ;; esac
    if same_pictures "$workdir/before.held.$run.png" "$workdir/held.$run.png"; then
        fail "$what with a held press: the count shows no waiting view"
    fi
    differing=$(compare -metric AE "$workdir/held.$run.png" "$workdir/tap.$run.png" null: 2>&1) || true
    check "$what: pixels that differ between a tap and a held press during the count" "$differing" 0
done

finish "waiting view checks passed under Wayland"
