/*
 * Keeps one table of 32 layer names and turns names into indices or bit masks by linear search.
 * SetLayerName changes the table for later lookups; masks already built keep their bits.
 */
#include "platform/core/Layers.h"

#include <array>

namespace {
std::array<std::string, 32>& names() {
    // The engine's usual first five; the game names its own at boot.
    static std::array<std::string, 32> n = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return n;
}
}  // namespace

namespace LayerMask {
int NameToLayer(const std::string& name) {
    // Slots without a name hold empty strings, which an empty name would match.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names()[i] == name) return i;
    return -1;
}
std::string LayerToName(int layer) { return (layer >= 0 && layer < 32) ? names()[layer] : std::string(); }
// Unknown names add no bit. With the initial table, "Default" and "UI" give 1 | 32 = 33.
int GetMask(std::initializer_list<const char*> ns) {
    int m = 0;
    for (auto* n : ns) {
        int l = NameToLayer(n);
        if (l >= 0) m |= 1 << l;
    }
    return m;
}
void SetLayerName(int i, const std::string& n) {
    if (i >= 0 && i < 32) names()[i] = n;
}
}  // namespace LayerMask
