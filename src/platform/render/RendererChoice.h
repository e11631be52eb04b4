#pragma once
/// Which renderer a window draws with. Where the only OpenGL is a software one, SDL's software renderer drawing
/// straight into the window's own picture is several times faster than OpenGL on the processor; with a real GPU
/// the accelerated renderer with vsync is kept. A setting forces either.
#include <functional>
#include <string>

enum class RendererMode { Auto, Software, Accelerated };

struct RendererChoice {
    bool software = false;
    std::string why;  // for the debug log

    /// "auto", "software" or "accelerated"; false for anything else.
    static bool ParseMode(const std::string& text, RendererMode& mode);
    /// Whether an OpenGL renderer name (GL_RENDERER) is a software rasteriser; an empty name (no OpenGL) is.
    static bool SoftwareGL(const std::string& glRenderer);
    /// The choice for a mode. gpuDevice: the machine has a graphics device node at all (without one OpenGL can
    /// only be software); glRenderer is asked only when the answer depends on it (it costs an OpenGL context).
    static RendererChoice Choose(RendererMode mode, bool gpuDevice, const std::function<std::string()>& glRenderer);
    /// Whether this machine has a graphics device node (/dev/dri/renderD*, /dev/dri/card*, /dev/nvidia*).
    static bool GpuDevicePresent();
};
