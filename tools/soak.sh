#!/bin/sh
# Soak: plays every level's hint in one long headless session for MINUTES (default 30) and prints the
# resident memory every 10 s; the figures should stay flat. Every play is recorded in PLAYS (default: a folder
# in the temporary folder, kept only when a play was lost or restarted). Builds the release tree first.
#   tools/soak.sh [MINUTES [PLAYS]]
set -e
MINUTES=${1:-30}
BUILD=${BUILD:-build}
cd "$(dirname "$0")/.."
make build JOBS=${JOBS:-6} >/dev/null
exec "$BUILD/brimly_soak" "$MINUTES" ${2:+"$2"}
