#!/bin/sh
# Makes the video and the pictures of the promotional ads again from tools/film/creatives. Needs ./play --build-only.
set -eu
cd "$(dirname "$0")/../.."

film() {
    subject=$1 output=$2
    shift 2
    build/parade-film "XPromo/$subject" "assets/Content/XPromo/$output" --assets tools/film/creatives "$@"
}

film CometCat comet-cat.mp4 --size 432x768 --seconds 6 --sound XPromo/CometCatTune
film CometCatCard comet-cat-card.png --seconds 0.1
film SheepStack sheep-stack.png --seconds 0.1
