// The level selection's scene start: 100 buttons with their previews, read from the data folder, or
// first copied there from the package (the first visit after installing).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "support/TestHost.h"

namespace {
// A package holding 100 stock previews (300 × 300 JPEG) at the top level.
std::string MakePreviewPackage(const std::string& dir) {
    std::filesystem::create_directories(dir);
    Image img(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) img.SetPixel(x, y, Color{x / 300.0f, y / 300.0f, 0.6f, 1});
    FileIO::WriteAllBytes(dir + "/preview.jpg", ImageCodec::EncodeJPG(img, 90));
    std::vector<std::pair<std::string, std::string>> entries;
    for (int n = 1; n <= 100; ++n) entries.push_back({std::to_string(n) + ".jpg", dir + "/preview.jpg"});
    std::string zip = dir + "/previews.zip";
    AssetPackage::Pack(zip, entries);
    return zip;
}

void ClearPreviews() {
    for (int n = 1; n <= 100; ++n) std::filesystem::remove(Application::persistentDataPath() + "/" + std::to_string(n) + ".jpg");
}

void SceneStart(benchmark::State& state, bool previewsInDataFolder) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    std::string dir = host.dataDir() + "-bench";
    AssetPackage::Open(MakePreviewPackage(dir));
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::LoadScene("Menu");
        host.Step(2);
        if (!previewsInDataFolder) ClearPreviews();
        state.ResumeTiming();
        SceneManager::LoadScene("ChooseLevel");
        host.Step(2);  // the load at the end of the first frame, the buttons at the start of the next
    }
    std::filesystem::remove_all(dir);
}

void BM_LevelSelectStart_PreviewsInDataFolder(benchmark::State& s) { SceneStart(s, true); }
void BM_LevelSelectStart_CopiedFromPackage(benchmark::State& s) { SceneStart(s, false); }
}  // namespace

BENCHMARK(BM_LevelSelectStart_PreviewsInDataFolder)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LevelSelectStart_CopiedFromPackage)->Unit(benchmark::kMillisecond)->Iterations(20);
