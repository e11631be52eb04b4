#pragma once
/// Shared set-up of the fuzz targets: each file defines LLVMFuzzerTestOneInput over one parser of outside data.
#include <cstddef>
#include <cstdint>
#include <string>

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
inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
}  // namespace Fuzz
