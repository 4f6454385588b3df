#!/bin/bash
# Plays the first case with a real pointer in a real window, on a virtual X server. It knows the game only by the
# colours on the screen. Usage: real_window.sh PATH_TO_PARADE
set -euo pipefail

parade=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

screen_width=800
screen_height=1200
Xvfb -displayfd 3 -screen 0 ${screen_width}x${screen_height}x24 -fbdir "$folder" -nolisten tcp 3>"$folder/display" 2>/dev/null &

# repeat_until CONDITION [ACTION]
repeat_until() {
    local deadline=$((SECONDS + 60))
    until eval "$1"; do
        if ((SECONDS > deadline)); then
            echo "gave up waiting for: $1" >&2
            exit 1
        fi
        eval "${2:-}"
        sleep 0.2
    done
}

repeat_until "[ -s $folder/display ]"
export DISPLAY=:$(<"$folder/display")
LC_ALL=en_US.UTF-8 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$parade" --data-dir "$folder/data" --size 540x960 &
game=$!
repeat_until 'window=$(xdotool search --onlyvisible --name Parade)'
eval "$(xdotool getwindowgeometry --shell "$window")"

# shows COLOUR X Y, in the window's pixels. The picture is the end of the server's screen file.
shows() {
    local file=$folder/Xvfb_screen0 blue green red
    local start=$(($(stat -c %s "$file") - screen_width * screen_height * 4))
    read -r blue green red < <(od -An -tu1 -N3 -j $((start + ((Y + $3) * screen_width + X + $2) * 4)) "$file")
    case $1 in
    green) ((green > 150 && red < 90 && blue < 135)) ;;
    red) ((red > 220 && green < 120 && blue < 120)) ;;
    black) ((red < 60 && green < 60 && blue < 70)) ;;
    paper) ((red > 250 && green > 240 && blue > 220 && blue < 240)) ;;
    esac
}

point() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { point "$1" "$2" && xdotool click 1; }

# drag X Y TO_X, with a rest at each end
drag() {
    point "$1" "$2"
    xdotool mousedown 1 sleep 0.3 mousemove --window "$window" "$3" "$2" sleep 0.3 mouseup 1
}

arrest_is_offered() { shows red 270 830; }

# Tries everyone from the start of the row: the tutorial lets only the culprit step forward.
look_for_culprit() {
    drag 60 480 530
    drag 60 480 530
    for _ in 1 2 3 4; do
        click 270 480
        sleep 1
        if arrest_is_offered; then return; fi
        drag 390 480 154
    done
}

# sketch SWATCH_X COLOUR Y: draws until the line and the Next button show, and presses that.
sketch() {
    repeat_until "shows $2 160 $3 && shows green 368 325" "click $1 832; drag 130 $3 400"
    click 440 322
}

repeat_until 'shows green 140 810' 'click 140 480'
click 270 804
sketch 346 green 640
sketch 40 black 520
repeat_until arrest_is_offered look_for_culprit
click 270 804
repeat_until 'shows green 180 820 && shows paper 70 700'
click 270 817
repeat_until 'shows green 420 810'

kill -TERM $game
wait $game
