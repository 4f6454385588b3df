#!/bin/bash
# Starts the game with nothing but an OpenAL configuration file to say where its sound goes, a WAV file, and checks that
# the music reaches it. Usage: speakers_by_file.sh PATH_TO_PARADE PATH_TO_PARADE_LOUDNESS
set -euo pipefail

parade=$1
measure=$2
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$folder/speakers.wav" >"$folder/alsoft.conf"
env -u ALSOFT_DRIVERS -u PULSE_SERVER XDG_RUNTIME_DIR="$folder" ALSOFT_CONF="$folder/alsoft.conf" \
    SDL_VIDEODRIVER=offscreen LC_ALL=en_US.UTF-8 "$parade" --data-dir "$folder/data" 2>"$folder/log" &
game=$!

heard() {
    local figures integrated
    figures=$("$measure" "$1") || return 1
    integrated=$(awk 'NR == 2 { print $1 }' <<<"$figures")
    [[ $integrated != silent ]] && awk -v level="$integrated" 'BEGIN { exit !(level > -40) }'
}

# Two channels of floats take 350 kB a second, and the music begins with the first screen, which a loaded machine or a
# sanitised build can take many seconds to reach: from 3 MB on, what was written so far is heard every second.
for ((tries = 0; tries < 600; tries++)); do
    if (($(stat -c %s "$folder/speakers.wav" 2>/dev/null || echo 0) > 3000000)) && ((tries % 5 == 0)); then
        cp "$folder/speakers.wav" "$folder/so-far.wav"
        heard "$folder/so-far.wav" && break
    fi
    kill -0 $game 2>/dev/null || { cat "$folder/log" >&2; echo "the game has ended" >&2; exit 1; }
    sleep 0.2
done
kill -TERM $game
wait $game

# The file is complete once the game has closed its output.
[[ -s $folder/speakers.wav ]] || { echo "the game opened no sound output" >&2; exit 1; }
"$measure" "$folder/speakers.wav"
heard "$folder/speakers.wav" || { echo "the speakers heard next to nothing" >&2; exit 1; }
