// Packs the asset folders into the game's package: brimly_pack OUT.zip DIR [DIR...]
// Every regular file under each DIR becomes "assets/<path relative to DIR>"; hints/ and previews/ are flattened,
// and the share picture sits at the top. The rasterised art is written again in the PNG form that decodes fastest
// (ImageCodec::EncodeArtPNG), pixel for pixel the same.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/image/ImageCodec.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"

namespace {
// The art PNG at `file` written again to `out` as it is to be packed; false (and the file packed as it is) when it
// does not decode or the new one would not decode to the same pixels.
bool Recode(const std::filesystem::path& file, const std::filesystem::path& out, std::string& packed) {
    std::vector<uint8_t> bytes;
    Image image, again;
    if (!FileIO::ReadAllBytes(file.string(), bytes) || !ImageCodec::Decode(bytes, image)) return false;
    std::vector<uint8_t> recoded = ImageCodec::EncodeArtPNG(image);
    if (recoded.empty() || !ImageCodec::Decode(recoded, again) || again.Data() != image.Data()) return false;
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    if (!FileIO::WriteAllBytes(out.string(), recoded)) return false;
    packed = out.string();
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.zip DIR [DIR...]\n", argv[0]);
        return 2;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    const std::filesystem::path recoded =
        std::filesystem::path(std::string(argv[1]) + ".art-" + std::to_string(::getpid()));
    for (int i = 2; i < argc; ++i) {
        std::filesystem::path root(argv[i]);
        if (!std::filesystem::is_directory(root)) continue;
        for (auto& f : std::filesystem::recursive_directory_iterator(root)) {
            if (!f.is_regular_file()) continue;
            std::string rel = std::filesystem::relative(f.path(), root).generic_string();
            // Art sources stay out of the package: the game reads the rasterised pictures.
            if (rel.ends_with(".svg") || rel == "art/manifest.txt") continue;
            // Hint files and stock previews are read at the top of the package ("!/assets/hint7.txt",
            // "!/assets/7.jpg").
            for (const char* flat : {"hints/", "previews/"})
                if (rel.rfind(flat, 0) == 0) rel = rel.substr(std::string(flat).size());
            std::string file = f.path().string();
            if (rel.rfind("art/", 0) == 0 && rel.ends_with(".png") && !Recode(f.path(), recoded / rel, file))
                std::fprintf(stderr, "brimly_pack: %s is packed as it is: it could not be written again\n",
                             rel.c_str());
            // The share picture is copied from the top of the package into the data folder ("!/assets/share.png").
            if (rel == "art/share.png") rel = "share.png";
            entries.push_back({rel, file});
        }
    }
    std::sort(entries.begin(), entries.end());
    const bool packed = AssetPackage::Pack(argv[1], entries);
    std::error_code ec;
    std::filesystem::remove_all(recoded, ec);
    if (!packed) {
        std::fprintf(stderr, "packing %s failed\n", argv[1]);
        return 1;
    }
    std::printf("packed %zu assets into %s\n", entries.size(), argv[1]);
    return 0;
}
