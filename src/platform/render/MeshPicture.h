#pragma once
/// A small coloured mesh (a cup's gauge ring, a peg's outline) drawn once into a picture of its own, so that a mesh
/// that stays the same is one copy a frame instead of hundreds of triangles: the software renderer pays for every
/// blended triangle with a scratch picture of its own. The picture holds the mesh's colour with the coverage its
/// triangles build up, so laid over the frame it gives what drawing them there gives (to a level of rounding).
#include <memory>
#include <vector>

#include "platform/render/Graphics.h"

class Texture;

namespace MeshPicture {
/// Largest picture made, in pixels: a mesh whose box is larger is drawn as triangles each frame.
constexpr int kMaxPixels = 128 * 128;

/// The picture of a mesh (screen pixels, origin bottom-left) and its lower-left pixel in the frame; null when the
/// mesh's box is too large or not wholly inside the frame, when a clip is on, or when the renderer cannot make it.
std::shared_ptr<Texture> Make(const std::vector<Graphics::Vertex>& verts, const std::vector<int>& indices, int& left,
                              int& bottom);
/// Lays a picture Make returned over the frame at its lower-left pixel.
void Draw(const Texture& picture, int left, int bottom);
}  // namespace MeshPicture
