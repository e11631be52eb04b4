// One entry point for every benchmark file in bench/.
#include <benchmark/benchmark.h>

#include "app/GameIdentity.h"

int main(int argc, char** argv) {
    GameIdentity::Apply();  // the benchmarks' scenes use the game's layers
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
