// Shared level files and level codes, as a player receives them: the file's JSON, or a code packed into one line.
#include "FuzzTarget.h"
#include "playerlevels/SharedLevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string text = Fuzz::Text(data, size);
    PlayerLevel level;
    std::string why;
    const std::string prefix = SharedLevelFile::kCodePrefix;
    bool read = text.compare(0, prefix.size(), prefix) == 0 ? SharedLevelFile::ReadCode(text, level, why)
                                                            : SharedLevelFile::Read(text, level, why);
    if (!read) {
        if (why.empty()) __builtin_trap();  // every refusal has its reason
        return 0;
    }
    // A level that reads writes back, as a file and as a code, into the same level.
    PlayerLevel back, fromCode;
    if (!SharedLevelFile::Read(SharedLevelFile::Write(level), back, why)) __builtin_trap();
    if (!SharedLevelFile::ReadCode(SharedLevelFile::Code(level), fromCode, why)) __builtin_trap();
    if (back.Digest() != level.Digest() || fromCode.Digest() != level.Digest() || back.title != level.title)
        __builtin_trap();
    if (PlayerLevel::SafeFileName(level.title).find('/') != std::string::npos) __builtin_trap();
    return 0;
}
