// The player state store as it lies on disk: any bytes as the database file, then every key read back
// as an int and as a string. A damaged file must be moved aside, never crash the reader.
#include <unistd.h>

#include <filesystem>

#include "FuzzTarget.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    static const std::string dir = Fuzz::TempFolder("store");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string db = dir + "/prefs.db";
    FileIO::WriteAllBytes(db, std::vector<uint8_t>(data, data + size));
    if (PlayerPrefs::Open(db)) {
        for (auto& [key, value] : PlayerPrefs::AllSorted()) {
            PlayerPrefs::GetInt(key, 1);
            PlayerPrefs::GetString(key);
            PlayerPrefs::HasKey(key);
        }
        PlayerPrefs::SetInt("totalStar", 1);
    }
    PlayerPrefs::Close();
    return 0;
}
