#include "app/LevelImportCommand.h"

#include <cstdio>

#include "app/LevelProof.h"
#include "platform/render/Sprite.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/DataPaths.h"
#include "playerlevels/PlayerLevelStore.h"
#include "playerlevels/SharedLevelFile.h"

namespace {
// The proof's runs boot the game again and again: the package is opened and each picture decoded once for all.
bool OpenPackage(const Boot::Options& o) {
    Texture::SetKeepDecoded(true);
    return AssetPackage::IsOpen() || AssetPackage::Open(Boot::PackagePath(o));
}
}  // namespace

namespace LevelImportCommand {
int Import(const Boot::Options& o) {
    if (!OpenPackage(o)) {
        std::fprintf(stderr, "the asset package cannot be opened\n");
        return 2;
    }
    PlayerLevel level;
    std::string why;
    if (!SharedLevelFile::ReadFile(o.importFile, level, why)) {
        std::fprintf(stderr, "not imported: %s\n", why.c_str());
        return 1;
    }
    // A level already listed needs no proof: the store is only looked at here, and written after a boot.
    DataPaths::SetRoot(o.dataDir);
    if (!PlayerLevelStore::FindDigest(level.Digest()).empty()) {
        std::printf("already in My levels: %s\n", level.title.c_str());
        return 0;
    }
    LevelProof::Verdict v = LevelProof::ProveFile(o.importFile, &level);
    if (!v.listed) {
        std::fprintf(stderr, "not imported: %s\n", v.reason.c_str());
        return 1;
    }
    // The level goes into the data folder the game itself would open.
    Boot::Options game = o;
    game.importFile.clear();
    game.headless = true;
    game.silent = true;
    game.script.clear();
    game.record.clear();
    if (!Boot::Init(game)) {
        std::fprintf(stderr, "not imported: the game could not start\n");
        return 1;
    }
    int rc = 0;
    std::string id = PlayerLevelStore::FindDigest(level.Digest()), picture;
    if (!id.empty()) {
        std::printf("already in My levels: %s\n", level.title.c_str());
    } else if (PlayerLevelStore::Save(level, id, why)) {
        std::printf("imported: %s\n", level.title.c_str());
        picture = PlayerLevelStore::PreviewPath(id);
    } else {
        std::fprintf(stderr, "not imported: %s\n", why.c_str());
        rc = 1;
    }
    Boot::Shutdown();
    // My levels shows the new level with the picture of its start from the first look.
    if (!picture.empty()) LevelProof::StartPicture(level, picture);
    return rc;
}

int Prove(const Boot::Options& o) {
    if (!OpenPackage(o)) {
        std::printf("refused the game's files cannot be opened\n");
        return 2;
    }
    PlayerLevel level;
    LevelProof::Verdict v = LevelProof::ProveFile(o.proveFile, &level, [](int done, int total) {
        std::printf("progress %d %d\n", done, total);
        std::fflush(stdout);
    });
    // The game that asked lists the level with the picture of its start, left beside the file.
    if (v.listed) LevelProof::StartPicture(level, o.proveFile + ".jpg");
    if (v.listed)
        std::printf("listed\n");
    else
        std::printf("refused %s\n", v.reason.c_str());
    std::fflush(stdout);
    return v.listed ? 0 : 1;
}
}  // namespace LevelImportCommand
