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
OUT=$(mktemp -d)
XVFB=
trap 'rm -rf "$OUT"; [ -n "$XVFB" ] && kill "$XVFB"' EXIT
# The windowed benchmarks need a display: without one, an Xvfb of our own on the first free number.
if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "perf_report: no DISPLAY and no Xvfb (tools/setup.sh installs it)" >&2; exit 2; }
    n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1200x2000x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB=$!
    i=0
    while [ ! -e "/tmp/.X11-unix/X$n" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    export DISPLAY=":$n"
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The heaviest moments: the most droplets each level's hint puts in play at once, and when.
"$BUILD/brimly-tools" --heaviest 1-100 >"$OUT/heaviest.txt" 2>"$OUT/heaviest.err" ||
    { echo "perf_report: brimly-tools --heaviest failed:" >&2; cat "$OUT/heaviest.err" >&2; exit 2; }
# "level N: droplets D at seconds S", most droplets first: the heaviest level and the three heaviest.
sort -t' ' -k4,4nr "$OUT/heaviest.txt" | grep ': droplets ' | head -3 >"$OUT/top3.txt"
HEAVY_LEVEL=$(head -1 "$OUT/top3.txt" | sed 's/level \([0-9]*\):.*/\1/')
HEAVY_AT=$(head -1 "$OUT/top3.txt" | sed 's/.* at seconds //')
BENCH_LEVELS=$(sed 's/level \([0-9]*\): droplets [0-9]* at seconds \(.*\)/\1:\2/' "$OUT/top3.txt" | paste -sd, -)
export BENCH_LEVELS
python3 "$(dirname "$0")/../bench/window_bench.py" "$BUILD" "$HEAVY_LEVEL" "$HEAVY_AT" >"$OUT/window.json" ||
    { echo "perf_report: the windowed benchmarks failed" >&2; exit 2; }

run() {  # NAME FILTER [FLAG...]: the benchmarks matching FILTER, as JSON in $OUT/NAME.json
    name=$1 filter=$2
    shift 2
    "$BENCH" --benchmark_filter="$filter" --benchmark_format=json --benchmark_out="$OUT/$name.json" \
        --benchmark_out_format=json "$@" >/dev/null 2>"$OUT/$name.err" ||
        { echo "perf_report: $name failed:" >&2; cat "$OUT/$name.err" >&2; exit 2; }
}

run frame '^BM_LevelFrame/'
run levelphysics '^BM_LevelPhysicsEngineOverBare/'
# The sizes' repetitions run shuffled together: the growth compares figures taken across the same minutes.
run physics '^BM_PhysicsEngineOverBare/' --benchmark_enable_random_interleaving=true
run water '^BM_WaterPass/'
run select '^BM_LevelSelect'
i=1
while [ "$i" -le "$RUNS" ]; do run "cold$i" '^BM_ColdStart/'; i=$((i + 1)); done
run memory '^BM_PlaySessionMemory/'
run lines '^BM_PhysicsFallenLines/'

python3 - "$OUT" "$RUNS" <<'PY'
import json, statistics, sys
out, runs = sys.argv[1], int(sys.argv[2])

def rows(name):
    return [b for b in json.load(open(f"{out}/{name}.json"))["benchmarks"] if b.get("run_type") != "aggregate"]

def counter(name, bench, key):
    vals = [b[key] for b in rows(name) if b["run_name"] == bench]
    return statistics.median(vals)

failed = False
def target(name, measured, limit, unit="", at_least=False):
    global failed
    ok = measured >= limit if at_least else measured <= limit
    failed |= not ok
    word = ("ok" if ok else "under") if at_least else ("ok" if ok else "over")
    print(f"target {name} measured {measured:.2f}{unit} {'at least' if at_least else 'limit'} {limit:g}{unit} {word}")

# In a window (Xvfb, no GPU) at the heaviest moment of the heaviest level, presented frames, the pacer on.
win = json.load(open(f"{out}/window.json"))
big, small = win["1080x1920"], win["540x960"]
print(f"info window_level {win['level']} droplets {big['droplets']}")
target("window_1080x1920_fps", big["fps"], 58, "", at_least=True)
target("window_1080x1920_work_p99", big["p99_ms"], 8, "ms")
print(f"info window_1080x1920_work_p50 measured {big['p50_ms']:.2f}ms; own processor time p50 {big['cpu_p50_ms']:.2f}ms"
      f" p99 {big['cpu_p99_ms']:.2f}ms")
target("window_540x960_work_p99", small["p99_ms"], 4, "ms")
print(f"info window_540x960_fps measured {small['fps']:.2f} work_p50 {small['p50_ms']:.2f}ms; own processor time"
      f" p50 {small['cpu_p50_ms']:.2f}ms p99 {small['cpu_p99_ms']:.2f}ms")
target("window_cold_start", win["cold_start_ms"], 120, "ms")
target("window_peak_rss", big["peak_rss_mb"], 80, "MB")
for b in rows("levelphysics"):
    target(f"engine_over_bare_level_{int(b['level'])}", b["ratio"], 1.10, "x")

target("frame_p99", counter("frame", "BM_LevelFrame/iterations:300", "p99_ms"), 6, "ms")
target("frame_p50", counter("frame", "BM_LevelFrame/iterations:300", "p50_ms"), 4, "ms")
eng = lambda n, cups, k: counter("physics", f"BM_PhysicsEngineOverBare/{n}/{cups}/iterations:120/repeats:7", k)
target("engine_over_bare_1000", eng(1000, 3, "ratio"), 1.10, "x")
# The engine's growth with the water (1000 droplets in six cups over 500 in three, one pool depth) divided by
# bare Box2D's own growth in the same run: what the engine adds to the growth, not Box2D's.
grow_engine = eng(1000, 6, "engine_us") / eng(500, 3, "engine_us")
grow_bare = eng(1000, 6, "bare_us") / eng(500, 3, "bare_us")
target("engine_growth_over_bare", grow_engine / grow_bare, 1.05, "x")
print(f"info engine_1000_over_500 measured {grow_engine:.2f}x bare {grow_bare:.2f}x")
print(f"info engine_1000_over_500_twice_as_deep measured {eng(1000, 3, 'engine_us') / eng(500, 3, 'engine_us'):.2f}x"
      f" bare {eng(1000, 3, 'bare_us') / eng(500, 3, 'bare_us'):.2f}x")
water = lambda layout: counter("water", f"BM_WaterPass/1000/{layout}", "ms_per_1000")
target("water_pool_per_1000", water(0), 0.3, "ms")
target("water_spread_per_1000", water(1), 0.3, "ms")
target("select_warm", counter("select", "BM_LevelSelectWarm/iterations:15", "p50_ms"), 30, "ms")
target("select_first_visit", counter("select", "BM_LevelSelectFirstVisit/iterations:7", "p50_ms"), 60, "ms")
cold = statistics.median(counter(f"cold{i}", "BM_ColdStart/iterations:1", "first_frame_ms") for i in range(1, runs + 1))
target("cold_start", cold, 200, "ms")
lines = rows("lines")[0]
print(f"info lines_fallen_frame measured {lines['frame_ms']:.3f}ms shapes {int(lines['shapes'])}"
      f" simulated {int(lines['simulated'])} of 50; while they fall {lines['fall_frame_ms']:.3f}ms")
target("play_peak_rss", counter("memory", "BM_PlaySessionMemory/iterations:1", "peak_rss_mb"), 80, "MB")
sys.exit(1 if failed else 0)
PY
