#!/bin/sh
# The performance targets as figures of the benchmarks: one line per target,
#   target NAME measured X limit Y ok|over
# and a non-zero exit when one is over. Each group runs in a process of its own (the start-up ones cold).
# For steady figures on a busy machine pin it: taskset -c 0,1 sh tools/perf_report.sh [BUILD]
set -u
BUILD=${1:-build}
BENCH="$BUILD/brimly_bench"
RUNS=${PERF_COLD_RUNS:-3}   # cold start: the median of this many fresh processes
[ -x "$BENCH" ] || { echo "perf_report: no $BENCH (make build first)" >&2; exit 2; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

run() {  # NAME FILTER [FLAG...]: the benchmarks matching FILTER, as JSON in $OUT/NAME.json
    name=$1 filter=$2
    shift 2
    "$BENCH" --benchmark_filter="$filter" --benchmark_format=json --benchmark_out="$OUT/$name.json" \
        --benchmark_out_format=json "$@" >/dev/null 2>"$OUT/$name.err" ||
        { echo "perf_report: $name failed:" >&2; cat "$OUT/$name.err" >&2; exit 2; }
}

run frame '^BM_LevelFrame/'
# The sizes' repetitions run shuffled together: the growth compares figures taken across the same minutes.
run physics '^BM_PhysicsEngineOverBare/' --benchmark_enable_random_interleaving=true
run water '^BM_WaterPass/'
run select '^BM_LevelSelect'
i=1
while [ "$i" -le "$RUNS" ]; do run "cold$i" '^BM_ColdStart/'; i=$((i + 1)); done
run memory '^BM_PlaySessionMemory/'

python3 - "$OUT" "$RUNS" <<'PY'
import json, statistics, sys
out, runs = sys.argv[1], int(sys.argv[2])

def rows(name):
    return [b for b in json.load(open(f"{out}/{name}.json"))["benchmarks"] if b.get("run_type") != "aggregate"]

def counter(name, bench, key):
    vals = [b[key] for b in rows(name) if b["run_name"] == bench]
    return statistics.median(vals)

failed = False
def target(name, measured, limit, unit=""):
    global failed
    ok = measured <= limit
    failed |= not ok
    print(f"target {name} measured {measured:.2f}{unit} limit {limit:g}{unit} {'ok' if ok else 'over'}")

target("frame_p99", counter("frame", "BM_LevelFrame/iterations:300", "p99_ms"), 6, "ms")
target("frame_p50", counter("frame", "BM_LevelFrame/iterations:300", "p50_ms"), 4, "ms")
eng = lambda n, cups, k: counter("physics", f"BM_PhysicsEngineOverBare/{n}/{cups}/iterations:120/repeats:7", k)
target("engine_over_bare_1000", eng(1000, 3, "ratio"), 1.10, "x")
# Growth with the water at one pool depth; in a pool twice as deep Box2D alone grows more (shown, not a target).
target("engine_1000_over_500", eng(1000, 6, "engine_us") / eng(500, 3, "engine_us"), 2.1, "x")
print(f"info engine_1000_over_500_bare measured {eng(1000, 6, 'bare_us') / eng(500, 3, 'bare_us'):.2f}x")
print(f"info engine_1000_over_500_twice_as_deep measured {eng(1000, 3, 'engine_us') / eng(500, 3, 'engine_us'):.2f}x"
      f" bare {eng(1000, 3, 'bare_us') / eng(500, 3, 'bare_us'):.2f}x")
water = lambda layout: counter("water", f"BM_WaterPass/1000/{layout}", "ms_per_1000")
target("water_pool_per_1000", water(0), 0.3, "ms")
target("water_spread_per_1000", water(1), 0.3, "ms")
target("select_warm", counter("select", "BM_LevelSelectWarm/iterations:15", "p50_ms"), 30, "ms")
target("select_first_visit", counter("select", "BM_LevelSelectFirstVisit/iterations:7", "p50_ms"), 60, "ms")
cold = statistics.median(counter(f"cold{i}", "BM_ColdStart/iterations:1", "first_frame_ms") for i in range(1, runs + 1))
target("cold_start", cold, 200, "ms")
target("play_peak_rss", counter("memory", "BM_PlaySessionMemory/iterations:1", "peak_rss_mb"), 80, "MB")
sys.exit(1 if failed else 0)
PY
