/*
 * Scans the levels once and answers later calls from a static. The package is closed again only if
 * this search opened it. If it cannot be opened, or no level loads, the answer is level 1.
 */
#include "HeaviestLevel.h"

#include <string>

#include "app/Boot.h"
#include "gameplay/LevelFormat.h"
#include "platform/core/Log.h"
#include "platform/storage/AssetPackage.h"
#include "state/PlayState.h"

int HeaviestLevel() {
    static int best = 0;  // 0: not picked yet
    if (best) return best;
    const bool opened = !AssetPackage::IsOpen();
    if (opened && !AssetPackage::Open(Boot::PackagePath(Boot::Options{}))) {
        Debug::LogError("bench: the asset package could not be opened");
        return best = 1;
    }
    // Starting at -1 lets a level with 0 water and 0 objects still be picked.
    int mostWater = -1, mostObjects = -1;
    for (int n = 1; n <= PlayState::totalLevel; ++n) {
        LevelData l;
        std::string err;
        if (!LevelFormat::Load(n, l, err)) {
            Debug::LogError("bench: level " + std::to_string(n) + " does not load: " + err);
            continue;
        }
        int water = 0;
        for (auto& o : l.objects) water += o.kind == LevelObjectKind::Pump ? o.amountOfWater : 0;
        int objects = (int)l.objects.size();
        // At 300 water each, 12 objects beat 9; equal on both, the lower level number stays.
        if (water > mostWater || (water == mostWater && objects > mostObjects)) {
            best = n;
            mostWater = water;
            mostObjects = objects;
        }
    }
    if (opened) AssetPackage::Close();
    return best ? best : (best = 1);
}
