# Shared by the scripts that drive Quorvane on a virtual X display. Sourcing it makes a work
# folder ($work), and start_virtual_display sets DISPLAY; both go away when the script ends.

readonly screen_width=1920 screen_height=1200

# Where the tests run many times slower than usual (QUORVANE_SLOWNESS, as under a processor's
# emulation), every fixed wait, and so every bound made of waits, is that many times as long.
if ((${QUORVANE_SLOWNESS:-1} > 1)); then
    sleep() { command sleep "$(awk -v seconds="$1" -v slowness="$QUORVANE_SLOWNESS" 'BEGIN { print seconds * slowness }')"; }
fi

work=$(mktemp -d)
xvfb_pid="" program_pid="" window_manager_pid=""
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "$window_manager_pid" ]] && kill "$window_manager_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -f "$work/program.log" ]] && sed 's/^/  program: /' "$work/program.log" >&2
    exit 1
}
step() { echo "-- $*"; }

# Waits up to ten seconds for a command to succeed.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

# Starts the display; with a dpi, the desktop's scale is set as desktops set it (Xft.dpi: 120
# is 125 %). The server keeps its resources when the last client leaves (-noreset).
start_virtual_display() {
    local dpi=${1:-}
    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for "the virtual display" test -s "$work/display"
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # A desktop session would provide one; Qt warns without it.
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    if [[ -n "$dpi" ]]; then
        echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    fi
}

# Starts a window manager (metacity, openbox, xfwm4) on the display and waits until it has
# taken charge of it.
start_window_manager() {
    "$1" >"$work/window-manager.log" 2>&1 &
    window_manager_pid=$!
    wait_for "the window manager $1" manages_the_display
}
manages_the_display() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Sets X, Y, WIDTH and HEIGHT to where a window's client area is on the screen.
read_client_area() {
    eval "$(xwininfo -id "$1" | sed -n -e 's/^ *Absolute upper-left X: *\(-*[0-9]*\)$/X=\1/p' \
        -e 's/^ *Absolute upper-left Y: *\(-*[0-9]*\)$/Y=\1/p' -e 's/^ *Width: *\([0-9]*\)$/WIDTH=\1/p' \
        -e 's/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
}
# The frame a window manager drew around a window: "LEFT RIGHT TOP BOTTOM"; with none, zeros.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ',')
    echo "${extents:-0 0 0 0}"
}
# Where a window is with the frame a window manager drew around it: "X Y WIDTH HEIGHT".
frame_of() {
    local X Y WIDTH HEIGHT left right top bottom
    read_client_area "$1"
    read -r left right top bottom < <(frame_extents "$1")
    echo $((X - left)) $((Y - top)) $((WIDTH + left + right)) $((HEIGHT + top + bottom))
}
# The windows that X lists after a "window id #" in a property, one a line, in decimal.
window_ids() { grep -o '0x[0-9a-f]*' | while read -r id; do echo $((id)); done; }
# The window a window is transient for (a dialog's main window).
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | window_ids; }
# The managed windows from the bottom of the stack to its top.
stacking_order() { xprop -root _NET_CLIENT_LIST_STACKING | window_ids; }

window_named() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
is_shown() { [[ -n "$(window_named "$1")" ]]; }
is_gone() { [[ -z "$(window_named "$1")" ]]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Waits for the program started as $program_pid to end and sets exit_status.
wait_for_program_end() {
    wait_for "the program to end" has_ended "$program_pid"
    collect_exit_status
}

# Closes the window and waits for the program to end; sets exit_status. Qt 6.4 may hold a
# close request back as user input until some other event wakes it, and with no window
# manager none comes: so the request is repeated, as a person would click again.
close_and_wait_for_program_end() {
    for _ in $(seq 10); do
        # The window may be gone just now; that is the point.
        close_window "$1" 2>/dev/null || true
        for _ in $(seq 10); do
            has_ended "$program_pid" && break 2
            sleep 0.1
        done
    done
    wait_for_program_end
}

collect_exit_status() {
    exit_status=0
    wait "$program_pid" || exit_status=$?
    program_pid=""
}

screenshot() { /usr/bin/import -display "$DISPLAY" -window root "$1"; }

# Presses a key in the named window, once it has the keyboard.
press_key_in() {
    xdotool windowfocus --sync "$(window_named "$1")"
    xdotool key "$2"
}

# Asks a window to close, as a window manager's close button does.
close_window() {
    /usr/bin/python3 - "$1" <<'CLOSE'
import sys
from Xlib import X, display, protocol
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
protocols, delete = d.intern_atom("WM_PROTOCOLS"), d.intern_atom("WM_DELETE_WINDOW")
window.send_event(protocol.event.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.flush()
CLOSE
}
