// Plays every level's hint in one long headless session, level after level, through the play scene and
// the victory screen, and prints the resident memory every 10 seconds. Memory that keeps climbing over
// a long run is a leak somewhere on the road a player walks. Every hint wins from a fresh process, so
// each play it loses, and each restart of a level it did not ask for, is printed with its level and how
// many times that level had been played before.
//
// Every play is recorded (its input and the seed its droplets started from) in PLAYS (default: a folder
// in the temporary folder), and a lost or restarted play is printed with the command that plays its record
// again in a fresh game. The folder is removed at the end when no play went wrong.
//
//     brimly_soak MINUTES [PLAYS]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/PlayRecorder.h"
#include "gameplay/GameManager.h"
#include "gameplay/HintFile.h"
#include "platform/core/Log.h"
#include "platform/core/QuitSignals.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/PlayerPrefs.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kSampleEvery = std::chrono::seconds(10);
constexpr int kMaxPlayFrames = 60 * 60;  // a level that has not been won in a minute is given up
constexpr int kVictoryFrames = 60 * 5;   // long enough for the preview and the victory screen

long ResidentKiB() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(f);
    return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::vector<HintFile::Line> Hint(int level) {
    std::vector<uint8_t> bytes;
    if (!AssetPackage::Read(HintFile::FileName(level), bytes)) return {};
    return HintFile::Parse(std::string(bytes.begin(), bytes.end()));
}
}  // namespace

int main(int argc, char** argv) {
    double minutes = argc > 1 ? std::atof(argv[1]) : 1.0;
    if (minutes <= 0) {
        std::fprintf(stderr, "usage: brimly_soak MINUTES [PLAYS]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Debug::SetEcho(false);
    std::string data = (std::filesystem::temp_directory_path() / ("brimly-soak-" + std::to_string(getpid()))).string();
    Boot::Options o;
    o.headless = true;
    o.silent = true;
    o.dataDir = data;
    o.startScene = "MainGame";
    o.prefs = {{"curLevel", "1"}};
    o.playsFolder =
        argc > 2
            ? std::string(argv[2])
            : (std::filesystem::temp_directory_path() / ("brimly-soak-plays-" + std::to_string(getpid()))).string();
    if (!Boot::Init(o)) return 1;
    std::printf("every play is recorded in %s\n", o.playsFolder.c_str());
    // Ctrl-C ends the soak after the frame under way, with its summary.
    QuitSignals::Install();
    long wrong = 0;
    auto report = [&](const char* what, int level, int run, long play, unsigned seed, const std::string& record) {
        ++wrong;
        std::printf(
            "%s: level %d, run %d of it, play %ld, seed %u\n  replay: brimly --headless --start-scene %s "
            "--set-pref curLevel=%d --seed %u --script %s\n",
            what, level, run, play, seed, PlayRecorder::kPlayScene, level, seed, record.c_str());
        std::fflush(stdout);
    };

    const Clock::time_point start = Clock::now();
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(minutes * 60));
    Clock::time_point nextSample = start;
    long firstKiB = -1, peakKiB = 0, wins = 0, plays = 0;
    std::vector<int> timesPlayed(GameManager::totalLevel + 1, 0);
    auto frame = [&] {
        Boot::RunFrame();
        if (Clock::now() < nextSample) return;
        nextSample += kSampleEvery;
        long kib = ResidentKiB();
        if (firstKiB < 0) firstKiB = kib;
        peakKiB = std::max(peakKiB, kib);
        std::printf("%6.0f s  rss %ld KiB  plays %ld  wins %ld\n",
                    std::chrono::duration<double>(Clock::now() - start).count(), kib, plays, wins);
        std::fflush(stdout);
    };
    for (int level = 1; Clock::now() < end && !QuitSignals::Received(); level = level % GameManager::totalLevel + 1) {
        PlayerPrefs::SetInt("curLevel", level);
        SceneManager::LoadScene(PlayRecorder::kPlayScene);
        frame();
        const int playRecord = PlayRecorder::plays();
        const std::string record = PlayRecorder::playFile();
        const unsigned seed = PlayRecorder::playSeed();
        for (auto& line : Hint(level)) {
            for (size_t i = 0; i < line.size(); ++i) {
                Vector2 p = Boot::ScriptPointOf(line[i]);
                Boot::QueueEvent({i == 0 ? Boot::Event::Down : Boot::Event::Move, p, ""});
                frame();
                if (i + 1 == line.size()) {
                    Boot::QueueEvent({Boot::Event::Up, p, ""});
                    frame();
                }
            }
        }
        ++plays;
        bool restarted = false;
        for (int f = 0; f < kMaxPlayFrames && GameManager::GameStatus != GameStatus::VICTORY; ++f) {
            frame();
            // The play scene started again by itself (the count-down, a stray press): the play's own record
            // shows how.
            if (!restarted && PlayRecorder::plays() != playRecord) restarted = true;
        }
        int run = ++timesPlayed[level];
        if (GameManager::GameStatus == GameStatus::VICTORY && !restarted)
            ++wins;
        else
            report(restarted ? "restarted" : "lost", level, run, plays, seed, record);
        for (int f = 0; f < kVictoryFrames; ++f) frame();
    }
    long lastKiB = ResidentKiB();
    std::printf("soak: %.1f minutes, %ld plays, %ld wins, rss first %ld KiB, last %ld KiB, peak %ld KiB\n", minutes,
                plays, wins, firstKiB, lastKiB, peakKiB);
    Boot::Shutdown();
    std::filesystem::remove_all(data);
    if (wrong == 0)
        std::filesystem::remove_all(o.playsFolder);
    else
        std::printf("the records of every play are kept in %s\n", o.playsFolder.c_str());
    return wrong == 0 ? 0 : 1;
}
