#!/bin/sh
# Rasterises the SVG art listed in SRC_DIR/manifest.txt into PNGs in OUT_DIR.
# Manifest lines: "name width height"; blank lines and lines starting with # are skipped.
# Usage: build_art.sh SRC_DIR OUT_DIR
set -u

if [ "$#" -ne 2 ]; then
  echo "usage: $0 SRC_DIR OUT_DIR" >&2
  exit 2
fi
src=$1
out=$2
manifest="$src/manifest.txt"

if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "build_art: rsvg-convert not found (install librsvg2-bin)" >&2
  exit 1
fi
if [ ! -f "$manifest" ]; then
  echo "build_art: missing manifest $manifest" >&2
  exit 1
fi
mkdir -p "$out" || { echo "build_art: cannot create $out" >&2; exit 1; }

count=0
lineno=0
names=" "
while IFS= read -r line || [ -n "$line" ]; do
  lineno=$((lineno + 1))
  case "$line" in
    ''|'#'*) continue ;;
  esac
  set -- $line
  if [ "$#" -ne 3 ]; then
    echo "build_art: $manifest:$lineno: expected 'name width height', got '$line'" >&2
    exit 1
  fi
  name=$1 w=$2 h=$3
  svg="$src/$name.svg"
  if [ ! -f "$svg" ]; then
    echo "build_art: missing $svg" >&2
    exit 1
  fi
  if ! rsvg-convert -w "$w" -h "$h" "$svg" -o "$out/$name.png"; then
    echo "build_art: rsvg-convert failed on $svg" >&2
    exit 1
  fi
  count=$((count + 1))
  names="$names$name "
done < "$manifest"

# A picture gone from the manifest goes from the output too, or an incremental build would still pack it.
removed=0
for png in "$out"/*.png; do
  [ -e "$png" ] || continue
  name=$(basename "$png" .png)
  case "$names" in
    *" $name "*) ;;
    *) rm -f "$png" && removed=$((removed + 1)) && echo "build_art: removed $name.png, no longer in the manifest" ;;
  esac
done

echo "build_art: wrote $count images to $out, removed $removed"
