#include "platform/render/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

bool RendererChoice::ParseMode(const std::string& text, RendererMode& mode) {
    if (text == "auto")
        mode = RendererMode::Auto;
    else if (text == "software")
        mode = RendererMode::Software;
    else if (text == "accelerated")
        mode = RendererMode::Accelerated;
    else
        return false;
    return true;
}

bool RendererChoice::SoftwareGL(const std::string& glRenderer) {
    std::string name = glRenderer;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    if (name.empty()) return true;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader", "gdi generic"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

RendererChoice RendererChoice::Choose(RendererMode mode, bool gpuDevice,
                                      const std::function<std::string()>& glRenderer) {
    if (mode == RendererMode::Software) return {true, "software asked for"};
    if (mode == RendererMode::Accelerated) return {false, "accelerated asked for"};
    if (!gpuDevice) return {true, "no graphics device: OpenGL could only be software"};
    const std::string gl = glRenderer ? glRenderer() : std::string();
    if (SoftwareGL(gl)) return {true, gl.empty() ? "no OpenGL" : "OpenGL is a software one (" + gl + ")"};
    return {false, "OpenGL on " + gl};
}

bool RendererChoice::GpuDevicePresent() {
    std::error_code ec;
    for (const char* dir : {"/dev/dri", "/dev"}) {
        for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (std::string(dir) == "/dev/dri" && (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0))
                return true;
            if (std::string(dir) == "/dev" && name.rfind("nvidia", 0) == 0) return true;
        }
        ec.clear();
    }
    return false;
}
