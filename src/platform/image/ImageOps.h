#pragma once
/// Picture helpers of the previews: resampling to a size, and the square of the screen a preview shows.
#include "platform/image/Image.h"

class ImageOps {
public:
    /// A new image of the given size resampled bilinearly from source (lower-left corners, no half-pixel offset).
    static Image Scaled(const Image& source, int targetWidth, int targetHeight);
    /// A new image of the given size stretched exactly as the renderer stretches a picture drawn at another size, so
    /// a picture made once at the size it is shown looks the same as the larger one stretched at every draw.
    static Image StretchedAsDrawn(const Image& source, int targetWidth, int targetHeight);
    /// The rows of a screen of w × h pixels that a preview photographs: full width, centred vertically (lower
    /// edge y, side); the centring truncates toward zero.
    static void CentredSquare(int w, int h, int& y, int& side);
};
