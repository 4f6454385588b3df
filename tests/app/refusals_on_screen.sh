#!/bin/bash
# A game that refuses to start shows why in a message box, on a virtual X server; a quit request then ends it within a
# second, and leaves none of its processes behind. Usage: refusals_on_screen.sh PATH_TO_PARADE PATH_TO_PARADE_DRIVE
set -uo pipefail
# shellcheck source=tests/support/virtual_display.sh
source "$(dirname "$0")/../support/virtual_display.sh"

parade=$1
drive=$2
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT

start_virtual_display "$folder" 800x600
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export ALSOFT_DRIVERS=null

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# The processes below `pid`, and those of the process groups that they lead.
descendants() {
    ps -eo pid=,ppid=,pgid= | awk -v top="$1" '
        { parent[$1] = $2; group[$1] = $3 }
        END {
            for (p in parent) {
                for (q = p; q > 1 && q != top;) q = parent[q]
                if (q == top && p != top) below[p] = 1
            }
            for (p in parent) if (p != top && (p in below || group[p] in below)) print p
        }'
}

box_shows() { xwininfo -root -tree 2>/dev/null | grep -q '"parade"'; }

# refuses SIGNAL EXPECTED_LINE COMMAND...: the box comes, the signal ends the game within a second, nothing stays.
refuses() {
    local signal=$1 expected=$2
    shift 2
    "$@" 2>"$folder/errors" &
    local game=$! tries
    for ((tries = 0; tries < 200; tries++)); do
        box_shows && break
        sleep 0.05
    done
    if ! box_shows; then
        fail "$*: no message box came: $(<"$folder/errors")"
        kill -KILL $game
        wait $game
        return
    fi
    local left
    left=$(descendants $game)
    [ -n "$left" ] || fail "$*: the message box is not in a process of the game's own"
    local start=$EPOCHREALTIME
    kill -"$signal" $game
    for ((tries = 0; tries < 100; tries++)); do
        kill -0 $game 2>/dev/null || break
        sleep 0.01
    done
    local took=$(((${EPOCHREALTIME/./} - ${start/./}) / 1000))
    if kill -0 $game 2>/dev/null; then
        fail "$*: still running a second after SIG$signal"
        kill -KILL $game
    fi
    wait $game
    sleep 0.2
    local pid
    for pid in $left; do
        if ps -o stat= -p "$pid" >/dev/null; then
            fail "$*: left behind: $(ps -o pid=,stat=,args= -p "$pid")"
            kill -KILL "$pid"
        fi
    done
    box_shows && fail "$*: the message box is still on screen"
    grep -q "$expected" "$folder/errors" || fail "$*: expected \"$expected\" in: $(<"$folder/errors")"
    echo "$*: SIG$signal ended it in $took ms"
}

touch "$folder/file"
refuses TERM "cannot write to the folder" "$parade" --data-dir "$folder/file/data"
refuses INT "cannot write to the folder" "$parade" --data-dir "$folder/file/data"
refuses TERM "expected WxH" "$parade" --size 5
refuses TERM "cannot open the display" env SDL_VIDEODRIVER=nonsense "$parade" --data-dir "$folder/data"
# An instrumented build cannot start in so little address space at all.
if ! grep -q __asan_init "$parade"; then
    refuses TERM "OpenGL ES 3" bash -c 'ulimit -v 250000 && exec "$0" "$@"' "$parade" --data-dir "$folder/data"
fi

# Another game holds the folder while its input stays open.
mkfifo "$folder/in"
"$drive" --data-dir "$folder/held" <"$folder/in" >/dev/null 2>&1 &
holder=$!
exec 3>"$folder/in"
for ((tries = 0; tries < 200; tries++)); do [ -e "$folder/held/lock" ] && break; sleep 0.05; done
refuses TERM "another game" "$parade" --data-dir "$folder/held"
exec 3>&-
wait $holder

exit $((failures > 0))
