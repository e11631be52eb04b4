#!/bin/sh
# Soak: plays every level's hint in one long headless session for MINUTES (default 30) and prints the
# resident memory every 10 s; the figures should stay flat. Builds the release tree first.
set -e
MINUTES=${1:-30}
BUILD=${BUILD:-build}
cd "$(dirname "$0")/.."
make build JOBS=${JOBS:-6} >/dev/null
exec "$BUILD/brimly_soak" "$MINUTES"
