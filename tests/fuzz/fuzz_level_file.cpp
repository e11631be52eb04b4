// Level files: parsed, and each polygon outline split into the convex pieces its collider would use.
#include <vector>

#include "FuzzTarget.h"
#include "gameplay/LevelFormat.h"
#include "platform/physics/ConvexDecomposition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    LevelData level;
    std::string error;
    if (!LevelFormat::Parse(Fuzz::Text(data, size), level, error)) return 0;
    for (const LevelObject& o : level.objects) {
        if (o.kind != LevelObjectKind::Polygon) continue;
        std::vector<std::vector<Vector2>> pieces;
        std::string why;
        // An outline that cannot be split is skipped, not counted as a failure. Once Decompose
        // reports success, though, each piece it returned must pass IsValidPolygon.
        if (!ConvexDecomposition::Decompose(o.points, pieces, why)) continue;
        for (auto& p : pieces)
            if (!ConvexDecomposition::IsValidPolygon(p.data(), (int)p.size())) __builtin_trap();
    }
    // A level that was accepted must be accepted again from its own written text. Only that second
    // parse is checked; the two levels are not compared.
    LevelData back;
    if (!LevelFormat::Parse(LevelFormat::Write(level), back, error)) __builtin_trap();
    return 0;
}
