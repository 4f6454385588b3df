#!/bin/sh
# Films the video and the pictures of the promotional ads that the local backend offers. Needs build/parade-film.
set -eu
cd "$(dirname "$0")/../.."

film() {
    subject=$1 output=$2
    shift 2
    build/parade-film "XPromo/$subject" "assets/Content/xpromo/$output" --assets tools/film/creatives "$@"
}

film CometCat comet-cat.mp4 --size 432x768 --seconds 6 --sound XPromo/CometCatTune
film CometCatCard comet-cat-card.png --seconds 0.1
film SheepStack sheep-stack.png --seconds 0.1
