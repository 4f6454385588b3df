#!/bin/bash
# The game on a virtual X server, with a sound server of its own that is killed and started again, and one that stalls.
# Usage: sound_server.sh PATH_TO_PARADE
set -uo pipefail
# shellcheck source=tests/support/virtual_display.sh
source "$(dirname "$0")/../support/virtual_display.sh"

parade=$1
folder=$(mktemp -d)
trap 'kill -CONT $server 2>/dev/null; kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT

start_virtual_display "$folder" 800x1200
export XDG_RUNTIME_DIR=$folder/runtime PULSE_SERVER=unix:$folder/pulse.sock ALSOFT_DRIVERS=pulse
export SDL_VIDEODRIVER=x11
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset ALSOFT_CONF

die() {
    echo "$1" >&2
    exit 1
}

server=
start_server() {
    HOME=$folder pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes -L module-null-sink \
        -L "module-native-protocol-unix socket=$folder/pulse.sock auth-anonymous=1" >>"$folder/server.log" 2>&1 &
    server=$!
    for ((tries = 0; tries < 100; tries++)); do
        pactl info >/dev/null 2>&1 && return
        sleep 0.1
    done
    die "the sound server did not start: $(<"$folder/server.log")"
}

streams() { pactl list short sink-inputs 2>/dev/null | wc -l; }

# hears_within SECONDS: within that time a stream of the game's plays, and what reaches the speakers is no silence.
hears_within() {
    local deadline=$((SECONDS + $1))
    while ((SECONDS < deadline)); do
        if (($(streams) > 0)); then
            timeout 1 parec -d null.monitor --raw --format=s16le --channels=1 >"$folder/heard.raw"
            python3 -c "
import struct, sys
data = open(sys.argv[1], 'rb').read()
samples = struct.unpack('<%dh' % (len(data) // 2), data)
sys.exit(0 if samples and max(abs(sample) for sample in samples) > 1000 else 1)" "$folder/heard.raw" && return 0
        else
            sleep 0.05
        fi
    done
    return 1
}

# An instrumented build takes longer over its exit, checking its memory, whatever the sound server does.
patience=100
grep -q __asan_init "$parade" && patience=400

# ends_within_a_second PID
ends_within_a_second() {
    kill -TERM "$1"
    local tries
    for ((tries = 0; tries < patience; tries++)); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.01
    done
    return 1
}

start_server
LC_ALL=en_US.UTF-8 "$parade" --data-dir "$folder/data" 2>"$folder/game.log" &
game=$!
hears_within 30 || die "the game was not heard at the start"

# A desktop's sound server may restart at any time.
kill -KILL $server
wait $server 2>/dev/null
start_server
hears_within 5 || die "the game was not heard again within 5 s of the sound server's restart: $(<"$folder/game.log")"
grep -q "speakers have gone" "$folder/game.log" || die "the log does not tell that the speakers went"
ends_within_a_second $game || die "the game did not end within a second"
wait $game

# A stalled sound server: the game starts silent, hears a quit request, and gets its sound when the server is back.
kill -STOP $server
LC_ALL=en_US.UTF-8 "$parade" --data-dir "$folder/data" 2>"$folder/game.log" &
game=$!
for ((tries = 0; tries < 600; tries++)); do
    grep -q "speakers have not opened" "$folder/game.log" && break
    sleep 0.05
done
grep -q "speakers have not opened" "$folder/game.log" || die "the game does not tell that the speakers are slow"
xwininfo -root -tree | grep -q '"Parade"' || die "the game shows no window while the sound server stalls"
kill -CONT $server
hears_within 10 || die "the game was not heard once the sound server went on: $(<"$folder/game.log")"
kill -STOP $server
ends_within_a_second $game || die "the game did not end within a second while the sound server stalls"
wait $game
kill -CONT $server

kill -STOP $server
LC_ALL=en_US.UTF-8 "$parade" --data-dir "$folder/data" 2>"$folder/game.log" &
game=$!
sleep 3
ends_within_a_second $game || die "the game did not end within a second while it opens the speakers"
wait $game
kill -CONT $server
