#!/bin/bash
# Plays the first case with a real pointer in a real window, on a virtual X server. It knows the game only by the
# colours on the screen. Usage: real_window.sh PATH_TO_PARADE
#
# A slow machine must not fail it. The game takes one press or release a frame, so every move waits for the game's
# frames, every press is repeated until it has worked, and patience is counted in tries rather than in seconds.
set -euo pipefail

parade=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

screen_width=800
screen_height=1200
Xvfb -displayfd 3 -screen 0 ${screen_width}x${screen_height}x24 -fbdir "$folder" -nolisten tcp 3>"$folder/display" 2>/dev/null &

die() {
    echo "$1" >&2
    exit 1
}

# repeat_until CONDITION [ACTION]
repeat_until() {
    local tries
    for ((tries = 0; tries < 600; tries++)); do
        if eval "$1"; then return; fi
        eval "${2:-frames 2}"
    done
    die "gave up waiting for: $1"
}

repeat_until "[ -s $folder/display ]" 'sleep 0.2'
export DISPLAY=:$(<"$folder/display")
LC_ALL=en_US.UTF-8 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$parade" --data-dir "$folder/data" --size 540x960 &
game=$!
repeat_until 'window=$(xdotool search --onlyvisible --name Parade)' 'sleep 0.2'
eval "$(xdotool getwindowgeometry --shell "$window")"

# The picture is the end of the server's screen file, which the server shares with whoever reads or writes it.
screen=$folder/Xvfb_screen0
picture=$(($(stat -c %s "$screen") - screen_width * screen_height * 4))

# offset_of X Y, in the window's pixels
offset_of() { echo $((picture + ((Y + $2) * screen_width + X + $1) * 4)); }

# shows COLOUR X Y
shows() {
    local blue green red
    read -r blue green red < <(od -An -tu1 -N3 -j "$(offset_of "$2" "$3")" "$screen")
    case $1 in
    green) ((green > 150 && red < 90 && blue < 135)) ;;
    red) ((red > 220 && green < 120 && blue < 120)) ;;
    black) ((red < 60 && green < 60 && blue < 70)) ;;
    paper) ((red > 250 && green > 240 && blue > 220 && blue < 240)) ;;
    magenta) ((red == 255 && green == 1 && blue == 255)) ;;
    esac
}

# frames COUNT: marks a corner of the window and waits for the game to paint over it, so many times.
frames() {
    local left
    for ((left = $1; left > 0; left--)); do
        printf '\xff\x01\xff' | dd of="$screen" bs=1 seek="$(offset_of 1 958)" conv=notrunc status=none
        while shows magenta 1 958; do
            kill -0 $game 2>/dev/null || die "the game has ended"
            sleep 0.01
        done
    done
}

# The frame that is under way may have missed the event; the one after it has not.
mouse() {
    xdotool "$@"
    frames 2
}

click() {
    mouse mousemove --window "$window" "$1" "$2" mousedown 1
    mouse mouseup 1
}

# drag X Y TO_X, with a rest before the release, so that nothing is flung
drag() {
    mouse mousemove --window "$window" "$1" "$2" mousedown 1
    mouse mousemove --window "$window" "$3" "$2" sleep 0.3
    mouse mouseup 1
}

# press CONDITION X Y [ACTION]: repeats the action until the control shows, then clicks until it has gone for good:
# a control can leave the condition for a frame or two while it moves, which is no press.
press() {
    local tries
    repeat_until "$1" "${4:-}"
    for ((tries = 0; tries < 20; tries++)); do
        repeat_until "! { $1; }" "click $2 $3"
        frames 6
        if ! eval "$1"; then return; fi
    done
    die "pressing never took: $1"
}

arrest_is_offered() { shows red 270 830; }

# Tries everyone from the start of the row: the tutorial lets only the culprit step forward.
look_for_culprit() {
    drag 60 480 530
    drag 60 480 530
    for _ in 1 2 3 4; do
        click 270 480
        sleep 0.7
        frames 6
        if arrest_is_offered; then return; fi
        drag 390 480 154
    done
}

# sketch SWATCH_X COLOUR Y: draws until the line and the Next button show, and presses that.
sketch() {
    press "shows $2 160 $3 && shows green 368 325" 440 322 "click $1 832; drag 130 $3 400"
}

# Every bucket of the save file is the base64 of a gzip stream.
saved_data() {
    local bucket
    tr -d '\\' <"$folder/data/preferences.json" | grep -o 'H4sI[^"]*' | while read -r bucket; do
        base64 -d <<<"$bucket" | gunzip
    done
}

press 'shows green 140 810' 270 804 'click 140 480'
sketch 346 green 640
sketch 40 black 520
press arrest_is_offered 270 804 look_for_culprit
press 'shows green 180 820 && shows paper 70 700' 270 817
repeat_until 'shows green 420 810'

kill -TERM $game
wait $game
[[ $(saved_data) == *'"simple_bank_money":"100"'* ]] || die "the reward was not saved: $(saved_data)"
