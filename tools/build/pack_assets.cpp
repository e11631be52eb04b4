// Packs the asset folders into the game's package: brimly_pack OUT.zip DIR [DIR...]
// Every regular file under each DIR becomes "assets/<path relative to DIR>"; hints/ and previews/ are flattened,
// and the share picture sits at the top.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/storage/AssetPackage.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.zip DIR [DIR...]\n", argv[0]);
        return 2;
    }
    std::vector<std::pair<std::string, std::string>> entries;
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
            // The share picture is copied from the top of the package into the data folder ("!/assets/share.png").
            if (rel == "art/share.png") rel = "share.png";
            entries.push_back({rel, f.path().string()});
        }
    }
    std::sort(entries.begin(), entries.end());
    if (!AssetPackage::Pack(argv[1], entries)) {
        std::fprintf(stderr, "packing %s failed\n", argv[1]);
        return 1;
    }
    std::printf("packed %zu assets into %s\n", entries.size(), argv[1]);
    return 0;
}
