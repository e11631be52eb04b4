#include "authoring/HeaviestMoment.h"

#include <cstdio>

#include "authoring/AuthoringTools.h"
#include "authoring/LevelVerifier.h"
#include "platform/core/Time.h"
#include "platform/render/WaterRenderer.h"

namespace HeaviestMoment {
Peak Of(int level, unsigned seed) {
    Peak peak;
    LevelVerifier::RunOptions ro;
    ro.seed = seed;
    // The water is counted as a player sees it: enabled droplets, pooled ones left out.
    ro.onFrame = [&] {
        int n = WaterRenderer::dropletCount();
        if (n > peak.droplets) peak = {n, (float)Time::time()};
    };
    LevelVerifier::Play(level, LevelVerifier::HintStrokes(level), ro);
    return peak;
}

int Main(const ToolOptions& o) {
    auto one = [&](int level) {
        if (LevelVerifier::HintStrokes(level).empty()) {
            std::printf("level %d: no hint file\n", level);
            return 1;
        }
        Peak p = Of(level, o.seed);
        std::printf("level %d: droplets %d at seconds %.2f\n", level, p.droplets, p.seconds);
        return 0;
    };
    return AuthoringTools::ForEachLevel(o, "--heaviest", o.heaviest, "heaviest", one);
}
}  // namespace HeaviestMoment
