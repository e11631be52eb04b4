// The saved record's file as it lies in the data folder, read enciphered (first byte odd) or plain.
#include <unistd.h>

#include <filesystem>

#include "FuzzTarget.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/SaveFacility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    static const std::string root = [] {
        std::string dir = Fuzz::TempFolder("save");
        DataPaths::SetRoot(dir);
        return dir;
    }();
    if (size == 0) return 0;
    bool encrypted = data[0] & 1;
    std::filesystem::create_directories(std::filesystem::path(SaveFacility::RecordPath("ShopData")).parent_path());
    FileIO::WriteAllBytes(SaveFacility::RecordPath("ShopData"), std::vector<uint8_t>(data + 1, data + size));
    SaveFacility::Load("ShopData", encrypted, [](SaveResult, std::string, std::string) {});
    return 0;
}
