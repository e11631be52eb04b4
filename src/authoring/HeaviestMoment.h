#pragma once
/// The heaviest moment of each level: the most droplets in play at once while its hint is played, and when.
/// The windowed benchmarks play the level where it is largest.
#include "authoring/ToolOptions.h"

namespace HeaviestMoment {
struct Peak {
    int droplets = 0;   // the most droplets in play at once
    float seconds = 0;  // game time from the start of the run to that frame
};
/// Plays the level's hint (as --verify-levels does) and keeps the frame with the most droplets.
Peak Of(int level, unsigned seed);
/// --heaviest: "level N: droplets D at seconds S" for every level of the range, in parallel.
int Main(const ToolOptions& o);
}  // namespace HeaviestMoment
