// One entry point for every benchmark file in bench/.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
