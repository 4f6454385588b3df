#!/bin/bash
# Photographs both officers in the named outfits, or in all of them, into assets/Art/Outfits. Run it after a build,
# whenever an outfit or an officer has changed.
set -euo pipefail
cd "$(dirname "$0")/.."

outfits=("$@")
if [ $# = 0 ]; then mapfile -t outfits < <(basename -s .json assets/Skins/Outfits/*.json); fi

for gender in Female Male; do
    mkdir -p "assets/Art/Outfits/$gender"
    for outfit in "${outfits[@]}"; do
        build/parade-view Prefabs/Cosmetics/PhotoBooth "assets/Art/Outfits/$gender/$outfit.png" --camera Camera \
            --size 368x448 --only "Officers/$gender,Outfits/$outfit" --play Character_VIP_Pose
    done
done
