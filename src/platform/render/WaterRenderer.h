#pragma once
/// The water pass: every enabled droplet on the water layer, grouped by material, drawn as one smooth blobby body
/// per material (a density field on a coarse screen grid, thresholded with a soft edge, drawn with linear filtering).
#include <vector>

class Camera;
class WaterDroplet;

class WaterRenderer {
public:
    /// The layer whose droplets the pass draws (the game names it at boot); −1: none.
    static int layer;
    /// Where the water sits among renderers: after those of this order or lower, before higher ones.
    static int sortingOrder;
    /// Kernel radius as a multiple of the droplet radius.
    static float kernelScale;
    /// Field level of the surface, and the half width of the soft band around it.
    static float threshold, edgeBand;
    /// Grid cell size in screen pixels on a 1080-pixel-wide screen (scaled with the screen width).
    static float cellPixelsAt1080;

    /// Builds and uploads every material's field for the camera's view, then draws them.
    static void Draw(const Camera& camera);
    /// Builds and uploads the fields without drawing; returns the number of material groups.
    static int BuildFields(const Camera& camera);
    /// Grid cell size in screen pixels for the current screen, never below 2.
    static float CellPixels();

    /// Droplets enabled now (on any layer).
    static int dropletCount();
    /// Frees the textures (the renderer is going away).
    static void Release();

private:
    friend class WaterDroplet;
    static void Register(WaterDroplet* d);
    static void Unregister(WaterDroplet* d);
    static void DrawGroups();
    /// Signs the droplets as Draw would show them (frame signatures, see Graphics::BeginSignature).
    static void Sign(const Camera& camera);
};
