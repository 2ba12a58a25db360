#!/bin/sh
# Starts the real program file on its own X server with a window manager and
# checks what the window manager sees: titles, client sizes, fixed size,
# centring, the About window, and that a close request ends the program with
# exit code 0. The run before the About window is sped up tenfold with
# libfaketime, so the test waits about one second, not ten.
set -eu
# Window titles are Cyrillic: the X tools must read them as UTF-8.
export LC_ALL=C.UTF-8

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" sh "$0" "$program"
fi

. "$here/checks.sh"

openbox >/dev/null 2>&1 &
wm=$!
wait_for 50 xprop -root _NET_SUPPORTING_WM_CHECK || { echo "FAIL: no window manager"; exit 1; }
sleep 0.5

workdir=$(mktemp -d)
trap 'kill $wm 2>/dev/null || true; rm -rf "$workdir"' EXIT
cd "$workdir"

faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
FAKETIME="+0 x10" LD_PRELOAD="$faketime_library" "$program" >"$workdir/out.log" 2>&1 &
pid=$!

main_title="Скоросчет  (только для WinXP)"
wait_for 100 xdotool search --onlyvisible --name "^Скоросчет  \(только для WinXP\)$" || { echo "FAIL: no main window"; cat "$workdir/out.log"; exit 1; }
main=$(xdotool search --onlyvisible --name "^Скоросчет  \(только для WinXP\)$" | head -1)
# Let the window manager frame and place it.
wait_for 100 sh -c "xprop -id $main _NET_FRAME_EXTENTS | grep -q =" || echo "FAIL: the window manager never framed the main window"
sleep 0.5

property() { xprop -id "$1" "$2" | sed 's/^[^=]*= //'; }
client() { xwininfo -id "$1" | awk -v key="$2" -F: '$1 ~ key {gsub(/ /, "", $2); print $2}'; }

check "main window title" "$(property "$main" _NET_WM_NAME)" "\"$main_title\""
check "main window class, as the desktop entry names it" "$(property "$main" WM_CLASS)" '"skoroschet", "skoroschet"'
check "main client width" "$(client "$main" "^  Width")" 536
check "main client height" "$(client "$main" "^  Height")" 235
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
check "main minimum size" "$(echo "$hints" | sed -n 's/.*minimum size: \(.*\)$/\1/p')" "536 by 235"
check "main maximum size" "$(echo "$hints" | sed -n 's/.*maximum size: \(.*\)$/\1/p')" "536 by 235"

extents=$(property "$main" _NET_FRAME_EXTENTS | tr -d ' ')
left_frame=$(echo "$extents" | cut -d, -f1)
right_frame=$(echo "$extents" | cut -d, -f2)
top_frame=$(echo "$extents" | cut -d, -f3)
bottom_frame=$(echo "$extents" | cut -d, -f4)
outer_left=$(( $(client "$main" "Absolute upper-left X") - left_frame ))
outer_top=$(( $(client "$main" "Absolute upper-left Y") - top_frame ))
check "main window centred horizontally" "$outer_left" $(( (1280 - (536 + left_frame + right_frame)) / 2 ))
check "main window centred vertically" "$outer_top" $(( (1024 - (235 + top_frame + bottom_frame)) / 2 ))

# A run (sped up), then the About window.
x=$(client "$main" "Absolute upper-left X")
y=$(client "$main" "Absolute upper-left Y")
xdotool mousemove $((x + 344 + 37)) $((y + 196 + 12)) click 1
sleep 2.5
xdotool mousemove $((x + 230 + 51)) $((y + 196 + 12)) click 1
wait_for 50 xdotool search --onlyvisible --name "^О программе$" || echo "FAIL: no About window"
about=$(xdotool search --onlyvisible --name "^О программе$" | head -1)
sleep 0.5
check "About window title" "$(property "$about" _NET_WM_NAME)" '"О программе"'
check "About client width" "$(client "$about" "^  Width")" 500
check "About client height" "$(client "$about" "^  Height")" 100
check "About transient for the main window" "$(xprop -id "$about" WM_TRANSIENT_FOR | sed 's/.*# //')" "$(printf '0x%x' "$main")"

# The main window refuses a close request while the About window is open.
wmctrl -i -c "$main"
sleep 0.5
check "main window stays while About is open" "$(kill -0 $pid 2>/dev/null && echo running)" running

if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT"; fi

# A close request to the About window hides it and gives the main window
# back; opened again, it is where it was closed.
xdotool windowmove "$about" 100 120
sleep 0.5
moved_to="$(client "$about" "Absolute upper-left X"),$(client "$about" "Absolute upper-left Y")"
wmctrl -i -c "$about"
sleep 0.5
check "About window hidden" "$(xdotool search --onlyvisible --name "^О программе$" | wc -l)" 0
xdotool mousemove $((x + 230 + 51)) $((y + 196 + 12)) click 1
wait_for 50 xdotool search --onlyvisible --name "^О программе$" || echo "FAIL: About window not reopened"
sleep 0.5
about=$(xdotool search --onlyvisible --name "^О программе$" | head -1)
check "About window reopened where it was closed" \
    "$(client "$about" "Absolute upper-left X"),$(client "$about" "Absolute upper-left Y")" "$moved_to"
wmctrl -i -c "$about"
sleep 0.5

# Now a close request to the main window ends the program with exit code 0.
wmctrl -i -c "$main"
status=0
for _ in $(seq 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
    echo "FAIL: the program did not end on the close request"
    kill $pid
    failures=$((failures + 1))
else
    wait $pid || status=$?
    check "exit code after the close request" "$status" 0
fi

if [ "$failures" -ne 0 ]; then
    cat "$workdir/out.log"
    exit 1
fi
echo "all window checks passed"
