#pragma once
/// Shared set-up of the fuzz targets: each file defines LLVMFuzzerTestOneInput over one parser of outside data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Fuzz {
/// Quiet logs: a parser's refusal is the expected outcome, not news. Call at the top of each input.
inline void Quiet() {
    static bool once = [] {
        Debug::SetEcho(false);
        return true;
    }();
    (void)once;
    Debug::ClearCaptured();
}
/// A fresh folder of the target's own in the temporary folder, removed with everything in it when the
/// run exits (at the end of its time or its corpus), so runs leave nothing behind. Call once per target.
inline std::string TempFolder(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("brimly-fuzz-" + name + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) std::abort();
    static std::vector<std::string> made;
    if (made.empty())
        std::atexit([] {
            std::error_code ec;
            for (auto& dir : made) std::filesystem::remove_all(dir, ec);
        });
    made.push_back(buffer.data());
    return made.back();
}
inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
}  // namespace Fuzz
