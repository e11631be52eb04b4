#!/bin/sh
# Runs every test headless: the release build's suites and level checks, then the sanitizer build's suites.
set -e
BUILD=${1:-build}
ASAN=${2:-build-asan}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
JOBS=$(nproc)
echo "== release build tests"
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
echo "== sanitizer build tests"
ctest --test-dir "$ASAN" --output-on-failure -j "$JOBS"
