# shellcheck shell=bash
# What the test scripts that run the game in a window share.

# start_virtual_display FOLDER WIDTHxHEIGHT [XVFB_OPTION...]: starts a virtual X server as a job of the calling shell,
# whose exit trap ends it, and exports its DISPLAY once it is ready.
start_virtual_display() {
    local folder=$1 size=$2 tries
    shift 2
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$folder/display" 2>/dev/null &
    for ((tries = 0; tries < 100; tries++)); do [ -s "$folder/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(<"$folder/display")
}
