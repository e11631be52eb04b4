#!/bin/sh
# Writes the game's manual page (its option table, brimly --manpage) compressed as Debian wants it.
# Usage: manpage.sh BRIMLY OUT.6.gz
set -e
"$1" --manpage | gzip -9n > "$2.tmp"
mv "$2.tmp" "$2"
