#include "app/PlayRecorder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/Keys.h"

namespace fs = std::filesystem;

namespace {
bool g_active = false;
std::string g_folder, g_runName, g_file;
unsigned g_firstSeed = 1, g_seed = 1;
int g_keep = 0, g_plays = 0;
int64_t g_firstFrame = 1;  // the play's first frame, counted from the run's start
InputRecorder g_playInput;

// The files of the folder that are play records, oldest first (their names sort by time).
std::vector<fs::path> Records() {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(g_folder, ec))
        if (e.path().extension() == ".script" && e.path().filename().string().rfind("play-", 0) == 0)
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

void EndPlay() {
    if (!g_playInput.isOpen()) return;
    // The play ends where the next scene starts: a replay stops there too.
    g_playInput.Record({Time::frameCount() + 1 - g_firstFrame + 1, ScriptEvent::Quit, {}, ""});
    g_playInput.Close();
}

void BeginPlay() {
    EndPlay();
    ++g_plays;
    g_seed = g_firstSeed + (unsigned)(g_plays - 1);
    // Set before the play's first frame, which is where the droplets start drawing on it.
    Random::InitState(g_seed);
    g_firstFrame = Time::frameCount() + 1;
    int level = PlayerPrefs::GetInt(Keys::curLevel, 1);
    char name[96];
    std::snprintf(name, sizeof name, "play-%s-%05d-level%d-seed%u.script", g_runName.c_str(), g_plays, level, g_seed);
    g_file = (fs::path(g_folder) / name).string();
    if (!g_playInput.Open(g_file)) {
        Debug::LogWarning("could not write the play record " + g_file);
        return;
    }
    char head[512];
    std::snprintf(head, sizeof head,
                  "# play %d of the run: level %d, seed %u; play it again with\n"
                  "#   brimly --headless --start-scene %s --set-pref %s=%d --seed %u --script %s\n",
                  g_plays, level, g_seed, PlayRecorder::kPlayScene, Keys::curLevel, level, g_seed, g_file.c_str());
    g_playInput.Comment(head);
    if (g_keep > 0) {
        auto files = Records();
        for (size_t i = 0; i + g_keep < files.size(); ++i) {
            std::error_code ec;
            fs::remove(files[i], ec);
        }
    }
}
}  // namespace

bool PlayRecorder::Start(const std::string& folder, unsigned firstSeed, int keep) {
    Stop();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Debug::LogWarning("plays are not recorded: could not make " + folder + ": " + ec.message());
        return false;
    }
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    g_runName = std::string(stamp) + "-" + std::to_string(getpid());
    g_folder = folder;
    g_firstSeed = firstSeed;
    g_keep = keep;
    g_plays = 0;
    g_file.clear();
    g_active = true;
    Debug::Log("every play is recorded in " + folder);
    return true;
}

void PlayRecorder::Stop() {
    EndPlay();
    g_active = false;
}

bool PlayRecorder::active() { return g_active; }

void PlayRecorder::OnSceneLoaded(const std::string& scene) {
    if (!g_active) return;
    if (scene == kPlayScene)
        BeginPlay();
    else
        EndPlay();
}

void PlayRecorder::OnInput(const ScriptEvent& e) {
    if (!g_active || !g_playInput.isOpen()) return;
    ScriptEvent local = e;
    local.frame = e.frame - g_firstFrame + 1;
    g_playInput.Record(local);
}

int PlayRecorder::plays() { return g_plays; }
const std::string& PlayRecorder::playFile() { return g_file; }
unsigned PlayRecorder::playSeed() { return g_seed; }
