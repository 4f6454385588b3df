#!/bin/bash
# A window that is hidden, shown and resized is drawn at its new size at once, whether the game is paused or not. It
# knows the game by the title banner of the first screen, which spans the window near its top. Usage:
# resized_window.sh PATH_TO_PARADE
set -uo pipefail
# shellcheck source=tests/support/virtual_display.sh
source "$(dirname "$0")/../support/virtual_display.sh"

parade=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT

die() {
    echo "$1" >&2
    exit 1
}

screen_width=800
screen_height=1200
start_virtual_display "$folder" "${screen_width}x${screen_height}" -fbdir "$folder"
LC_ALL=en_US.UTF-8 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$parade" --data-dir "$folder/data" --size 540x960 \
    2>"$folder/log" &
game=$!
for ((tries = 0; tries < 300; tries++)); do
    window=$(xdotool search --onlyvisible --name Parade 2>/dev/null) && break
    sleep 0.1
done
[ -n "$window" ] || die "the game showed no window"

screen=$folder/Xvfb_screen0
picture=$(($(stat -c %s "$screen") - screen_width * screen_height * 4))

# blue X Y, in the window's pixels: the banner's blue.
blue() {
    local blue green red X Y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r blue green red < <(od -An -tu1 -N3 -j $((picture + ((Y + $2) * screen_width + X + $1) * 4)) "$screen")
    ((red < 100 && green > 90 && green < 160 && blue > 210))
}

# banner_spans WIDTH HEIGHT: the banner is where it belongs in a window of that size, within a few seconds.
banner_spans() {
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        blue $(($1 * 15 / 100)) $(($2 / 10)) && blue $(($1 * 85 / 100)) $(($2 / 10)) && return 0
        kill -0 $game 2>/dev/null || die "the game has ended: $(<"$folder/log")"
        sleep 0.1
    done
    return 1
}

banner_spans 540 960 || die "the first screen did not show"
xdotool windowunmap --sync "$window"
sleep 1
xdotool windowmap --sync "$window"
sleep 0.5
xdotool windowsize --sync "$window" 400 700
banner_spans 400 700 || die "the window, hidden and shown, was not drawn at its new size"

# Running again, once it has the focus.
xdotool windowfocus --sync "$window"
xdotool windowsize --sync "$window" 500 800
banner_spans 500 800 || die "the running game was not drawn at its new size"

kill -TERM $game
wait $game
