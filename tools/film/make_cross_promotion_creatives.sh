#!/bin/sh
# Films the made-up games that the local backend advertises: a video and a still picture of each. Needs
# build/parade-film.
set -eu
cd "$(dirname "$0")/../.."

shoot() {
    build/parade-film --assets tools/film/creatives --size 408x544 --seconds "$3" \
        "CrossPromotion/$1" "assets/Content/cross-promotion/$2"
}

# The subject, the files' name and the moment of the still.
film() {
    shoot "$1" "$2.mp4" 6
    shoot "$1" "$2-still.png" "$3"
}

film DoughnutPatrol doughnut-patrol 0.7
film PigeonPostie pigeon-postie 0.5
film SockSleuth sock-sleuth 5.2
