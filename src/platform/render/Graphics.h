#pragma once
/// Low-level drawing on the frame being rendered, in screen pixels (origin bottom-left), for world and UI passes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

class Texture;
struct SDL_Renderer;

namespace Graphics {
SDL_Renderer* renderer();
/// A textured quad: corners in screen pixels (bottom-left, bottom-right, top-right, top-left),
/// uv region in texture pixels (origin bottom-left); tex may be null for a flat colour.
void DrawQuad(const Texture* tex, Rect uvPixels, const Vector2 corners[4], Color tint);
/// Whether a rectangle of screen pixels (origin lower-left) lies wholly outside the frame or the clip: whatever is
/// drawn there shows nothing.
bool OutsideView(Rect pixels);
/// Triangles in screen pixels with per-vertex colours and optional texture coordinates (0..1, origin top-left as SDL).
struct Vertex {
    Vector2 pos;
    Color color;
    Vector2 uv;
};
void DrawTriangles(const Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices);
/// Clips further drawing to a screen rectangle (pixels, origin bottom-left); an empty rect clears it.
void SetClip(Rect r);
void ClearClip();

/// A dry run of the drawing: between BeginSignature and EndSignature nothing reaches the frame, and every
/// call above only folds what it would draw (positions to an eighth of a pixel, colours to the byte) into a
/// signature. Two frames with the same signature look the same, so the second need not be drawn.
void BeginSignature();
uint64_t EndSignature();
bool signing();
/// The signature of what was signed since BeginSignature, so far.
uint64_t signatureSoFar();
/// What DrawTriangles would fold into a signature, as one value (a drawer that keeps its mesh signs that instead).
uint64_t TrianglesSignature(const Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices);
/// Folds raw bytes, or a screen position in pixels, into the signature (drawers that bypass the calls above).
void Sign(const void* data, size_t size);
void SignPixels(float v);
}  // namespace Graphics
