#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/LevelProof.h"
#include "gameplay/HintFile.h"
#include "gameplay/LevelLibrary.h"
#include "gameplay/PlayedLevel.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/bridge/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "playerlevels/LevelImporter.h"
#include "playerlevels/LevelSharer.h"
#include "playerlevels/PlayerLevelStore.h"
#include "playerlevels/SharedLevelFile.h"
#include "support/GameProcess.h"
#include "support/TestHost.h"

namespace fs = std::filesystem;

namespace {
TestHost::Options ImportScene(const std::string& name) {
    TestHost::Options o;
    o.startScene = name;
    return o;
}

// Level 1 won by drawing its hint in the play scene, proved with that win: what a player shares. Made once.
const PlayerLevel& ProvenLevel() {
    static PlayerLevel level = [] {
        PlayerLevel p;
        p.title = "Shared ramp";
        std::vector<Vector2> hint;
        {
            TestHost setup(ImportScene("Menu"));
            p.level = *LevelLibrary::Level(1);
            std::vector<uint8_t> bytes;
            AssetPackage::Read(HintFile::FileName(1), bytes);
            for (auto& l : HintFile::Parse(std::string(bytes.begin(), bytes.end())))
                for (auto& q : l) hint.push_back({q.x, q.y});
        }
        PlayedLevel::Request r;
        r.level = p.level;
        r.record = true;
        PlayedLevel::Arm(r);
        TestHost host(ImportScene("MainGame"));
        host.Step(100);
        host.Stroke(hint);
        host.StepUntil([] { return PlayedLevel::Last().won; }, 60 * 20);
        p.SetProof(PlayedLevel::Last().strokes, PlayedLevel::Last().ink);
        return p;
    }();
    return level;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
    std::string path =
        (fs::temp_directory_path() / ("brimly-import-test-" + std::to_string(getpid()) + "-" + name)).string();
    EXPECT_TRUE(FileIO::WriteAllText(path, text));
    return path;
}

// The proof runs in a process of its own: frames go on while it takes its real time.
bool StepUntilDone(TestHost& host, LevelImporter* importer) {
    for (int i = 0; i < 6000 && importer->busy(); ++i) {
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !importer->busy();
}

size_t StoredFiles(const std::string& dataDir, const char* extension) {
    size_t n = 0;
    std::error_code ec;
    for (auto& f : fs::directory_iterator(dataDir + "/files/levels", ec)) n += f.path().extension() == extension;
    return n;
}
size_t StoredLevels(const std::string& dataDir) { return StoredFiles(dataDir, ".json"); }
}  // namespace

TEST(LevelImportTest, RefusedFilesSayWhyInPlainWords) {
    ASSERT_TRUE(ProvenLevel().proven);
    const std::string good = SharedLevelFile::Write(ProvenLevel());
    auto edited = [&](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json j = nlohmann::json::parse(good);
        change(j);
        return j.dump();
    };
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"a solution that loses", edited([](nlohmann::json& j) {
             j["solution"] = {{{-4.0, -6.0, 100}, {-3.0, -6.0, 110}}};
         }),
         "its solution does not win"},
        {"a changed level under the same digest",
         edited([](nlohmann::json& j) { j["level"]["objects"][0]["pos"][0] = 2.5; }), SharedLevelFile::kDamaged},
        {"a truncated file", good.substr(0, good.size() / 2), SharedLevelFile::kDamaged},
        {"a newer format version", edited([](nlohmann::json& j) { j["format"] = SharedLevelFile::kFormat + 1; }),
         SharedLevelFile::kNewer},
        {"a file over the cap", good + std::string(SharedLevelFile::kMaxFileBytes, ' '), SharedLevelFile::kTooLarge},
        {"no solution", edited([](nlohmann::json& j) { j.erase("solution"); }), SharedLevelFile::kUnproven},
        {"a three-star length the solution does not need", edited([](nlohmann::json& j) {
             j["level"]["ThreeStarLength"] = 40;
             PlayerLevel p;
             std::string why;
             j["digest"] = "";
             nlohmann::json rec = {{"title", j["title"]}, {"level", j["level"]}, {"solution", j["solution"]}};
             PlayerLevel::FromJson(rec, p, why);
             j["digest"] = p.Digest();
         }),
         "its three-star length is longer than its solution needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = WriteTemp("refused.brimlevel", c.text);
        LevelProof::Verdict v = LevelProof::ProveFile(path);
        EXPECT_FALSE(v.listed);
        EXPECT_EQ(v.reason, c.reason);
        fs::remove(path);
    }
}

TEST(LevelImportTest, ASharedFileImportsIntoAFreshDataFolderOnceAndPassesTheToolsCheck) {
    ASSERT_TRUE(ProvenLevel().proven);
    std::string path;
    {
        TestHost host(ImportScene("Menu"));
        std::string why;
        path = LevelSharer::Write(ProvenLevel(), why);
        ASSERT_FALSE(path.empty()) << why;
        EXPECT_EQ(fs::path(path).filename().string(), "Shared_ramp.brimlevel");
        path = WriteTemp("Shared_ramp.brimlevel", [&] {
            std::string t;
            FileIO::ReadAllText(path, t);
            return t;
        }());
    }
    std::string data = (fs::temp_directory_path() / ("brimly-import-data-" + std::to_string(getpid()))).string();
    fs::remove_all(data);
    std::string err;
    GameRun first = RunGame("--headless --data-dir '" + data + "' --import '" + path + "'", &err);
    EXPECT_EQ(first.status, 0) << first.out << err;
    EXPECT_NE(first.out.find("imported: Shared ramp"), std::string::npos) << first.out;
    EXPECT_EQ(StoredLevels(data), 1u);
    EXPECT_EQ(StoredFiles(data, ".jpg"), 1u);  // listed with the picture of its start
    GameRun again = RunGame("--headless --data-dir '" + data + "' --import '" + path + "'", &err);
    EXPECT_EQ(again.status, 0) << again.out << err;
    EXPECT_NE(again.out.find("already in My levels"), std::string::npos) << again.out;
    EXPECT_EQ(StoredLevels(data), 1u);
    // A tampered copy, and one that reads but whose solution loses, are refused with their reason and write
    // nothing: not even an empty folder in a new data folder.
    std::string text;
    FileIO::ReadAllText(path, text);
    std::string tampered = WriteTemp("tampered.brimlevel", text.substr(0, text.size() - 20));
    nlohmann::json losing = nlohmann::json::parse(text);
    losing["solution"] = {{{-4.0, -6.0, 100}, {-3.0, -6.0, 110}}};
    std::string loses = WriteTemp("loses.brimlevel", losing.dump());
    for (auto [file, reason] : {std::pair{tampered, "damaged file"}, std::pair{loses, "its solution does not win"}}) {
        SCOPED_TRACE(reason);
        fs::remove_all(data);
        GameRun refused = RunGame("--headless --data-dir '" + data + "' --import '" + file + "'", &err);
        EXPECT_NE(refused.status, 0);
        EXPECT_NE(err.find(reason), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(data + "/files"));
    }
    fs::remove(loses);
    // The tools give the same verdict.
    std::string cmd =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + BinaryDir() + "/brimly-tools' --verify-level-file ";
    EXPECT_EQ(std::system((cmd + "'" + path + "' >/dev/null").c_str()), 0);
    EXPECT_NE(std::system((cmd + "'" + tampered + "' >/dev/null").c_str()), 0);
    fs::remove_all(data);
    fs::remove(path);
    fs::remove(tampered);
}

TEST(LevelImportTest, TheGameProvesADroppedFileOrAPastedCodeApartAndListsIt) {
    ASSERT_TRUE(ProvenLevel().proven);
    const std::string code = SharedLevelFile::Code(ProvenLevel());
    EXPECT_EQ(code.find('\n'), std::string::npos);
    EXPECT_LT(code.size(), 16u * 1024);
    PlayerLevel fromCode;
    std::string why;
    ASSERT_TRUE(SharedLevelFile::ReadCode(code.substr(0, 40) + "\n " + code.substr(40), fromCode, why)) << why;
    EXPECT_EQ(fromCode.Digest(), ProvenLevel().Digest());
    std::string path = WriteTemp("dropped.brimlevel", SharedLevelFile::Write(ProvenLevel()));

    TestHost host(ImportScene("Menu"));
    LevelImporter::SetProver(BinaryDir() + "/brimly");
    LevelImporter* importer = LevelImporter::Instance();
    ASSERT_NE(importer, nullptr);
    Input::FeedDroppedFile(path);
    host.Step();
    EXPECT_TRUE(importer->busy());
    EXPECT_EQ(importer->message().rfind("Checking the level", 0), 0u);
    EXPECT_EQ(PlayerLevelStore::List().size(), 0u);  // nothing is written before the proof is done
    ASSERT_TRUE(StepUntilDone(host, importer));
    EXPECT_EQ(importer->message(), "Added to My levels: Shared ramp");
    ASSERT_EQ(PlayerLevelStore::List().size(), 1u);
    EXPECT_TRUE(FileIO::Exists(PlayerLevelStore::PreviewPath(PlayerLevelStore::List()[0].id)));
    // The same level again, as a code: found at once, not written twice.
    importer->ImportCode(code);
    ASSERT_TRUE(StepUntilDone(host, importer));
    EXPECT_EQ(importer->message(), "Already in My levels: Shared ramp");
    EXPECT_EQ(PlayerLevelStore::List().size(), 1u);
    importer->ImportCode("brimly-level:not base64!");
    EXPECT_EQ(importer->message(), "Not added: damaged file");
    // A file whose solution loses is refused by the proving run with its reason, and nothing is written.
    nlohmann::json losing = nlohmann::json::parse(SharedLevelFile::Write(ProvenLevel()));
    losing["solution"] = {{{-4.0, -6.0, 100}, {-3.0, -6.0, 110}}};
    losing["level"]["objects"].push_back({{"type", "peg"}, {"pos", {4.0, 6.0}}});
    PlayerLevel other;
    ASSERT_TRUE(LevelFormat::Parse(losing["level"].dump(), other.level, why)) << why;
    losing["digest"] = other.Digest();
    std::string lost = WriteTemp("losing.brimlevel", losing.dump());
    importer->ImportFile(lost);
    ASSERT_TRUE(StepUntilDone(host, importer));
    EXPECT_EQ(importer->message(), "Not added: its solution does not win");
    EXPECT_EQ(PlayerLevelStore::List().size(), 1u);
    fs::remove(lost);
    LevelImporter::SetProver(ChildProcess::kSelf);
    fs::remove(path);
}
