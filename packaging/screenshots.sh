#!/bin/sh
# Takes the store screenshots headless from fresh stores: the menu, the level selection, level 1 as it pours.
# Usage: screenshots.sh BRIMLY ASSETS MAIN_ROAD_SCRIPT OUT_DIR
set -e
game=$1 assets=$2 road=$3 out=$4
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
shot() {  # NAME FRAME ARGS...
  name=$1 frame=$2
  shift 2
  rm -rf "$data"/*
  "$game" --headless --assets "$assets" --data-dir "$data" --frames "$frame" \
    --screenshot "$frame:$out/$name.png" "$@"
}
shot menu 90
shot levels 90 --start-scene ChooseLevel
shot play 300 --script "$road"
