# Shared by the scripts that start a program file under a real X server and
# window manager: the session, and what it shows when a check fails.
# Needs tests/scripts/checks.sh sourced first.

# start_x_server <work folder> [Xvfb option...]
# Starts Xvfb on a display it picks itself and tells through a descriptor,
# so that servers started side by side never race for a number; exports
# DISPLAY. Returns once the server takes connections.
start_x_server() {
    session_dir=$1
    shift
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp "$@" \
        3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if ! wait_for 100 grep -qx '[0-9][0-9]*' "$session_dir/display"; then
        cat "$session_dir/xvfb.log"
        fail "Xvfb did not start"
        return 1
    fi
    DISPLAY=:$(cat "$session_dir/display")
    export DISPLAY
}

# start_window_manager openbox|xfwm4
# Returns once the window manager manages windows. Openbox says so through
# its start-up command, later than it claims the screen: windows mapped
# before can sit unmanaged, their map requests read during its start and
# never handled until some other event arrives. Xfwm4 names itself on the
# root window only once it redirects map requests; it needs a session bus
# for its settings, and gets a home of its own, so that no user's settings
# change its frames.
start_window_manager() {
    case "$1" in
    openbox)
        openbox --startup "touch $session_dir/window-manager-ready" >"$session_dir/openbox.log" 2>&1 &
        window_manager_pid=$!
        if ! wait_for 100 test -e "$session_dir/window-manager-ready"; then
            cat "$session_dir/openbox.log"
            fail "openbox did not finish starting"
            return 1
        fi
        ;;
    xfwm4)
        mkdir -p "$session_dir/home"
        dbus-daemon --session --nofork --print-address=3 3>"$session_dir/bus" >/dev/null 2>&1 &
        bus_pid=$!
        if ! wait_for 100 grep -q . "$session_dir/bus"; then
            fail "the session bus did not start"
            return 1
        fi
        DBUS_SESSION_BUS_ADDRESS=$(cat "$session_dir/bus") HOME="$session_dir/home" \
            XDG_CONFIG_HOME="$session_dir/home/.config" XDG_CACHE_HOME="$session_dir/home/.cache" \
            xfwm4 --compositor=off >"$session_dir/xfwm4.log" 2>&1 &
        window_manager_pid=$!
        if ! wait_for 100 window_manager_named Xfwm4; then
            cat "$session_dir/xfwm4.log"
            fail "xfwm4 did not start"
            return 1
        fi
        ;;
    *)
        fail "unknown window manager $1"
        return 1
        ;;
    esac
}

# The window manager that runs now names itself on a window that names
# itself as the check window.
window_manager_named() {
    check_window=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p')
    [ -n "$check_window" ] &&
        xprop -id "$check_window" _NET_SUPPORTING_WM_CHECK | grep -q "# $check_window\$" &&
        xprop -id "$check_window" _NET_WM_NAME | grep -q "\"$1\""
}

# start_x_session <work folder> [openbox|xfwm4]
# An X server with a window manager, openbox unless named.
start_x_session() {
    start_x_server "$1" || return 1
    start_window_manager "${2:-openbox}"
}

stop_x_session() {
    for pid in ${window_manager_pid:-} ${bus_pid:-} ${xvfb_pid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    window_manager_pid= bus_pid= xvfb_pid=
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
