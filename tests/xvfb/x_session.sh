# Shared by the scripts that start a program file under a real X server and
# window manager: the session, and what it shows when a check fails.
# Needs tests/scripts/checks.sh sourced first.

# start_x_session <work folder>
# Starts Xvfb on a display it picks itself, so that sessions started side by
# side never race for one, and openbox on it; exports DISPLAY. Returns once
# openbox has finished starting: windows mapped before that can sit unmanaged
# and unmapped, their map requests read during openbox's start and never
# handled until some other event arrives.
start_x_session() {
    session_dir=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
        3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if ! wait_for 100 grep -qx '[0-9][0-9]*' "$session_dir/display"; then
        cat "$session_dir/xvfb.log"
        fail "Xvfb did not start"
        return 1
    fi
    DISPLAY=:$(cat "$session_dir/display")
    export DISPLAY
    openbox --startup "touch $session_dir/window-manager-ready" >"$session_dir/openbox.log" 2>&1 &
    window_manager_pid=$!
    if ! wait_for 100 test -e "$session_dir/window-manager-ready"; then
        cat "$session_dir/openbox.log"
        fail "openbox did not finish starting"
        return 1
    fi
}

stop_x_session() {
    for pid in ${window_manager_pid:-} ${xvfb_pid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# describe_screen <screenshot name>
# Every window with a name, whether it is mapped and where, what the window
# manager has made of it, and a screenshot of the whole screen kept in
# FAILURE_DIR.
describe_screen() {
    echo "--- the screen of display $DISPLAY"
    for window in $(xdotool search --name '.' 2>/dev/null); do
        info=$(xwininfo -id "$window" 2>/dev/null) || continue
        echo "$(printf '0x%x' "$window") $(echo "$info" | sed -n 's/^xwininfo: Window id: [^ ]* //p')" \
            "$(echo "$info" | sed -n 's/^  Map State: //p')" \
            "$(echo "$info" | sed -n 's/^  -geometry //p')"
        xprop -id "$window" WM_STATE _NET_WM_STATE _NET_FRAME_EXTENTS WM_TRANSIENT_FOR 2>/dev/null |
            grep -v 'not found' | sed 's/^/    /'
    done
    xprop -root _NET_CLIENT_LIST _NET_ACTIVE_WINDOW
    echo "--- the named windows in the tree, frames and all"
    xwininfo -root -tree | grep '"'
    if [ -n "${FAILURE_DIR:-}" ]; then
        mkdir -p "$FAILURE_DIR"
        import -window root "$FAILURE_DIR/$1.png" && echo "--- screenshot: $FAILURE_DIR/$1.png"
    fi
}
