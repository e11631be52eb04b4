#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/LevelProof.h"
#include "gameplay/GameManager.h"
#include "gameplay/HintFile.h"
#include "gameplay/LevelLibrary.h"
#include "gameplay/PlayedLevel.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "playerlevels/PlayerLevel.h"
#include "playerlevels/PlayerLevelStore.h"
#include "playerlevels/SharedLevelFile.h"
#include "state/Keys.h"
#include "support/TestHost.h"

namespace {
// Level 1 as a player's level: its objects under a title of its own.
PlayerLevel LevelOne(const std::string& title = "Ramp") {
    PlayerLevel p;
    p.title = title;
    p.level = *LevelLibrary::Level(1);
    p.level.number = 0;
    return p;
}

std::vector<Vector2> HintOfLevelOne() {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(AssetPackage::Read(HintFile::FileName(1), bytes));
    std::vector<Vector2> points;
    for (auto& l : HintFile::Parse(std::string(bytes.begin(), bytes.end())))
        for (auto& p : l) points.push_back({p.x, p.y});
    return points;
}

TestHost::Options Scene(const std::string& name, std::vector<std::pair<std::string, std::string>> prefs = {}) {
    TestHost::Options o;
    o.startScene = name;
    o.prefs = std::move(prefs);
    return o;
}
}  // namespace

TEST(PlayedLevelTest, ALevelGivenByContentPlaysRecordsItsStrokesAndPaysNothingIntoTheBalance) {
    TestHost setup(Scene("Menu"));  // the package and the level library for building the request
    PlayerLevel level = LevelOne();
    std::string key = Keys::StarPlayerLevel(level.Digest());
    PlayedLevel::Request r;
    r.level = level.level;
    r.title = level.title;
    r.starsKey = key;
    r.record = true;
    r.backScene = "ChooseLevel";
    r.previewPath = setup.dataDir() + "/start.jpg";
    PlayedLevel::Arm(r);
    TestHost host(Scene("MainGame", {{"totalStar", "7"}, {"LevelOpen", "4"}, {"countForGift", "1"}}));
    host.Step();
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm->played(), nullptr);
    EXPECT_EQ(gm->builtLevel(), 0);
    EXPECT_EQ(gm->txtLevel->text, "Ramp");
    host.Step(95);
    EXPECT_TRUE(FileIO::Exists(r.previewPath));  // the picture of its start, taken before anything is drawn
    host.Stroke(HintOfLevelOne());
    ASSERT_TRUE(host.StepUntil([] { return PlayedLevel::Last().won; }, 60 * 20));
    const PlayedLevel::Outcome& out = PlayedLevel::Last();
    EXPECT_EQ(out.stars, 3);
    EXPECT_GT(out.ink, 3.0f);
    ASSERT_EQ(out.strokes.size(), 1u);
    // The stroke keeps the pointer's path: pressed on the hint's first point, one frame a point after it.
    const SolutionStroke& s = out.strokes[0];
    EXPECT_NEAR(s.front().pos.x, HintOfLevelOne().front().x, 0.02f);
    EXPECT_NEAR(s.back().pos.x, HintOfLevelOne().back().x, 0.02f);
    EXPECT_GE(s.back().frame - s.front().frame, (int)HintOfLevelOne().size() - 1);
    EXPECT_NEAR(Solution::Ink(out.strokes), out.ink, 0.2f);
    // Its stars are its own; the balance, the unlocks and the gift count stay.
    EXPECT_EQ(PlayerPrefs::GetInt(key, 0), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::totalStar, 0), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::LevelOpen, 0), 4);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::countForGift, 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::StarLevel(0)));
    host.Step(30);
    EXPECT_FALSE(FileIO::Exists(Application::persistentDataPath() + "/0.jpg"));  // no win picture over a stock one
    // Then back where it came from, and a stock level is built by the next play scene.
    ASSERT_TRUE(host.StepUntil([] { return SceneManager::activeSceneName() == "ChooseLevel"; }, 60 * 6));
}

TEST(PlayedLevelTest, RestartingBuildsTheSameLevelAndTheSelectionGoesBackToStockLevels) {
    TestHost setup(Scene("Menu"));
    PlayedLevel::Request r;
    r.level = LevelOne().level;
    r.title = "Again";
    PlayedLevel::Arm(r);
    TestHost host(Scene("MainGame"));
    host.Step(60);
    GameManager::Instance()->ReplayClick();
    ASSERT_TRUE(
        host.StepUntil([] { return GameManager::HasInstance() && GameManager::Instance()->playFrame() == 1; }, 60 * 5));
    ASSERT_NE(GameManager::Instance()->played(), nullptr);
    EXPECT_EQ(GameManager::Instance()->txtLevel->text, "Again");
    // Nothing is armed once the level is running: a play scene reached from elsewhere builds a stock level.
    EXPECT_EQ(PlayedLevel::Take(), nullptr);
}

TEST(PlayedLevelTest, AHintOnAPlayersLevelDrawsItsSolutionAndIsPaidEachTime) {
    TestHost setup(Scene("Menu"));
    PlayedLevel::Request r;
    r.level = LevelOne().level;
    r.title = "Hinted";
    r.hint = {{{-3.3f, 1.7f, 0}, {0.9f, 0.1f, 0}}};
    PlayedLevel::Arm(r);
    TestHost host(Scene("MainGame", {{"hintNum", "150"}}));
    host.Step(60);
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        GameManager::Instance()->showHintBoard();
        GameManager::Instance()->UsehintClick();
        // The stock levels' "paid until won" is kept by level number, and a player's level has none.
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::hintNum, 0), 150 - 50 * use);
        EXPECT_FALSE(PlayerPrefs::HasKey(Keys::hintPaidLevel));
        ASSERT_TRUE(host.StepUntil(
            [] { return GameManager::HasInstance() && GameManager::Instance()->playFrame() == 1; }, 60 * 5));
        ASSERT_NE(GameManager::Instance()->played(), nullptr);
        ASSERT_EQ(GameManager::Instance()->listHintLine.size(), 1u);
        host.Step(60);
    }
}

// A level tested before its first win has no solution: its hint button is not offered, and a press where it would be,
// or a use asked for all the same, takes no hints.
TEST(PlayedLevelTest, ALevelWithoutASolutionOffersNoHint) {
    for (bool solved : {true, false}) {
        SCOPED_TRACE(solved ? "with a solution" : "without one");
        TestHost setup(Scene("Menu"));
        PlayedLevel::Request r;
        r.level = LevelOne().level;
        r.title = "Tested";
        if (solved) r.hint = {{{-3.3f, 1.7f, 0}, {0.9f, 0.1f, 0}}};
        PlayedLevel::Arm(r);
        TestHost host(Scene("MainGame", {{"hintNum", "150"}}));
        host.Step(60);
        GameManager* gm = GameManager::Instance();
        ASSERT_TRUE(gm->HintButton);
        EXPECT_EQ(gm->HintButton->activeSelf(), solved);
        gm->showHintBoard();
        host.Step(30);
        EXPECT_EQ(gm->HintPanel->activeSelf(), solved);
        gm->UsehintClick();
        host.Step();
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::hintNum, 0), solved ? 100 : 150);
    }
}

TEST(PlayerLevelStoreTest, SavedLevelsListLoadAndGoWithTheirPictureAndStars) {
    TestHost host(Scene("Menu"));
    PlayerLevel a = LevelOne("First"), b = LevelOne("Second");
    b.level.objects.pop_back();
    std::string idA, idB, why;
    // Looking up in a new data folder (a refused import does) makes no folder; the first save does.
    EXPECT_TRUE(PlayerLevelStore::List().empty());
    EXPECT_EQ(PlayerLevelStore::FindDigest(a.Digest()), "");
    EXPECT_FALSE(FileIO::Exists(PlayerLevelStore::Folder()));
    ASSERT_TRUE(PlayerLevelStore::Save(a, idA, why)) << why;
    ASSERT_TRUE(PlayerLevelStore::Save(b, idB, why)) << why;
    EXPECT_NE(idA, idB);
    EXPECT_TRUE(PlayerLevelStore::IsValidId(idA));
    auto list = PlayerLevelStore::List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(PlayerLevelStore::FindDigest(a.Digest()), idA);
    // Saving under its id again replaces the level; the title is not part of the digest.
    a.title = "First again";
    ASSERT_TRUE(PlayerLevelStore::Save(a, idA, why));
    EXPECT_EQ(PlayerLevelStore::List().size(), 2u);
    PlayerLevel back;
    ASSERT_TRUE(PlayerLevelStore::Load(idA, back, why)) << why;
    EXPECT_EQ(back.title, "First again");
    EXPECT_EQ(back.Digest(), a.Digest());
    EXPECT_EQ(PlayerLevel::CanonicalText(back.level),
              PlayerLevel::CanonicalText(PlayerLevelStore::PlayRequest(idA, a).level));
    // Deleting takes the picture and the best stars with it.
    ASSERT_TRUE(FileIO::WriteAllText(PlayerLevelStore::PreviewPath(idA), "jpg"));
    PlayerPrefs::SetInt(Keys::StarPlayerLevel(a.Digest()), 2);
    EXPECT_EQ(PlayerLevelStore::BestStars(a.Digest()), 2);
    EXPECT_TRUE(PlayerLevelStore::Delete(idA));
    EXPECT_FALSE(FileIO::Exists(PlayerLevelStore::PreviewPath(idA)));
    EXPECT_EQ(PlayerLevelStore::BestStars(a.Digest()), 0);
    ASSERT_EQ(PlayerLevelStore::List().size(), 1u);
    EXPECT_EQ(PlayerLevelStore::List()[0].id, idB);
    // Ids are file names only.
    for (const char* bad : {"", "../prefs", "a/b", "ABC", "x.json"}) EXPECT_FALSE(PlayerLevelStore::IsValidId(bad));
    EXPECT_FALSE(PlayerLevelStore::Load("../x", back, why));
}

TEST(PlayerLevelTest, TheRecordReadsBackAndItsDigestGuardsTheLevel) {
    TestHost host(Scene("Menu"));
    PlayerLevel p = LevelOne("Tip");
    p.SetProof({{{{-3, 1.7f}, 10}, {{0.9f, 0.1f}, 30}}}, 4.46f);
    EXPECT_FLOAT_EQ(p.level.threeStarLength, 5.4f);  // 1.2 × 4.46 = 5.352, up to a tenth
    nlohmann::json j = p.ToJson();
    PlayerLevel back;
    std::string why;
    ASSERT_TRUE(PlayerLevel::FromJson(j, back, why)) << why;
    EXPECT_TRUE(back.proven);
    ASSERT_EQ(back.solution.size(), 1u);
    EXPECT_EQ(back.solution[0][1].frame, 30);
    EXPECT_EQ(back.Digest(), p.Digest());
    j["level"]["ThreeStarLength"] = 50;
    EXPECT_FALSE(PlayerLevel::FromJson(j, back, why));
    EXPECT_NE(why.find("digest"), std::string::npos);
}

// A jet goes with a shared level: its strength is in the file and the level code and under the digest. Only such a
// level is written in the newer format; one with the usual pumps stays readable by a game that knows no strength.
TEST(PlayerLevelTest, APumpsStrengthTravelsInTheSharedFileAndOnlyItNeedsTheNewerFormat) {
    TestHost host(Scene("Menu"));
    for (float strength : {1.0f, 5.0f}) {
        SCOPED_TRACE(strength);
        PlayerLevel p = LevelOne("Jet");
        for (LevelObject& o : p.level.objects)
            if (o.kind == LevelObjectKind::Pump) o.strength = strength;
        p.SetProof({{{{-3, 1.7f}, 10}, {{0.9f, 0.1f}, 30}}}, 4.46f);
        const std::string text = SharedLevelFile::Write(p);
        EXPECT_EQ(nlohmann::json::parse(text)["format"], strength == 1 ? 1 : 2);
        for (const std::string& code : {std::string(), SharedLevelFile::Code(p)}) {
            PlayerLevel back;
            std::string why;
            ASSERT_TRUE(code.empty() ? SharedLevelFile::Read(text, back, why)
                                     : SharedLevelFile::ReadCode(code, back, why))
                << why;
            EXPECT_EQ(back.level.objects, p.level.objects);
            EXPECT_EQ(back.Digest(), p.Digest());
        }
    }
}

TEST(PlayerLevelTest, TitlesAndFileNamesAreCleaned) {
    struct Case {
        const char* title;
        const char* clean;
        const char* file;
    };
    const Case cases[] = {
        {"  Big drop  ", "Big drop", "Big_drop"},
        {"../../etc/passwd", "../../etc/passwd", "etc_passwd"},
        {"line\nbreak\t", "linebreak", "linebreak"},
        {"", "My level", "My_level"},
        {"***", "***", "level"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", "t"},
        {"0123456789012345678901234567890123456789-too-long", "0123456789012345678901234567890123456789",
         "0123456789012345678901234567890123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(PlayerLevel::CleanTitle(c.title), c.clean);
        EXPECT_EQ(PlayerLevel::SafeFileName(PlayerLevel::CleanTitle(c.title)), c.file);
    }
}

TEST(LevelProofTest, AReplayOfARecordedWinDrawsTheSameStrokesAtTheSameFramesAndWins) {
    PlayerLevel level;
    {
        TestHost setup(Scene("Menu"));
        level = LevelOne("Recorded");
    }
    PlayedLevel::Request r;
    r.level = level.level;
    r.record = true;
    PlayedLevel::Arm(r);
    {
        TestHost host(Scene("MainGame"));
        host.Step(100);
        std::vector<Vector2> hint = HintOfLevelOne();
        // A pause on the way, as a hand makes: the replay must keep it.
        std::vector<Vector2> held(hint.begin(), hint.begin() + 4);
        held.insert(held.end(), 10, hint[4]);
        held.insert(held.end(), hint.begin() + 5, hint.end());
        host.Stroke(held);
        ASSERT_TRUE(host.StepUntil([] { return PlayedLevel::Last().won; }, 60 * 20));
    }
    PlayedLevel::Outcome played = PlayedLevel::Last();
    level.SetProof(played.strokes, played.ink);
    LevelProof::RunOptions ro;
    ro.record = true;
    LevelProof::Result replay = LevelProof::Replay(level, ro);
    ASSERT_TRUE(replay.won) << replay.why;
    EXPECT_EQ(replay.stars, 3);
    EXPECT_FLOAT_EQ(replay.ink, played.ink);
    ASSERT_EQ(replay.strokes.size(), played.strokes.size());
    const SolutionStroke &a = played.strokes[0], &b = replay.strokes[0];
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].frame, b[i].frame) << i;
        EXPECT_NEAR(a[i].pos.x, b[i].pos.x, 1e-3f) << i;
        EXPECT_NEAR(a[i].pos.y, b[i].pos.y, 1e-3f) << i;
    }
}
