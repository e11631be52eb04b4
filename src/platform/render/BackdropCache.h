#pragma once
/// The world's first draws of a frame, once they have looked the same for a few frames (a level's backdrop, walls
/// and pegs under moving water), kept as one picture: the next frames start from a copy of it instead of drawing
/// them again. Only a frame signed before it is drawn (a window's, see Graphics::BeginSignature) can start from it,
/// and the copy holds exactly the pixels drawing them again would give.
#include <cstdint>
#include <functional>

struct SDL_Renderer;
struct SDL_Texture;

class BackdropCache {
public:
    /// Frames in a row a draw must sign the same before it joins the picture.
    static constexpr int kSettleFrames = 8;

    /// The signing pass of a frame begins: the world's draws sign anew.
    static void BeginSigning();
    /// The signing pass: the frame's signature so far, after one more of the world's draws (in drawing order).
    static void Signed(uint64_t soFar);

    /// The drawing pass begins on `frame` (null: the window) of w × h pixels in `format`: copies the picture in,
    /// or clears to the colour (r, g, b) when the frame cannot start from it. When the settled draws outgrew the
    /// picture, it is made again first, with drawFirst(n) drawing the world's first n draws into it. Returns how
    /// many of the world's first draws the frame now holds, for the caller to skip.
    static int Start(SDL_Renderer* renderer, SDL_Texture* frame, int w, int h, uint32_t format, uint8_t r, uint8_t g,
                     uint8_t b, const std::function<void(int)>& drawFirst);
    /// The frame is over (drawn or not): its signatures say nothing about the next one.
    static void EndFrame();
    /// How many draws the picture holds (0: none).
    static int held();
    /// Frees the picture and forgets every signature (the renderer is going away).
    static void Release();
};
