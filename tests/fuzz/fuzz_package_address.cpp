// Addresses of packaged assets ("jar:file://<package>!/assets/<name>"), read from a small real package.
#include <unistd.h>

#include <filesystem>

#include "FuzzTarget.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/WebRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    static const std::string prefix = [] {
        std::string dir = Fuzz::TempFolder("pkg");
        std::filesystem::create_directories(dir);
        FileIO::WriteAllText(dir + "/hint1.txt", "1 2 3 4 \r\n");
        AssetPackage::Pack(dir + "/p.assets",
                           {{"hint1.txt", dir + "/hint1.txt"}, {"levels/level1.json", dir + "/hint1.txt"}});
        AssetPackage::Open(dir + "/p.assets");
        return "jar:file://" + AssetPackage::Path() + "!/";
    }();
    std::string text = Fuzz::Text(data, size);
    // Only addresses inside the package: plain paths would read whatever the machine holds.
    WebRequest request = WebRequest::Get(text.rfind("jar:", 0) == 0 ? text : prefix + text);
    request.Send();
    request.Poll();
    if (!request.error.empty() && !request.bytes.empty()) __builtin_trap();
    return 0;
}
