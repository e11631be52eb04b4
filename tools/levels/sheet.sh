#!/bin/sh
# Contact sheet of every level's start picture (as the player first sees it), ten to a row, for review by eye.
# usage: tools/levels/sheet.sh [BUILD] [OUT]   (default build, BUILD/levels-sheet.png)
set -e
BUILD=${1:-build}
OUT=${2:-$BUILD/levels-sheet.png}
LEVELS=${BRIMLY_LEVELS:-1-100}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The pictures go to a scratch folder: the stock previews in assets/ stay as they are.
BRIMLY_AUTHORING_ASSETS="$TMP" "$BUILD/brimly-tools" --capture-previews "$LEVELS" | tail -1
ls "$TMP/previews" | sort -n | sed "s|^|$TMP/previews/|" >"$TMP/list"
# Each picture is labelled with its level number.
FONT=$(fc-match -f '%{file}' sans 2>/dev/null || true)
montage ${FONT:+-font "$FONT"} -label '%t' $(cat "$TMP/list") -tile 10x -geometry 150x150+4+4 -pointsize 14 "$OUT"
echo "contact sheet: $OUT"
