#!/bin/sh
# Runs every test headless: the release build's suites and level checks, then the sanitizer build's suites,
# then (when the fuzz build is given) a short run of every fuzz target.
# BRIMLY_LEVELS (default 1-100) narrows the level checks; BRIMLY_JOBS sets their worker processes (default: cores).
set -e
BUILD=${1:-build}
ASAN=${2:-build-asan}
FUZZ=${3:-}
LEVELS=${BRIMLY_LEVELS:-1-100}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
JOBS=$(nproc)
# Every test keeps its scratch files in a temporary folder of this run's own, which must be empty at the end. It is
# in memory where the machine has a memory folder: the games the tests and level checks run each open a fresh
# player store, and syncing thousands of them to disk was a third of the level checks' time.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then SCRATCH=$(mktemp -d -p /dev/shm); else SCRATCH=$(mktemp -d); fi
export TMPDIR="$SCRATCH"
echo "== formatting"
sh "$(dirname "$0")/check_format.sh"
echo "== release build tests"
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
echo "== the player's package"
# lintian leaves a cache file of its own in the temporary folder: the package check gets one it can leave.
PACKAGE_TMP=$(mktemp -d)
TMPDIR="$PACKAGE_TMP" sh "$(dirname "$0")/check_package.sh" "$BUILD"
rm -rf "$PACKAGE_TMP"

# The level checks run every one of them and fail together at the end, so one report shows every problem.
LOG=$(mktemp -d)
status=0
check() {
    name=$1
    shift
    echo "== levels: $name"
    start=$(date +%s)
    if "$BUILD/brimly-tools" "$@" >"$LOG/$name.txt"; then :; else status=1; fi
    end=$(date +%s)
    # Only the problems and the summary; every level passing is one line.
    grep -v -E -e ': won stars 3 ink [0-9.]+ seconds [0-9.]+ seeds ([0-9]+)/\1 robust [0-9]+/[0-9]+$' -e ': clean$' -e ': straight: ' "$LOG/$name.txt" | sed '/^$/,$d' || true
    echo "   ($((end - start)) s)"
}
check verify --verify-levels "$LEVELS" --jitter 4 --runs 20
check shortcuts --check-shortcuts "$LEVELS"  # the tool knows which levels may be solved any way
check lint --lint-levels "$LEVELS"
echo "== levels: ink, stars, seconds to win and robustness (wins of 20 jittered runs)"
sed -n '/^level  *ink/,$p' "$LOG/verify.txt"
rm -rf "$LOG"
if [ $status -ne 0 ]; then
    echo "level checks failed"
    exit 1
fi

echo "== sanitizer build tests"
ctest --test-dir "$ASAN" --output-on-failure -j "$JOBS"

if [ -n "$FUZZ" ]; then
    echo "== fuzz targets (a short fixed run of each)"
    FUZZ_RUNS=${BRIMLY_FUZZ_RUNS:-300} sh "$(dirname "$0")/run_fuzz.sh" "$FUZZ" 20
fi

left=$(ls -A "$SCRATCH")
if [ -n "$left" ]; then
    echo "the tests left these in the temporary folder ($SCRATCH):"
    echo "$left" | head -20
    exit 1
fi
rmdir "$SCRATCH"
