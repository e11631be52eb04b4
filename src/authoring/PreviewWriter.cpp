#include "authoring/PreviewWriter.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "authoring/AuthoringPaths.h"
#include "authoring/AuthoringTools.h"
#include "gameplay/GameManager.h"

namespace fs = std::filesystem;

namespace PreviewWriter {
bool Capture(int level, std::string& why) {
    std::string dataDir =
        (AuthoringPaths::ScratchDir() / ("brimly-preview-" + std::to_string(getpid()) + "-" + std::to_string(level)))
            .string();
    bool ok = false;
    if (!Boot::Init(AuthoringTools::LevelRun(level, dataDir, 1))) {
        why = "the game did not start";
        return false;
    }
    for (int f = 0; f < kSettleFrames; ++f) Boot::RunFrame();
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    fs::path shot = fs::path(dataDir) / (std::to_string(level) + ".jpg");
    if (!gm || gm->builtLevel() != level) {
        why = "the play scene did not build the level";
    } else {
        gm->StartRoutine(gm->TakeScreenShot(dataDir));
        for (int f = 0; f < 3; ++f) Boot::RunFrame();
        std::error_code ec;
        if (!fs::exists(shot, ec)) {
            why = "the picture was not taken";
        } else {
            fs::path dir = fs::path(AuthoringPaths::AssetsDir()) / "previews";
            fs::create_directories(dir, ec);
            fs::path dest = dir / (std::to_string(level) + ".jpg");
            fs::copy_file(shot, dest, fs::copy_options::overwrite_existing, ec);
            if (ec) why = "cannot write " + dest.string() + ": " + ec.message();
            ok = !ec;
        }
    }
    Boot::Shutdown();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    return ok;
}

int Main(const ToolOptions& o) {
    auto one = [](int level) {
        std::string why;
        if (Capture(level, why)) {
            std::printf("level %d: preview written to %s/previews/%d.jpg\n", level, AuthoringPaths::AssetsDir().c_str(),
                        level);
            return 0;
        }
        std::printf("level %d: no preview (%s)\n", level, why.c_str());
        return 1;
    };
    return AuthoringTools::ForEachLevel(o, "--capture-previews", o.capturePreviews, "previews", one);
}
}  // namespace PreviewWriter
