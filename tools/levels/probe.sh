#!/bin/sh
# Plays one level with its hint and writes screenshots every second: probe.sh LEVEL [OUTDIR]
exec "$(dirname "$0")/../../build/brimly-tools" --verify-levels "$1" 2>&1
