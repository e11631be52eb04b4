#pragma once
/// Which colliders an overlap query reports: by layer (a mask of 1 << layer bits) and whether triggers count.
class ContactFilter2D {
public:
    bool useLayerMask = false;
    int layerMask = ~0;
    /// When false, trigger colliders are left out of the results.
    bool useTriggers = false;
    /// Filters by these layers from now on.
    void SetLayerMask(int mask) {
        layerMask = mask;
        useLayerMask = true;
    }
};
