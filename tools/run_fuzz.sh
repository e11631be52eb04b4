#!/bin/sh
# Runs every fuzz target of the fuzz build for SECONDS each, starting from its seed corpus in
# tests/fuzz/corpus/NAME (which stays as committed: new inputs go to a scratch folder), and prints the
# executions each reached. A crash leaves its input in the scratch folder and fails the run.
# FUZZ_RUNS=N runs each target for N inputs from a fixed seed instead (at most SECONDS): the same inputs on
# every run, as make test wants.
set -e
FUZZ=${1:-build-fuzz}
SECONDS_EACH=${2:-60}
LIMIT="-max_total_time=$SECONDS_EACH"
[ -n "${FUZZ_RUNS:-}" ] && LIMIT="-runs=$FUZZ_RUNS -seed=1 -max_total_time=$SECONDS_EACH"
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WORK=$(mktemp -d)
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
summary=""
for target in "$FUZZ"/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=${name#fuzz_}
    mkdir -p "$WORK/$corpus" "$WORK/crashes-$corpus"
    echo "== $name (${FUZZ_RUNS:+$FUZZ_RUNS inputs, at most }$SECONDS_EACH s)"
    # shellcheck disable=SC2086
    if "$target" $LIMIT -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$WORK/crashes-$corpus/" "$WORK/$corpus" "$ROOT/tests/fuzz/corpus/$corpus" \
        >"$WORK/$name.log" 2>&1; then
        result=ok
    else
        result="FAILED (inputs in $WORK/crashes-$corpus)"
        status=1
        grep -E "ERROR|SUMMARY|==[0-9]+==" "$WORK/$name.log" | head -20
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$WORK/$name.log" | tail -1)
    summary="$summary$name: ${runs:-?} executions, $result
"
done
echo "== fuzzing summary"
printf "%s" "$summary"
[ $status -eq 0 ] && rm -rf "$WORK"
exit $status
