// Hint files from the package: every line of points that parses is kept, the rest reported.
#include "FuzzTarget.h"
#include "gameplay/HintFile.h"

namespace {
std::vector<Vector3> Points(const std::vector<HintFile::Line>& lines) {
    std::vector<Vector3> all;
    for (auto& l : lines) all.insert(all.end(), l.begin(), l.end());
    return all;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    std::string problems;
    auto lines = HintFile::Parse(Fuzz::Text(data, size), &problems);
    // What parses writes back and reads again as the same points.
    if (Points(HintFile::Parse(HintFile::Format(lines))) != Points(lines)) __builtin_trap();
    return 0;
}
