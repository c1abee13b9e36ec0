# The steps of a desktop session with Quorvane, shared by the Linux and the Wine drivers
# (scripts/desktop-session-linux, scripts/desktop-session-wine). A driver parses its options
# into check, dpi, size and window_manager, sets program, describe_window (the
# describe-window command) and shots, sources this, defines its hooks and calls run_session:
#
#   platform_start        starts the display and sets run, the command that starts the program
#   platform_window_found the client area's place once the window is up (X, Y, WIDTH, HEIGHT)
#   platform_started      checks of the started window
#   platform_typed        checks once x is typed and Escape pressed in the puzzle
#   platform_answer       checks of the first box
#   platform_box_frame    where the box's frame is: "X Y WIDTH HEIGHT"
#   platform_explained    checks once the explanation shows
#   platform_answer_again checks of the second box
#   platform_finished     checks after the footer's click
#
# Places, colours and texts come from the program's window description, as describe-window
# reads it.

source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.bash"

readonly answer="Between 100 and 999 I counted 320 odd numbers with no repeated digits."
{
    IFS= read -r title
    IFS= read -r design_width
    IFS= read -r design_height
    IFS= read -r design_dpi
    IFS= read -r puzzle_place
    IFS= read -r explanation_place
    IFS= read -r button_place_stored
    IFS= read -r footer_place
    IFS= read -r puzzle_colour
    IFS= read -r explanation_colour
    IFS= read -r footer_colour
    IFS= read -r footer_caption
    IFS= read -r puzzle_start
    IFS= read -r explanation_start
    IFS= read -r button_caption
} < <("$(dirname "${BASH_SOURCE[0]}")/window-description" "$describe_window" Form1.Caption \
    Form1.ClientWidth Form1.ClientHeight Form1.PixelsPerInch Memo1.place Memo2.place SolveBtn.place \
    StaticText1.place Memo1.Color Memo2.Color StaticText1.Font.Color StaticText1.Caption \
    Memo1.Lines.Strings Memo2.Lines.Strings SolveBtn.Caption)
[[ -n "$button_caption" ]] || { echo "cannot read the window's description" >&2; exit 2; }
readonly address=${footer_caption##* }
readonly title design_width design_height design_dpi puzzle_colour explanation_colour footer_colour

take() { screenshot "$shots/$1.png"; }

# The number of pixels of a colour in a picture, exactly or within a fuzz ("30%").
pixels_of_file() {
    /usr/bin/convert "$1" -alpha off ${3:+-fuzz "$3"} -fill black +opaque "$2" \
        -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}
pixels_of() { pixels_of_file "$shots/$1.png" "$2"; }

# A stored x or y, in the window's pixels now.
window_x() { echo $(($1 * WIDTH / design_width)); }
window_y() { echo $(($1 * HEIGHT / design_height)); }

# A control's stored place, made smaller by a border of $2 across and $3 down, as
# NAME=LEFT,TOP,WIDTH,HEIGHT.
inside() {
    local name=$1 left top width height
    read -r left top width height <<<"$2"
    echo "$name=$((left + $3)),$((top + $4)),$((width - 2 * $3)),$((height - 2 * $4))"
}
# Inside the border of each: the puzzle, the explanation, the button and the footer, which
# lies docked at the client area's bottom.
read -r _ _ _ footer_height <<<"$footer_place"
puzzle=$(inside puzzle "$puzzle_place" 4 4)
explanation=$(inside explanation "$explanation_place" 4 4)
button=$(inside button "$button_place_stored" 4 4)
footer=footer=0,$((design_height - footer_height + 2)),$design_width,$((footer_height - 2))
readonly puzzle explanation button footer

# Checks that every text in the named rectangles of the last screenshot stands out from its
# background; each rectangle is NAME=LEFT,TOP,WIDTH,HEIGHT in the client area's stored pixels.
expect_readable() {
    local shot=$1 rectangles=() entry name left top width height
    shift
    for entry in "$@"; do
        name=${entry%%=*}
        IFS=, read -r left top width height <<<"${entry#*=}"
        rectangles+=("$name=$((X + $(window_x "$left"))),$((Y + $(window_y "$top"))),$(window_x "$width"),$(window_y "$height")")
    done
    "$(dirname "${BASH_SOURCE[0]}")/text-contrast" "$shots/$shot.png" "${rectangles[@]}" ||
        fail "a text is too faint to read in $shot"
}

# Within the half pixel that centring an odd size must give away.
centred() { (($1 >= ($2 - $3) / 2 - 1 && $1 <= ($2 - $3 + 1) / 2)); }
# Whether a span from $1, $2 long, has its middle within two pixels of that of the span from
# $3, $4 long.
centred_over() {
    local offset=$((2 * $1 + $2 - 2 * $3 - $4))
    ((offset >= -4 && offset <= 4))
}

run_session() {
    mkdir -p "$shots"
    platform_start
    [[ -n "$window_manager" ]] && start_window_manager "$window_manager"

    # --- a stand-in browser that records what it is given
    mkdir "$work/bin"
    cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
STANDIN
    chmod +x "$work/bin/xdg-open"

    step "start $program"
    PATH="$work/bin:$PATH" "${run[@]}" >"$work/program.log" 2>&1 &
    program_pid=$!
    wait_for "the window" is_shown "$title"
    window=$(window_named "$title")
    # The X window is the client area; under Wine the frame that Wine draws lies around it,
    # and under a window manager the manager's.
    sleep 0.5
    read -r frame_x frame_y frame_width frame_height < <(frame_of "$window")
    read -r _ _ frame_top _ < <(frame_extents "$window")
    read_client_area "$window"
    $check && platform_window_found
    take 1-started
    if $check; then
        centred "$frame_x" "$screen_width" "$frame_width" && centred "$frame_y" "$screen_height" "$frame_height" ||
            fail "the window's frame is at $frame_x,$frame_y ($frame_width x $frame_height), not centred on the screen"
        [[ -z "$size" || "${WIDTH}x${HEIGHT}" == "$size" ]] ||
            fail "the window is ${WIDTH}x${HEIGHT}, not $size"
        # The footer's text, underline and descenders all lie above the window's last row.
        /usr/bin/convert "$shots/1-started.png" -crop "${WIDTH}x1+${X}+$((Y + HEIGHT - 1))" +repage \
            "$work/last-row.png"
        (($(pixels_of_file "$work/last-row.png" "$footer_colour" 30%) == 0)) ||
            fail "the footer's text reaches the window's last row"
        (($(pixels_of 1-started "$puzzle_colour") > 10000)) || fail "the puzzle is not in view"
        (($(pixels_of 1-started "$explanation_colour") == 0)) || fail "the explanation shows before solving"
        platform_started
    fi

    # At start the puzzle has the keyboard, its caret at the start; Tab passes the hidden
    # explanation and reaches the button, which Space presses.
    step "type x, press Escape, BackSpace, Tab and Space"
    # A window manager gives a new window the keyboard; with none, the session does.
    [[ -n "$window_manager" ]] || xdotool windowfocus --sync "$window"
    if [[ -n "$window_manager" ]] && $check; then
        # What is typed shows in the puzzle, and nowhere else in the window.
        local left top width height
        read -r left top width height <<<"$puzzle_place"
        /usr/bin/import -display "$DISPLAY" -window "$window" "$work/before-typing.png"
        xdotool type x
        sleep 0.3
        /usr/bin/import -display "$DISPLAY" -window "$window" "$work/typed.png"
        # The count of changed pixels leads what compare prints; ImageMagick 7 adds its share.
        changed=$(/usr/bin/compare -metric AE -fuzz 10% "$work/before-typing.png" "$work/typed.png" \
            -compose src -highlight-color white -lowlight-color black "$work/changes.png" 2>&1 || true)
        awk -v changed="${changed%% *}" 'BEGIN { exit !(changed + 0 > 0) }' ||
            fail "typing x at start changed nothing in the window"
        read -r changes_width changes_height changes_left changes_top < <(/usr/bin/convert "$work/changes.png" \
            -trim -format '%w %h %X %Y\n' info: | tr -d '+')
        ((changes_left >= $(window_x "$left") && changes_left + changes_width <= $(window_x $((left + width))) &&
            changes_top >= $(window_y "$top") && changes_top + changes_height <= $(window_y $((top + height))))) ||
            fail "typing x at start changed $changes_width x $changes_height at $changes_left,$changes_top, not the puzzle"
    else
        xdotool type x
    fi
    # Escape in a panel does nothing (a Windows edit box would close the window).
    xdotool key Escape
    sleep 0.3
    ! has_ended "$program_pid" || fail "Escape in the puzzle ended the program"
    $check && platform_typed
    xdotool key BackSpace Tab space
    wait_for "the message box" is_shown "Quorvane"
    sleep 0.5
    take 2-answer
    if $check; then
        (($(pixels_of 2-answer "$explanation_colour") == 0)) || fail "the explanation shows while the box is up"
        box_window=$(window_named "Quorvane")
        platform_answer
        # Over the main window's middle, as a window manager places a dialog.
        read -r box_x box_y box_width box_height < <(platform_box_frame)
        centred_over "$box_x" "$box_width" "$frame_x" "$frame_width" &&
            centred_over "$box_y" "$box_height" "$frame_y" "$frame_height" ||
            fail "the box's frame is at $box_x,$box_y ($box_width x $box_height), not centred over the window's at $frame_x,$frame_y ($frame_width x $frame_height)"
        if [[ -n "$window_manager" ]]; then
            step "click the main window while the box is up"
            local puzzle_left puzzle_top
            read -r puzzle_left puzzle_top _ <<<"$puzzle_place"
            xdotool mousemove $((frame_x + 10)) $((frame_y + frame_top / 2)) click 1
            xdotool mousemove $((X + $(window_x $((puzzle_left + 19))))) $((Y + $(window_y $((puzzle_top + 16))))) click 1
            sleep 0.5
            take 2-main-window-clicked
            [[ "$(stacking_order | grep -E -x "$window|$box_window" | tail -n 1)" == "$box_window" ]] ||
                fail "the main window came over the box"
        fi
    fi

    step "press Return"
    press_key_in "Quorvane" Return
    wait_for "the message box to close" is_gone "Quorvane"
    sleep 0.5
    take 3-explained
    # The window alone, as the README shows it.
    /usr/bin/import -display "$DISPLAY" -window "$window" "$shots/window.png"
    if $check; then
        (($(pixels_of 3-explained "$explanation_colour") > 10000)) || fail "the explanation did not appear"
        platform_explained

        # The layout scales as a whole, so the button's place follows the window's size.
        step "click $button_caption"
        local button_left button_top button_width button_height
        read -r button_left button_top button_width button_height <<<"$button_place_stored"
        xdotool mousemove $((X + $(window_x $((button_left + button_width / 2))))) \
            $((Y + $(window_y $((button_top + button_height / 2))))) click 1
        wait_for "the message box" is_shown "Quorvane"
        platform_answer_again
        press_key_in "Quorvane" Return
        wait_for "the message box to close" is_gone "Quorvane"
        sleep 0.3
        take 4-solved-again
        (($(pixels_of 4-solved-again "$explanation_colour") > 10000)) || fail "the explanation went away"

        step "click the footer"
        xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 6)) click 1
        wait_for "the browser to be asked" test -s "$work/opened"
        [[ "$(cat "$work/opened")" == "$address" ]] ||
            fail "the browser was given '$(cat "$work/opened")', not $address"
        platform_finished
    fi

    step "close the window"
    close_and_wait_for_program_end "$window"
    ((exit_status == 0)) || fail "the program exited with $exit_status"

    echo "Screenshots are in $(realpath "$shots")"
}
