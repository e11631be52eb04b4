#include "playerlevels/LevelImporter.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "playerlevels/PlayerLevelStore.h"
#include "playerlevels/SharedLevelFile.h"
#include "state/PlayState.h"
#include "ui/UiFactory.h"

namespace {
Ref<LevelImporter> g_instance;
std::string g_prover = ChildProcess::kSelf;
constexpr int kNoteOrder = 900;  // over every screen's canvas, under the console

// The last whole line of what a run printed (a line still being written is not read yet).
std::string LastLine(const std::string& out) {
    size_t end = out.rfind('\n');
    if (end == std::string::npos) return "";
    size_t start = out.rfind('\n', end == 0 ? 0 : end - 1);
    start = (start == std::string::npos || start == end) ? 0 : start + 1;
    return out.substr(start, end - start);
}
}  // namespace

LevelImporter* LevelImporter::Instance() { return g_instance.get(); }
void LevelImporter::SetProver(const std::string& program) { g_prover = program; }
int LevelImporter::addedCount() { return PlayState::levelsImported; }

GameObject* LevelImporter::Create() {
    using namespace UiFactory;
    GameObject* canvas = MakeCanvas("LevelImportNote", kNoteOrder);
    canvas->DontDestroyOnLoad();
    auto* importer = canvas->AddComponent<LevelImporter>();
    // Low on the screen, above the banner: clear of every screen's bar and buttons at the top.
    UIImage* box = MakeImage(canvas->transform(), "NoteBox", "", Bottom, {0, kBannerBand + 160}, {960, 150},
                             Color{0.14f, 0.2f, 0.29f, 0.94f});
    box->raycastTarget = false;
    Text* text = MakeText(box->transform(), "NoteText", "", 44, Color::white(), Center, {0, 0}, {920, 140});
    importer->panel = box->gameObject();
    importer->note = text;
    box->gameObject()->SetActive(false);
    g_instance = importer;
    return canvas;
}

void LevelImporter::ImportFile(const std::string& path) {
    Job job;
    std::vector<uint8_t> bytes;
    // One byte past the cap tells a file that is too large from one that reads.
    if (!FileIO::ReadAllBytes(path, bytes, SharedLevelFile::kMaxFileBytes + 1))
        job.why = FileIO::Exists(path) ? SharedLevelFile::kTooLarge : SharedLevelFile::kDamaged;
    else
        job.text.assign(bytes.begin(), bytes.end());
    Queue(std::move(job));
}

void LevelImporter::ImportCode(const std::string& code) {
    Job job;
    SharedLevelFile::CodeText(code, job.text, job.why);
    Queue(std::move(job));
}

void LevelImporter::Queue(Job job) {
    _queue.push_back(std::move(job));
    if (!_running) StartNext();
}

void LevelImporter::StartNext() {
    while (!_running && !_queue.empty()) {
        Job job = std::move(_queue.front());
        _queue.pop_front();
        std::string why = job.why;
        PlayerLevel level;
        if (why.empty()) SharedLevelFile::Read(job.text, level, why);
        if (!why.empty()) {
            Finish(false, why);
            continue;
        }
        if (!PlayerLevelStore::FindDigest(level.Digest()).empty()) {
            Show("Already in My levels: " + level.title, true);
            continue;
        }
        // The proof reads a copy of what was read here, so the level stored is the level proved.
        _tempFile = (std::filesystem::temp_directory_path() /
                     ("brimly-import-" + std::to_string(getpid()) + SharedLevelFile::kExtension))
                        .string();
        if (!FileIO::WriteAllText(_tempFile, job.text) ||
            !_child.Start(g_prover, {"--headless", "--assets", AssetPackage::Path(), kProveOption, _tempFile})) {
            Finish(false, "the level could not be checked");
            continue;
        }
        _level = std::move(level);
        _running = true;
        Show("Checking the level\xE2\x80\xA6", false);
    }
}

void LevelImporter::Update() {
    for (const std::string& path : Input::TakeDroppedFiles()) ImportFile(path);
    if (_running) {
        bool still = _child.Poll();
        // The proof prints "progress DONE TOTAL" after each replay and its verdict last.
        const std::string last = LastLine(_child.output());
        int done = 0, total = 0;
        if (std::sscanf(last.c_str(), "progress %d %d", &done, &total) == 2 && total > 0)
            Show("Checking the level\xE2\x80\xA6 " + std::to_string(100 * done / total) + "%", false);
        if (!still) {
            _running = false;
            if (_child.exitCode() == 0 && last == "listed")
                Finish(true, "");
            else if (last.rfind("refused ", 0) == 0)
                Finish(false, last.substr(8));
            else
                Finish(false, "the level could not be checked");
            std::error_code ec;
            std::filesystem::remove(_tempFile, ec);
            std::filesystem::remove(_tempFile + ".jpg", ec);
            StartNext();
        }
    }
    if (_noteLeft > 0) {
        _noteLeft -= Time::unscaledDeltaTime();
        if (_noteLeft <= 0 && panel) panel->SetActive(false);
    }
}

void LevelImporter::Finish(bool listed, const std::string& reason) {
    if (!listed) {
        Show("Not added: " + reason, true);
        return;
    }
    std::string id, why;
    if (!PlayerLevelStore::FindDigest(_level.Digest()).empty()) {
        Show("Already in My levels: " + _level.title, true);
    } else if (PlayerLevelStore::Save(_level, id, why)) {
        // The proof left the picture of the level's start beside its copy.
        std::vector<uint8_t> picture;
        if (FileIO::ReadAllBytes(_tempFile + ".jpg", picture))
            FileIO::WriteAllBytes(PlayerLevelStore::PreviewPath(id), picture);
        ++PlayState::levelsImported;
        Show("Added to My levels: " + _level.title, true);
    } else {
        Show("Not added: " + why, true);
    }
}

void LevelImporter::Show(const std::string& message, bool lasting) {
    _message = message;
    Debug::Log("level import: " + message);
    if (note) note->text = message;
    if (panel) panel->SetActive(true);
    _noteLeft = lasting ? kNoteSeconds : -1;
}
