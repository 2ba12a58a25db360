#!/bin/sh
# Starts the real program file on its own X server with a window manager and
# checks one behaviour of its windows as the window manager sees it:
#   main_window                    title, class, client size, fixed size
#   centred                        the main window centred, frame included
#   about_window                   the About window after a run: title, size,
#                                  transient for the main window
#   close_refused_while_about_open a close request to the main window while
#                                  the About window is open changes nothing;
#                                  once it is closed, the program ends with 0
#   about_reopened_where_closed    the About window, moved and closed, opens
#                                  again where it was
#   exit_code_on_close             a close request to the main window ends
#                                  the program with exit code 0
#   title_bars                     the frame each window asks of the window
#                                  manager: its Motif hints, type, owner,
#                                  icon and fixed size, and what the window
#                                  manager allows; both title bars are left
#                                  as screenshots in SCREENSHOT_DIR
#   about_centred                  the About window centred, frame included,
#                                  when it is first shown
# The run before the About window is sped up tenfold with libfaketime, so it
# takes about one second, not ten.
#   program_window_test.sh <behaviour> <skoroschet> [openbox|xfwm4]
# FAKETIME_LIBRARY names libfaketime; on a failure, a screenshot goes to
# FAILURE_DIR.
set -eu
# Window titles are Cyrillic: the X tools must read them as UTF-8.
export LC_ALL=C.UTF-8

behaviour=$1
program=$(readlink -f "$2")
window_manager=${3:-openbox}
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
    describe_screen "program_window_${behaviour}_$window_manager"
    echo "--- the program's output"
    cat "$workdir/out.log"
}

main_title="Скоросчет  (только для WinXP)"
main_name="^Скоросчет  \(только для WinXP\)$"
about_name="^О программе$"

property() { xprop -id "$1" "$2" | sed 's/^[^=]*= //'; }
client() { xwininfo -id "$1" | awk -v key="$2" -F: '$1 ~ key {gsub(/ /, "", $2); print $2}'; }
client_position() { echo "$(client "$1" "Absolute upper-left X"),$(client "$1" "Absolute upper-left Y")"; }
visible() { xdotool search --onlyvisible --name "$1" | head -1; }
shown() { [ -n "$(visible "$1")" ]; }
hidden() { [ -z "$(visible "$1")" ]; }
framed() { property "$1" _NET_FRAME_EXTENTS | grep -q ,; }
active() { xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$1")$"; }
frame() {  # frame <window> <left|right|top|bottom>
    property "$1" _NET_FRAME_EXTENTS | tr -d ' ' | cut -d, -f"$(case $2 in left) echo 1 ;; right) echo 2 ;; top) echo 3 ;; bottom) echo 4 ;; esac)"
}
# Where the outer window, frame included, is, and where it is when centred
# on the 1280x1024 screen.
outer_position() {
    echo "$(($(client "$1" "Absolute upper-left X") - $(frame "$1" left))),$(($(client "$1" "Absolute upper-left Y") - $(frame "$1" top)))"
}
centred_position() {
    echo "$(((1280 - ($(client "$1" "^  Width") + $(frame "$1" left) + $(frame "$1" right))) / 2)),$(((1024 - ($(client "$1" "^  Height") + $(frame "$1" top) + $(frame "$1" bottom))) / 2))"
}
centred() { [ "$(outer_position "$1")" = "$(centred_position "$1")" ]; }
# Within a pixel either way of where the window is centred.
near_centre() {
    at_x=${1%,*}; at_y=${1#*,}; centre_x=${2%,*}; centre_y=${2#*,}
    [ $((at_x - centre_x)) -ge -1 ] && [ $((at_x - centre_x)) -le 1 ] &&
        [ $((at_y - centre_y)) -ge -1 ] && [ $((at_y - centre_y)) -le 1 ]
}
at() { [ "$(client_position "$1")" = "$2" ]; }
# A control of the main window, by its place in the layout: clicked in its
# middle, or drawn when its rectangle holds more than the background colour.
click() {  # click <left> <top> <width> <height>
    xdotool mousemove $(($(client "$main" "Absolute upper-left X") + $1 + $3 / 2)) \
        $(($(client "$main" "Absolute upper-left Y") + $2 + $4 / 2)) click 1
}
drawn() {  # drawn <left> <top> <width> <height>
    [ "$(import -window "$main" -crop "$3x$4+$1+$2" +repage -format '%k' info:)" -gt 1 ]
}
# _MOTIF_WM_HINTS as xprop shows it, from the names of what the title bar
# offers: functions and decorations both present, then the two masks.
motif_hints() {  # motif_hints <function...> -- <decoration...>
    functions=0; decorations=0; mask=functions
    for name in "$@"; do
        case $name in
        --) mask=decorations; continue ;;
        resize|border) bit=2 ;;
        move|resize_handles) bit=4 ;;
        minimise|title) bit=8 ;;
        maximise|menu) bit=16 ;;
        close|minimise_box) bit=32 ;;
        maximise_box) bit=64 ;;
        esac
        eval "$mask=\$(($mask | bit))"
    done
    printf '0x3, 0x%x, 0x%x, 0x0, 0x0' "$functions" "$decorations"
}
allowed() { property "$1" _NET_WM_ALLOWED_ACTIONS | tr -d ' ' | tr , '\n' | grep -c "^_NET_WM_ACTION_$2"; }
size_hint() { xprop -id "$1" WM_NORMAL_HINTS | sed -n "s/.*program specified $2 size: //p"; }
# The window's title bar as the window manager draws it, into SCREENSHOT_DIR.
keep_title_bar() {  # keep_title_bar <window> <name>
    [ -n "${SCREENSHOT_DIR:-}" ] || return 0
    mkdir -p "$SCREENSHOT_DIR"
    left=$(($(client "$1" "Absolute upper-left X") - $(frame "$1" left)))
    top=$(($(client "$1" "Absolute upper-left Y") - $(frame "$1" top)))
    width=$(($(client "$1" "^  Width") + $(frame "$1" left) + $(frame "$1" right)))
    import -window root -crop "${width}x$(frame "$1" top)+$left+$top" +repage \
        "$SCREENSHOT_DIR/title_bar.$window_manager.$2.png"
    echo "title bar: $SCREENSHOT_DIR/title_bar.$window_manager.$2.png"
}
test_button="344 196 75 25"
about_button="230 196 103 25"

start_x_session "$workdir" "$window_manager" || exit 1
cd "$workdir"
# File times are left alone: faked, they would make fontconfig take its
# caches for stale and rebuild them for every program started after this.
NO_FAKE_STAT=1 FAKETIME="+0 x10" LD_PRELOAD="${FAKETIME_LIBRARY:?}" "$program" >"$workdir/out.log" 2>&1 &
pid=$!

wait_for 100 shown "$main_name" || { fail "no main window"; exit 1; }
main=$(visible "$main_name")
wait_for 100 framed "$main" || { fail "the window manager never framed the main window"; exit 1; }
# The program centres the window again once it knows the frame; clicks
# land on its controls only after that.
wait_for 100 centred "$main" || [ "$behaviour" = centred ] || { fail "the main window was never placed"; exit 1; }

# The About window, opened after a run as a user opens it: the About button
# appears only when the run has ended.
open_about() {
    # shellcheck disable=SC2086
    click $test_button
    # shellcheck disable=SC2086
    wait_for 150 drawn $about_button || { fail "no About button after the run"; exit 1; }
    # shellcheck disable=SC2086
    click $about_button
    wait_for 50 shown "$about_name" || { fail "no About window"; exit 1; }
    about=$(visible "$about_name")
}

case "$behaviour" in
main_window)
    check "main window title" "$(property "$main" _NET_WM_NAME)" "\"$main_title\""
    check "main window class, as the desktop entry names it" "$(property "$main" WM_CLASS)" '"skoroschet", "skoroschet"'
    check "main client width" "$(client "$main" "^  Width")" 536
    check "main client height" "$(client "$main" "^  Height")" 235
    hints=$(xprop -id "$main" WM_NORMAL_HINTS)
    check "main minimum size" "$(echo "$hints" | sed -n 's/.*minimum size: \(.*\)$/\1/p')" "536 by 235"
    check "main maximum size" "$(echo "$hints" | sed -n 's/.*maximum size: \(.*\)$/\1/p')" "536 by 235"
    ;;
centred)
    check "main window centred, frame included" "$(outer_position "$main")" "$(centred_position "$main")"
    ;;
about_window)
    open_about
    check "About window title" "$(property "$about" _NET_WM_NAME)" '"О программе"'
    check "About client width" "$(client "$about" "^  Width")" 500
    check "About client height" "$(client "$about" "^  Height")" 100
    check "About transient for the main window" "$(xprop -id "$about" WM_TRANSIENT_FOR | sed 's/.*# //')" "$(printf '0x%x' "$main")"
    if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT"; fi
    ;;
close_refused_while_about_open)
    open_about
    wmctrl -i -c "$main"
    # The program takes close requests in the order they were sent: once the
    # About window is gone and the main window active again, the one to the
    # main window has been answered.
    wmctrl -i -c "$about"
    wait_for 50 hidden "$about_name" || fail "the About window stayed open on a close request"
    wait_for 50 active "$main" || fail "the main window was not made active again when the About window closed"
    check "program still running after a close request while About was open" \
        "$(kill -0 "$pid" 2>/dev/null && echo running)" running
    check "main window still shown after a close request while About was open" "$(visible "$main_name")" "$main"
    wmctrl -i -c "$main"
    if wait_for_exit 50 "$pid" "the program did not end on a close request after the About window closed"; then
        check "exit code on a close request after the About window closed" "$exit_status" 0
    fi
    pid=
    ;;
about_reopened_where_closed)
    open_about
    xdotool windowmove "$about" 100 120
    wait_for 50 at "$about" 100,120 || fail "the About window did not stay where it was moved: at $(client_position "$about")"
    moved_to=$(client_position "$about")
    wmctrl -i -c "$about"
    wait_for 50 hidden "$about_name" || fail "the About window stayed open on a close request"
    # shellcheck disable=SC2086
    click $about_button
    wait_for 50 shown "$about_name" || { fail "About window not reopened"; exit 1; }
    about=$(visible "$about_name")
    wait_for 50 at "$about" "$moved_to" || true
    check "About window reopened where it was closed" "$(client_position "$about")" "$moved_to"
    ;;
exit_code_on_close)
    wmctrl -i -c "$main"
    if wait_for_exit 50 "$pid" "the program did not end on the close request"; then
        check "exit code after the close request" "$exit_status" 0
    fi
    pid=
    ;;
title_bars)
    open_about
    wait_for 50 framed "$about" || fail "the window manager never framed the About window"
    # The main window: a single frame with the system menu and a minimise box.
    check "main window's Motif hints" "$(property "$main" _MOTIF_WM_HINTS)" \
        "$(motif_hints move minimise close -- border title menu minimise_box)"
    check "main window's type" "$(property "$main" _NET_WM_WINDOW_TYPE)" _NET_WM_WINDOW_TYPE_NORMAL
    check "main window owned by no window" "$(xprop -id "$main" WM_TRANSIENT_FOR)" "WM_TRANSIENT_FOR:  not found."
    check "main window has an icon" "$(xprop -id "$main" _NET_WM_ICON | grep -c 'Icon (32 x 32)')" 1
    # The About window: a dialog frame, with a close box only.
    check "About window's Motif hints" "$(property "$about" _MOTIF_WM_HINTS)" "$(motif_hints move close -- border title)"
    check "About window's type" "$(property "$about" _NET_WM_WINDOW_TYPE)" \
        "_NET_WM_WINDOW_TYPE_DIALOG, _NET_WM_WINDOW_TYPE_NORMAL"
    check "About window owned by the main window" "$(xprop -id "$about" WM_TRANSIENT_FOR | sed 's/.*# //')" \
        "$(printf '0x%x' "$main")"
    check "About window has no icon" "$(xprop -id "$about" _NET_WM_ICON)" "_NET_WM_ICON:  not found."
    for window in main about; do
        eval "id=\$$window"
        check "$window window's minimum size is its maximum" "$(size_hint "$id" minimum)" "$(size_hint "$id" maximum)"
        # What the window manager made of the hints.
        check "$window window cannot be maximised" "$(allowed "$id" MAXIMIZE)" 0
        check "$window window cannot be resized" "$(allowed "$id" RESIZE)" 0
    done
    check "main window can be minimised" "$(allowed "$main" MINIMIZE)" 1
    # Openbox offers minimising every window whatever its hints say (its
    # client.c: "dont let mwm hints kill any buttons").
    if [ "$window_manager" != openbox ]; then
        check "About window cannot be minimised" "$(allowed "$about" MINIMIZE)" 0
    fi
    keep_title_bar "$main" main
    keep_title_bar "$about" about
    ;;
about_centred)
    open_about
    wait_for 50 framed "$about" || fail "the window manager never framed the About window"
    if ! near_centre "$(outer_position "$about")" "$(centred_position "$about")"; then
        fail "About window first shown at $(outer_position "$about"), frame included, centred is $(centred_position "$about")"
    else
        echo "ok: About window first shown centred, frame included"
    fi
    # It was put there by the program, not placed there by the window manager.
    check "About window's place asked for before it was shown" \
        "$(xprop -id "$about" WM_NORMAL_HINTS | sed -n 's/.*user specified location: //p')" \
        "$(client "$about" "Absolute upper-left X"), $(client "$about" "Absolute upper-left Y")"
    ;;
*)
    echo "unknown behaviour: $behaviour" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "window checks passed: $behaviour under $window_manager"
