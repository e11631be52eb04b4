#include "authoring/PreviewWriter.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "authoring/AuthoringPaths.h"
#include "authoring/AuthoringTools.h"
#include "authoring/LevelVerifier.h"

namespace fs = std::filesystem;

namespace PreviewWriter {
bool Capture(int level, const std::vector<HintFile::Line>& strokes, std::string& why) {
    LevelVerifier::RunOptions ro;
    ro.keepDataDir = (fs::temp_directory_path() / ("brimly-preview-" + std::to_string(getpid()) + "-" +
                                                   std::to_string(level))).string();
    ro.afterWinSeconds = 0.3f;  // the victory routine takes its picture 0.12 s after the win
    LevelVerifier::Result r = LevelVerifier::Play(level, strokes, ro);
    fs::path shot = fs::path(ro.keepDataDir) / "files" / (std::to_string(level) + ".jpg");
    std::error_code ec;
    bool ok = false;
    if (!r.won) why = "the level is not won: " + r.why;
    else if (!fs::exists(shot, ec)) why = "the victory picture was not taken";
    else {
        fs::path dir = fs::path(AuthoringPaths::AssetsDir()) / "previews";
        fs::create_directories(dir, ec);
        fs::path dest = dir / (std::to_string(level) + ".jpg");
        fs::copy_file(shot, dest, fs::copy_options::overwrite_existing, ec);
        if (ec) why = "cannot write " + dest.string() + ": " + ec.message();
        ok = !ec;
    }
    fs::remove_all(ro.keepDataDir, ec);
    return ok;
}

int Main(const ToolOptions& o) {
    auto one = [](int level) {
        auto hint = LevelVerifier::HintStrokes(level);
        std::string why = "no hint file";
        if (!hint.empty() && Capture(level, hint, why)) {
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
