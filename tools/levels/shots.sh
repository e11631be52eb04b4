#!/bin/sh
# shots.sh LEVEL: a strip of pictures of one hint run in /tmp/lvshots/strip-LEVEL.png
set -e
d=/tmp/lvshots/$1; rm -rf "$d"; mkdir -p "$d"
python3 "$(dirname "$0")/check.py" "$1" --shots "$d" >/dev/null
cd "$d"; files=$(ls level$1-*.png | sort -t- -k2 -n | awk 'NR%2==0' | head -8)
montage $files -tile 8x1 -geometry 300x533+2+0 /tmp/lvshots/strip-$1.png
