#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "authoring/AuthoringKeys.h"
#include "controllers/VictoryManager.h"
#include "gameplay/AuthoringHook.h"
#include "gameplay/Chapters.h"
#include "gameplay/Cup.h"
#include "gameplay/CupGauge.h"
#include "gameplay/DrawingHand.h"
#include "gameplay/GameManager.h"
#include "gameplay/HintFile.h"
#include "gameplay/HudNote.h"
#include "gameplay/LevelFormat.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Prefabs.h"
#include "gameplay/StarSlider.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/image/Image.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "screen/ViewFitter.h"
#include "support/StoreHolder.h"
#include "support/TestHost.h"
#include "transition/SceneTransition.h"
#include "ui/SaveNotice.h"

namespace {
TestHost::Options PlayAt(int level, std::vector<std::pair<std::string, std::string>> prefs = {}) {
    TestHost::Options o;
    o.startScene = "MainGame";
    o.prefs = std::move(prefs);
    o.prefs.push_back({"curLevel", std::to_string(level)});
    return o;
}
GameManager* PlayGM() { return GameManager::Instance(); }

int LineCount() { return (int)PlayGM()->lineCreator->transform()->childCount(); }
}  // namespace

TEST(PlaySceneTest, AFirstStartShowsTheDefaults) {
    TestHost host(PlayAt(1));
    host.Step();
    EXPECT_EQ(PlayGM()->txtTotalStar->text, "0") << "a new player has earned no stars";
    EXPECT_EQ(PlayGM()->txtLevel->text, "1");
    EXPECT_EQ(PlayerPrefs::GetInt("hintNum"), 150);
    EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING);
    EXPECT_FALSE(SceneTransition::Instance()->isTransition);
}

TEST(PlaySceneTest, VictoryStarAccounting) {
    struct Case {
        const char* what;
        int level, levelOpen, best, gift, stars;
        int wantTotal, wantBest, wantOpen, wantGift;
    };
    const Case cases[] = {
        {"first win", 1, 1, -1, 0, 3, 3, 3, 2, 1},
        {"better win", 4, 9, 1, 1, 3, 2, 3, 9, 2},
        {"equal win", 4, 9, 2, 1, 2, 0, 2, 9, 1},
        {"0-star win on the highest level", 5, 5, -1, 0, 0, 0, -1, 6, 0},
        {"gift counter capped", 3, 9, 0, 2, 1, 1, 1, 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::string>> prefs = {{"LevelOpen", std::to_string(c.levelOpen)},
                                                                  {"countForGift", std::to_string(c.gift)}};
        if (c.best >= 0) prefs.push_back({"star_lv" + std::to_string(c.level), std::to_string(c.best)});
        TestHost host(PlayAt(c.level, prefs));
        host.Step();
        PlayGM()->starSlider->starNum = c.stars;
        PlayGM()->StartRoutine(PlayGM()->VictoryIEnumerator());
        EXPECT_EQ(GameManager::GameStatus, GameStatus::VICTORY);
        EXPECT_EQ(VictoryManager::numStar, c.stars);
        EXPECT_EQ(PlayerPrefs::GetInt("totalStar", 0), c.wantTotal);
        std::string k = "star_lv" + std::to_string(c.level);
        EXPECT_EQ(PlayerPrefs::HasKey(k) ? PlayerPrefs::GetInt(k) : -1, c.wantBest);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelOpen", 1), c.wantOpen);
        EXPECT_EQ(PlayerPrefs::GetInt("countForGift", 0), c.wantGift);
    }
}

TEST(PlaySceneTest, VictoryComesWithTheLastOfThreeCups) {
    TestHost host(PlayAt(1));
    host.Step();
    Transform* level = PlayGM()->transform()->GetChild(0);
    for (float x : {-3.0f, 0.0f}) {
        LevelObject o;
        o.kind = LevelObjectKind::Cup;
        o.pos = {x, -7.0f};
        Prefabs::BuildLevelObject(o, level);
    }
    ASSERT_EQ(PlayGM()->GetComponentsInChildren<Cup>().size(), 3u);
    PlayGM()->DayNuoc({0, 0});
    PlayGM()->DayNuoc({0, 0});
    EXPECT_NE(GameManager::GameStatus, GameStatus::VICTORY);
    PlayGM()->DayNuoc({0, 0});
    EXPECT_EQ(GameManager::GameStatus, GameStatus::VICTORY);
}

TEST(PlaySceneTest, TheMeterDropsStarsAtItsThresholds) {
    TestHost host(PlayAt(1));
    host.Step();
    StarSlider* s = PlayGM()->starSlider;
    s->setThreeStarLength(2);
    s->Drawed(3.0f);  // 1.5 × the three-star length
    EXPECT_FLOAT_EQ(s->fill(), 0.5f);
    EXPECT_EQ(s->starNum, 2);
    s->Drawed(3.5f);  // past 3 ×
    EXPECT_EQ(s->fill(), 0.0f);
    EXPECT_EQ(s->starNum, 0);
    s->Drawed(5);
    EXPECT_EQ(s->starNum, 0) << "each threshold is passed once";
}

TEST(PlaySceneTest, ATapOrATooShortStrokeLeavesNoLineAndDoesNotStartPlay) {
    TestHost host(PlayAt(1));
    host.Step();
    host.Tap(TestHost::ScreenOf({0, -7}));
    // The whole stroke is only 0.1 units long, while the one further down spans a full unit and is
    // kept. Play starts with a kept line, not with a touch.
    host.Stroke({{0, -7}, {0.05f, -7}, {0.1f, -7}});
    host.Step();
    EXPECT_EQ(LineCount(), 0);
    EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING);
    host.Stroke({{-2, -7}, {-1.5f, -7}, {-1, -7}});
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PLAYING);
}

TEST(PlaySceneTest, LinesStayOutOfTheDepthOfCupsButMayHookOverARim) {
    const float rimY = 0.8f, openBottom = rimY - Cup::kOpenMouthDepth;
    // Strokes in a cup's own frame (its units); each is drawn first thing in a fresh level.
    struct Case {
        const char* what;
        std::vector<Vector2> stroke;
        int points;    // points the line should keep (0: no line at all, -1: any)
        float lowest;  // the line reaches at least this low (cup units)
    };
    std::vector<Vector2> down;
    for (float y = rimY + 1.2f; y >= -0.4f; y -= 0.17f) down.push_back({0, y});
    const Case cases[] = {
        {"a stroke that begins deep inside and stays there", {{0, -0.2f}, {-0.2f, -0.2f}, {-0.2f, -0.4f}}, 0, 0},
        {"a stroke straight down into the mouth", down, -1, rimY - 0.1f},
        {"a hook up over the left rim and down into the mouth",
         {{-1.0f, 0.3f}, {-0.9f, 0.75f}, {-0.7f, 1.05f}, {-0.45f, 1.1f}, {-0.3f, 0.9f}, {-0.28f, 0.65f}},
         6,
         0.65f},
        {"a stroke that begins in the open top of the mouth", {{0.1f, 0.7f}, {0.1f, 1.0f}, {0.1f, 1.3f}}, 3, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host(PlayAt(1));
        host.Step();
        // A cup of its own low on the left, where level 1 has nothing else.
        LevelObject o;
        o.kind = LevelObjectKind::Cup;
        o.pos = {-3.0f, -6.0f};
        Prefabs::BuildLevelObject(o, PlayGM()->transform());
        host.Step();
        Transform* cup = PlayGM()->GetComponentsInChildren<Cup>().back()->transform();
        std::vector<Vector2> world;
        for (Vector2 p : c.stroke) world.push_back(cup->TransformPoint(p));
        host.Stroke(world);
        if (c.points == 0) {
            EXPECT_EQ(LineCount(), 0);
            EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING);
            continue;
        }
        ASSERT_EQ(LineCount(), 1);
        auto* line = PlayGM()->lineCreator->transform()->GetChild(0)->gameObject()->GetComponent<LineRenderer>();
        if (c.points > 0) {
            EXPECT_EQ(line->positionCount(), c.points) << "a step was refused";
        }
        // The line has only just become a body: its points still lie where they were drawn. Only those above
        // the cup's inside count (a hook begins outside it).
        float lowest = 1e9f;
        for (int i = 0; i < line->positionCount(); ++i) {
            Vector3 w = line->GetPosition(i);
            Vector2 p = cup->InverseTransformPoint({w.x, w.y});
            if (std::fabs(p.x) < 0.4f) lowest = std::min(lowest, p.y);
        }
        EXPECT_LE(lowest, c.lowest + 0.01f);
        EXPECT_GE(lowest, openBottom - 0.01f) << "the line went deep into the cup";
    }
}

TEST(PlaySceneTest, LinesStayOutFromUnderTheHud) {
    TestHost host(PlayAt(1));
    host.Step();
    // A stroke up to the top edge of the screen ends below the HUD band.
    Camera* cam = Camera::main();
    Rect band = PlayGM()->lineCreator->hudBand->GetWorldRect();
    float bandBottom = cam->ScreenToWorldPoint({0, band.y, 0}).y;
    std::vector<Vector2> up;
    for (float y = 0; y <= cam->viewRect().y + cam->viewRect().height; y += 0.2f) up.push_back({4.6f, y});
    host.Stroke(up);
    ASSERT_EQ(LineCount(), 1);
    auto* line = PlayGM()->lineCreator->transform()->GetChild(0)->gameObject()->GetComponent<LineRenderer>();
    float highest = -1e9f;
    for (int i = 0; i < line->positionCount(); ++i) highest = std::max(highest, line->GetPosition(i).y);
    EXPECT_LT(highest, bandBottom);
    EXPECT_GT(highest, bandBottom - 0.5f) << "the line stops where the band begins";
}

TEST(PlaySceneTest, AStrokeIntoAnObstacleStopsAndShowsThePreview) {
    TestHost host(PlayAt(1));
    host.Step();
    // A wall standing across the stroke's way at x = 1.5, low in the view where no level object lies.
    LevelObject wall;
    wall.kind = LevelObjectKind::Wall;
    wall.pos = {1.5f, -8.0f};
    wall.size = {2.0f, 0.3f};
    wall.rotation = 90;
    Prefabs::BuildLevelObject(wall, PlayGM()->transform());
    host.Step();
    std::vector<Vector2> pts;
    for (float x = -1.0f; x <= 2.6f; x += 0.3f) pts.push_back({x, -8.0f});
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            host.Down(TestHost::ScreenOf(pts[i]));
        else
            host.Move(TestHost::ScreenOf(pts[i]));
        host.Step();
    }
    LineRenderer* preview = PlayGM()->lineCreator->preview();
    EXPECT_TRUE(preview->enabled());
    auto* line = PlayGM()->lineCreator->activeLine->GetComponent<LineRenderer>();
    EXPECT_LT(line->GetPosition(line->positionCount() - 1).x, 1.35f);
    host.Move(TestHost::ScreenOf({0.9f, -6.5f}));  // back to a free direction
    host.Step();
    EXPECT_FALSE(preview->enabled());
}

TEST(PlaySceneTest, EachLineHasItsOwnInkBudget) {
    TestHost host(PlayAt(1));
    host.Step();
    LineCreator* lc = PlayGM()->lineCreator;
    PlayGM()->starSlider->setThreeStarLength(0.3f);  // a line may grow to 3 × 0.3 + 1 = 1.9
    std::vector<Vector2> pts;
    for (float x = -5.0f; x <= 0.0f; x += 0.2f) pts.push_back({x, -8.0f});
    host.Stroke(pts);
    auto* line = lc->transform()->GetChild(0)->gameObject()->GetComponent<LineRenderer>();
    float len = 0;
    for (int i = 1; i < line->positionCount(); ++i)
        len += Vector3::Distance(line->GetPosition(i), line->GetPosition(i - 1));
    EXPECT_GT(len, 1.9f) << "the step that carries it past the budget is accepted";
    EXPECT_LT(len, 2.2f);
}

TEST(PlaySceneTest, ACupCountsThirtyDropletsAndReportsOnce) {
    TestHost host(PlayAt(1));
    host.Step();
    Cup* cup = PlayGM()->GetComponentInChildren<Cup>();
    Vector3 c = cup->transform()->position();
    Template drop = Prefabs::Droplet();
    auto fill = [&](int n) {
        for (int i = 0; i < n; ++i)
            Instantiate(drop, Vector3{c.x - 0.3f + 0.2f * (i % 4), c.y - 0.7f + 0.2f * (i / 4), 0}, 0);
    };
    fill(29);
    host.Step();
    EXPECT_EQ(cup->lastCount(), 29);
    EXPECT_EQ(cup->face(), 1);
    EXPECT_EQ(PlayGM()->numCup, 0);
    fill(1);
    host.Step();
    EXPECT_EQ(cup->face(), 2);
    EXPECT_EQ(GameManager::GameStatus, GameStatus::VICTORY);
    host.Step(5);
    EXPECT_EQ(PlayGM()->numCup, 1) << "a full cup reports itself once";
}

TEST(PlaySceneTest, TheCountDownRestartsAnUnsolvedLevelEightSecondsLater) {
    TestHost host(PlayAt(1));
    host.Step();
    GameManager::GameStatus = GameStatus::PLAYING;
    PlayGM()->StartCountDown();
    host.Step(60 * 8 - 2);
    EXPECT_FALSE(SceneTransition::Instance()->isTransition);
    host.Step(3);
    EXPECT_TRUE(SceneTransition::Instance()->isTransition) << "ReplayClick asked for the play scene again";
}

TEST(PlaySceneTest, TheLastThreeSecondsShowLargeDarkNumbersWithATickEach) {
    TestHost host(PlayAt(1));
    host.Step();  // still waiting: no pump starts a count-down of its own
    PlayGM()->StartCountDown();
    auto* tick = PlayGM()->txtCountDown->gameObject()->GetComponent<AudioSource>();
    ASSERT_NE(tick, nullptr);
    host.Step(60 * 3 + 30);
    EXPECT_EQ(PlayGM()->txtCountDown->text, "4");
    EXPECT_EQ(PlayGM()->txtCountDown->color().a, 0) << "hidden before 3";
    EXPECT_EQ(tick->playedCount(), 0) << "the hidden numbers make no sound";
    host.Step(60);
    EXPECT_EQ(PlayGM()->txtCountDown->text, "3");
    Color c = PlayGM()->txtCountDown->color();
    EXPECT_NEAR(c.a, 0.7f, 0.01f);
    EXPECT_LT(c.r + c.g + c.b, 1.0f) << "dark, to read over the sky and the water";
    EXPECT_EQ(tick->playedCount(), 1);
    host.Step(60 * 2);
    EXPECT_EQ(PlayGM()->txtCountDown->text, "1");
    EXPECT_EQ(tick->playedCount(), 3);
}

TEST(PlaySceneTest, TheCountDownDoesNothingAfterVictory) {
    TestHost host(PlayAt(1));
    host.Step();
    PlayGM()->StartCountDown();
    GameManager::GameStatus = GameStatus::VICTORY;
    host.Step(60 * 9);
    EXPECT_FALSE(SceneTransition::Instance()->isTransition);
}

TEST(PlaySceneTest, TheBackKeyIsIgnoredWhilePausedOrWonAndPausesRunningPlay) {
    for (GameStatus s : {GameStatus::PAUSE, GameStatus::VICTORY}) {
        TestHost host(PlayAt(1));
        host.Step();
        // The status is forced without a popup or a win routine, so only the key's own handling of
        // that status is under test.
        GameManager::GameStatus = s;
        host.Back();
        // Seventy frames leave time for a scene change to show, had the key started one.
        host.Step(70);
        EXPECT_EQ(SceneManager::activeSceneName(), "MainGame");
    }
    TestHost host(PlayAt(1));
    host.Step();
    host.Back();
    host.Step(70);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainGame");
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PAUSE) << "running play pauses on the back key";
}

TEST(PlaySceneTest, PreviewRegionIsTheCentredSquare) {
    int y, side;
    GameManager::PreviewRegion(1080, 1920, y, side);
    EXPECT_EQ(y, 420);
    EXPECT_EQ(side, 1080);
    // The offset is half of what the height exceeds the width by: (1920 - 1080) / 2 = 420. Here
    // (2339 - 1080) / 2 = 629.5 is cut to 629.
    GameManager::PreviewRegion(1080, 2339, y, side);
    EXPECT_EQ(y, 629);
}

TEST(PlaySceneTest, ScaleTextureSamplesLowerLeftCorners) {
    Image src(4, 4);
    // Red grows with x and green with y, so a pixel's colour tells where it was sampled.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.SetPixel(x, y, Color{x / 3.0f, y / 3.0f, 0, 1});
    Image out = GameManager::ScaleTexture(src, 2, 2);
    ASSERT_EQ(out.Width(), 2);
    EXPECT_NEAR(out.GetPixel(0, 0).r, 0, 0.01) << "(0, 0) samples the lower-left corner, clamped to the first texel";
    // Target pixel 1 of 2 samples at 1/2 = 0.5, its lower-left corner. Sampling at pixel centres
    // would read 0.75 and give a brighter red.
    EXPECT_NEAR(out.GetPixel(1, 1).r, src.GetPixelBilinear(0.5f, 0.5f).r, 0.01);
}

TEST(PlaySceneTest, HintLinesRoundTripThroughTheAuthoringWriter) {
    auto dir = std::filesystem::temp_directory_path() / ("brimly-hints-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "hints");
    setenv("BRIMLY_AUTHORING_ASSETS", dir.c_str(), 1);
    AuthoringKeys::Register();
    TestHost host(PlayAt(7));
    host.Step();
    host.Stroke({{-2, -8}, {-1.5f, -8.1f}, {-0.95f, -8.3f}});
    host.Stroke({{1.25f, -8}, {2.0f, -8}});
    PlayGM()->lineCreator->SaveHintToPrefab();
    AuthoringHook::Clear();
    unsetenv("BRIMLY_AUTHORING_ASSETS");
    std::ifstream f(dir / "hints" / "hint7.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(f)), {});
    // The strokes went through screen pixels; the file holds what the lines hold, exactly.
    auto lines = HintFile::Parse(text);
    ASSERT_EQ(lines.size(), 3u) << "the empty text after the last line end is an empty line";
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_TRUE(lines[2].empty());
    EXPECT_NEAR(lines[0][2].x, -0.95f, 1e-3);
    EXPECT_NEAR(lines[1][1].x, 2.0f, 1e-3);
    EXPECT_EQ(text.substr(text.size() - 3), " \r\n") << "each point is followed by a space, each line by CR LF";
    auto drawn = PlayGM()->lineCreator->GetComponentsInChildren<LineRenderer>(true);
    ASSERT_EQ(drawn.size(), 3u);
    for (int k = 0; k < drawn[1]->positionCount(); ++k) {
        EXPECT_EQ(lines[0][k].x, drawn[1]->GetPosition(k).x) << "floats round-trip exactly";
        EXPECT_EQ(lines[0][k].y, drawn[1]->GetPosition(k).y);
    }
    std::filesystem::remove_all(dir);
}

TEST(HintFileTest, ParsesPointsAndSkipsWhatIsNotANumber) {
    struct Case {
        const char* text;
        // Expected number of points on each line, with one entry per line, empty lines included.
        std::vector<size_t> sizes;
        bool problem;
    };
    // A lone number at the end of a line is dropped without a complaint. Something that is no
    // finite number ends its line with the points read so far and reports a problem, but the next
    // line is still read: "1 2 x 4 5 6" keeps one point and "7 8" keeps its own. Empty text is one
    // empty line.
    const Case cases[] = {
        {"1.5 -2 3 4.25 ", {2}, false},
        {"0 0 1 1 \r\n2 2 3 3 \r\n", {2, 2, 0}, false},
        {"1 2 3 ", {1}, false},
        {"1 2 x 4 5 6 \r\n7 8 ", {1, 1}, true},
        {"", {0}, false},
        {"1 2 nan 4 ", {1}, true},
        {"inf 2 ", {0}, true},
        {"1 -infinity ", {0}, true},
        {"0.0005 -0.00001 ", {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problems;
        auto lines = HintFile::Parse(c.text, &problems);
        ASSERT_EQ(lines.size(), c.sizes.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), c.sizes[i]);
        EXPECT_EQ(!problems.empty(), c.problem);
    }
    auto l = HintFile::Parse("1.5 -2 3 4.25 ");
    EXPECT_FLOAT_EQ(l[0][0].x, 1.5f);
    EXPECT_FLOAT_EQ(l[0][0].y, -2);
    EXPECT_FLOAT_EQ(l[0][1].y, 4.25f);
}

TEST(HintFileTest, PointsAreWrittenInFixedNotationThatReadsBackExactly) {
    struct Case {
        float v;
        const char* text;
    };
    // Small values are spelled out with their zeros and no exponent. Negative zero loses its sign,
    // and NaN and infinity become 0, so the text of a single float can always be read as a number.
    const Case cases[] = {{0.0005f, "0.0005"},       {-0.0000123f, "-0.0000123"}, {1.5f, "1.5"}, {-0.0f, "0"},
                          {12345.678f, "12345.678"}, {3e-8f, "0.00000003"},       {NAN, "0"},    {INFINITY, "0"}};
    for (const Case& c : cases) EXPECT_EQ(HintFile::FormatFloat(c.v), c.text);
    // The middle point has a NaN for x. Format drops such a point whole and does not write it as
    // 0, which would move the line; the third point therefore reads back at index 1.
    HintFile::Line line{{0.0005f, 1e-6f, 0}, {NAN, 2, 0}, {-4.25f, 1e-9f, 0}};
    std::string text = HintFile::Format({line});
    EXPECT_EQ(text.find('e'), std::string::npos) << text;
    auto back = HintFile::Parse(text);
    ASSERT_EQ(back[0].size(), 2u) << "a point that is not a number is left out";
    EXPECT_EQ(back[0][0].y, 1e-6f);
    EXPECT_EQ(back[0][1].y, 1e-9f);
}

// The level on screen is the one the win, the preview and the next level are counted for.
TEST(PlaySceneTest, AStoredLevelOutsideTheListPlaysAndCreditsLevelOne) {
    for (const char* level : {"0", "101", "500", "-3", "-2147483648", "2147483647"}) {
        SCOPED_TRACE(level);
        TestHost::Options o;
        o.startScene = "MainGame";
        o.prefs = {{"curLevel", level}, {"LevelOpen", "1"}};
        TestHost host(o);
        host.Step();
        EXPECT_EQ(PlayGM()->builtLevel(), 1);
        EXPECT_TRUE(host.LogContains("cannot be built; playing level 1"));
        EXPECT_GT(PlayGM()->GetComponentsInChildren<Cup>().size(), 0u);
        EXPECT_EQ(PlayerPrefs::GetInt("curLevel"), 1);
        EXPECT_EQ(PlayGM()->txtLevel->text, "1");

        PlayGM()->starSlider->starNum = 2;
        PlayGM()->StartRoutine(PlayGM()->VictoryIEnumerator());
        host.Step(30);
        EXPECT_EQ(PlayerPrefs::GetInt("star_lv1", -1), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelOpen"), 2);
        std::vector<std::string> keys;
        for (auto& [k, v] : PlayerPrefs::AllSorted()) keys.push_back(k);
        EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](auto& k) { return k.starts_with("star_lv"); }), 1);
        EXPECT_TRUE(FileIO::Exists(Application::persistentDataPath() + "/1.jpg"));
        EXPECT_FALSE(FileIO::Exists(Application::persistentDataPath() + "/" + std::string(level) + ".jpg"));
    }
}

// Stored values at the ends of the 32-bit range: the win's arithmetic stops at the ends.
TEST(PlaySceneTest, AWinOnExtremeStoredValuesSaturates) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> prefs;
        int stars, wantTotal;
    };
    const Case cases[] = {
        {"full balance", {{"totalStar", "2147483647"}}, 3, INT32_MAX},
        {"far negative best", {{"star_lv1", "-2147483648"}, {"totalStar", "5"}}, 1, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host(PlayAt(1, c.prefs));
        host.Step();
        PlayGM()->starSlider->starNum = c.stars;
        PlayGM()->StartRoutine(PlayGM()->VictoryIEnumerator());
        EXPECT_EQ(PlayerPrefs::GetInt("totalStar"), c.wantTotal);
        EXPECT_EQ(PlayGM()->txtTotalStar->text, std::to_string(c.wantTotal));
    }
}

TEST(ViewFitterTest, ThePlayAreaStaysWholeOnEveryScreenShape) {
    struct Case {
        float w, h, size;
    };
    // Size × aspect is the half width on view, 5.4 for a 9:16 screen of size 9.6. A narrower
    // screen grows the size to keep those 5.4, so 1080 × 2339 needs about 11.7. A wider one keeps
    // 9.6 and shows more at the sides.
    const Case cases[] = {{1080, 1920, 9.6f}, {1080, 2339, 5.4f * 2339 / 1080}, {1440, 1920, 9.6f}, {720, 1280, 9.6f}};
    for (const Case& c : cases) EXPECT_NEAR(ViewFitter::SizeFor(c.w / c.h), c.size, 1e-4) << c.w << "x" << c.h;
}

TEST(LevelFormatTest, AWrittenLevelReadsBackTheSameAndMalformedFilesAreRefused) {
    LevelData l;
    l.number = 7;
    l.name = "Keyhole";
    l.threeStarLength = 6.9f;
    LevelObject cup;
    cup.kind = LevelObjectKind::Cup;
    cup.pos = {-3.6f, 0.1f};
    LevelObject poly;
    poly.kind = LevelObjectKind::Polygon;
    poly.points = {{0, 0}, {1, 0}, {0.5f, 0.7f}};
    l.objects = {cup, poly};
    std::string text = LevelFormat::Write(l);
    // The float nearest to -3.6 has a long tail when printed as a double; the writer must give the
    // short form that still reads back as the same float.
    EXPECT_NE(text.find("-3.6,"), std::string::npos) << "floats are written as people write them: " << text;
    LevelData back;
    std::string err;
    ASSERT_TRUE(LevelFormat::Parse(text, back, err)) << err;
    EXPECT_EQ(back.objects.size(), 2u);
    EXPECT_EQ(back.objects[0].pos.x, -3.6f);
    EXPECT_EQ(back.objects[1].points.size(), 3u);
    // In order: no text, a root that is not an object, a missing length, a negative length, an
    // unknown type, an outline with a single point, and a position far out of range.
    const char* bad[] = {"",
                         "[]",
                         "{\"objects\": []}",
                         "{\"ThreeStarLength\": -1, \"objects\": []}",
                         "{\"ThreeStarLength\": 5, \"objects\": [{\"type\": \"dragon\"}]}",
                         "{\"ThreeStarLength\": 5, \"objects\": [{\"type\": \"polygon\", \"points\": [[0, 0]]}]}",
                         "{\"ThreeStarLength\": 5, \"objects\": [{\"type\": \"wall\", \"pos\": [1e30, 0]}]}"};
    for (const char* b : bad) EXPECT_FALSE(LevelFormat::Parse(b, back, err)) << b;

    // An outline may have up to 256 points; more is refused by the loader with a clear reason.
    for (size_t n : {LevelFormat::kMaxPolygonPoints, LevelFormat::kMaxPolygonPoints + 1, size_t{3000}}) {
        poly.points.clear();
        // The points lie evenly on a unit circle, so they are distinct at each count and only
        // their number decides the outcome.
        for (size_t i = 0; i < n; ++i) {
            float a = 6.2831853f * (float)i / (float)n;
            poly.points.push_back({std::cos(a), std::sin(a)});
        }
        l.objects = {poly};
        bool fits = n <= LevelFormat::kMaxPolygonPoints;
        // Write takes an outline of any length here; the limit is applied on reading, with 256
        // points accepted and 257 refused.
        EXPECT_EQ(LevelFormat::Parse(LevelFormat::Write(l), back, err), fits) << n;
        if (!fits) {
            EXPECT_NE(err.find("more than 256"), std::string::npos) << err;
        }
    }
}

TEST(PlaySceneTest, StoredPicturesAndColoursThatDoNotReadKeepTheDefaults) {
    TestHost host(
        PlayAt(1, {{"pen", "not picture text!"}, {"glass", "AAAA"}, {"background", "@@"}, {"color", "blue-ish"}}));
    host.Step();
    EXPECT_TRUE(host.LogContains("Invalid hex color code. It should be in the format #RRGGBB or #AARRGGBB."));
    EXPECT_TRUE(host.LogContains("pencil picture could not be read"));
    EXPECT_TRUE(host.LogContains("cup picture could not be read"));
    EXPECT_TRUE(host.LogContains("background could not be read"));
    EXPECT_EQ(PlayGM()->WaterColor->color, (Color{1, 1, 1, 1})) << "water that cannot take the colour is white";
    EXPECT_NE(PlayGM()->Pencil->sprite, nullptr) << "the default pencil stays";
    EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING);
}

// Level 2's hint begins where the hidden rewarded-video popup keeps its button. A stroke in the scene's
// very first frame, before any Start has run, is still the player's line and no popup's press.
TEST(PlaySceneTest, AStrokeInTheScenesFirstFrameDrawsALine) {
    // No frame is stepped here, unlike in the other scene tests; the stroke itself has to run the
    // first one.
    TestHost host(PlayAt(2));
    std::vector<uint8_t> bytes;
    // The stroke follows the hint from the game's own assets, so it starts exactly where level 2
    // asks the player to begin.
    ASSERT_TRUE(AssetPackage::Read(HintFile::FileName(2), bytes));
    auto hint = HintFile::Parse(std::string(bytes.begin(), bytes.end()));
    // This has to stop the test on failure, because hint[0] is read next.
    ASSERT_FALSE(hint.empty());
    std::vector<Vector2> stroke;
    for (const Vector3& p : hint[0]) stroke.push_back({p.x, p.y});
    host.Stroke(stroke);
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PLAYING);
}

TEST(PlaySceneTest, AQuickCaretWithinOneFrameKeepsItsApexAndPassesOverAPeg) {
    TestHost host(PlayAt(1));
    host.Step();
    // A peg on the chord of the caret, low in the view where level 1 has nothing: only the bent path misses it.
    LevelObject peg;
    peg.kind = LevelObjectKind::Peg;
    peg.pos = {-1.0f, -8.0f};
    peg.radius = 0.25f;
    Prefabs::BuildLevelObject(peg, PlayGM()->transform());
    host.Step();
    const Vector2 from{-2.5f, -8.0f}, apex{-1.0f, -6.5f}, to{0.5f, -8.0f};
    host.Down(TestHost::ScreenOf(from));
    host.Step();
    // The whole caret in one frame: a hand faster than the frames.
    for (float t = 0.25f; t <= 1.0f; t += 0.25f) host.Move(TestHost::ScreenOf(Vector2::Lerp(from, apex, t)));
    for (float t = 0.25f; t <= 1.0f; t += 0.25f) host.Move(TestHost::ScreenOf(Vector2::Lerp(apex, to, t)));
    host.Step();
    host.Up(TestHost::ScreenOf(to));
    host.Step();
    ASSERT_EQ(LineCount(), 1);
    auto* line = PlayGM()->lineCreator->transform()->GetChild(0)->gameObject()->GetComponent<LineRenderer>();
    float nearestApex = 1e9f;
    for (int i = 0; i < line->positionCount(); ++i) {
        Vector3 p = line->GetPosition(i);
        nearestApex = std::min(nearestApex, Vector2::Distance({p.x, p.y}, apex));
    }
    EXPECT_LT(nearestApex, 0.05f) << "the corner between two frames was cut";
    Vector3 last = line->GetPosition(line->positionCount() - 1);
    EXPECT_LT(Vector2::Distance({last.x, last.y}, to), 0.05f) << "the peg stopped the stroke";
}

TEST(PlaySceneTest, AStrokePressedOnADropletStartsThere) {
    TestHost host(PlayAt(1));
    host.Step();
    const Vector2 at{-2.0f, -8.0f};
    GameObject* drop = Instantiate(Prefabs::Droplet(), Vector3{at.x, at.y, 0}, 0);
    drop->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);  // it stays under the press
    host.Step();
    host.Stroke({at, {-1.7f, -8.0f}, {-1.4f, -8.0f}, {-1.1f, -8.0f}});
    ASSERT_EQ(LineCount(), 1);
    auto* line = PlayGM()->lineCreator->transform()->GetChild(0)->gameObject()->GetComponent<LineRenderer>();
    Vector3 first = line->GetPosition(0);
    EXPECT_LT(Vector2::Distance({first.x, first.y}, at), 0.02f) << "the droplet held the first point back";
}

TEST(PlaySceneTest, ACupsGaugeFillsTowardThirtyDroplets) {
    const struct {
        int droplets;
        float value;
        Vector2 arcEnd;  // where the arc ends, in the ring's units: it grows clockwise from the top
    } cases[] = {{0, 0, {0, 1}}, {15, 0.5f, {0, -1}}, {30, 1, {0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.droplets);
        TestHost host(PlayAt(1));
        host.Step();
        Cup* cup = PlayGM()->GetComponentInChildren<Cup>();
        CupGauge* gauge = cup->GetComponentInChildren<CupGauge>();
        ASSERT_NE(gauge, nullptr);
        Vector3 at = cup->transform()->position();
        for (int i = 0; i < c.droplets; ++i)
            Instantiate(Prefabs::Droplet(), Vector3{at.x - 0.3f + 0.2f * (i % 4), at.y - 0.7f + 0.2f * (i / 4), 0}, 0);
        host.Step();
        ASSERT_EQ(cup->lastCount(), c.droplets);
        EXPECT_FLOAT_EQ(gauge->value(), c.value);
        LineRenderer* arc = gauge->fill.get();
        EXPECT_EQ(arc->enabled(), c.droplets > 0) << "an empty cup shows only the pale ring";
        if (c.droplets == 0) continue;
        Vector3 end = arc->GetPosition(arc->positionCount() - 1) * (1 / CupGauge::kRadius);
        EXPECT_NEAR(end.x, c.arcEnd.x, 0.01f);
        EXPECT_NEAR(end.y, c.arcEnd.y, 0.01f);
        EXPECT_EQ(arc->color().r, c.value >= 1 ? CupGauge::kFull.r : CupGauge::kFilling.r) << "a full ring turns gold";
    }
}

TEST(PlaySceneTest, TheReasonAnAttemptFailedIsTheSteamWhenHeatTookWhatTheCupsLacked) {
    const struct {
        int shortfall, steamed;
        const char* reason;
    } cases[] = {
        {30, 0, GameManager::kShortOfWater},
        {20, 5, GameManager::kShortOfWater},
        {10, 25, GameManager::kTurnedToSteam},
        {30, 30, GameManager::kTurnedToSteam},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(GameManager::FailureReason(c.shortfall, c.steamed), c.reason) << c.shortfall << " " << c.steamed;
}

TEST(PlaySceneTest, ARestartedLevelSaysWhyAndShowsTheLastStrokesUntilTheFirstNewOne) {
    const struct {
        const char* what;
        bool heatUnderThePump;
        const char* reason;
    } cases[] = {{"the water misses the cup", false, GameManager::kShortOfWater},
                 {"the water falls on a hot plate", true, GameManager::kTurnedToSteam}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host(PlayAt(1));
        host.Step();
        if (c.heatUnderThePump) {
            LevelObject heat;
            heat.kind = LevelObjectKind::Heat;
            heat.pos = {-2.8f, 3.2f};  // just under level 1's pump
            heat.size = {2.0f, 0.3f};
            Prefabs::BuildLevelObject(heat, PlayGM()->transform());
        }
        // A stroke low on the left that starts play and solves nothing.
        const std::vector<Vector2> stroke{{-4, -8}, {-3.5f, -8}, {-3, -8.2f}};
        host.Stroke(stroke);
        // The pump runs dry, the count-down runs out and the level starts again with a note.
        ASSERT_TRUE(
            host.StepUntil([] { return GameManager::HasInstance() && !PlayGM()->note->shown().empty(); }, 60 * 14));
        EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING) << "a fresh start";
        EXPECT_EQ(PlayGM()->note->shown(), c.reason);
        ASSERT_EQ(PlayGM()->listGhostLine.size(), 1u);
        Ref<LineRenderer> ghost = PlayGM()->listGhostLine.front();
        ASSERT_EQ(ghost->positionCount(), 3);
        EXPECT_NEAR(ghost->GetPosition(2).y, -8.2f, 0.01f) << "the stroke as it was drawn";
        EXPECT_LT(ghost->color().a, 0.5f) << "faint";
        host.Stroke({{2, -8}, {2.5f, -8}, {3, -8}});
        host.Step(40);
        EXPECT_TRUE(PlayGM()->listGhostLine.empty());
        EXPECT_FALSE(ghost) << "the ghost went with the first new line";
    }
}

// A win the store cannot take (another copy of the game holds it) is played out and the player is told that the
// progress could not be saved; nothing of it is stored.
TEST(PlaySceneTest, AWinTheStoreRefusesSaysProgressCouldNotBeSaved) {
    TestHost host(PlayAt(1));
    host.Step();
    StoreHolder other(DataPaths::StorePath());
    ASSERT_TRUE(other.Hold());
    PlayGM()->starSlider->starNum = 3;
    PlayGM()->StartRoutine(PlayGM()->VictoryIEnumerator());
    host.Step(2);
    other.Release();
    EXPECT_EQ(GameManager::GameStatus, GameStatus::VICTORY);
    EXPECT_FALSE(PlayerPrefs::HasKey("star_lv1"));
    GameObject* toast = host.Find("Message");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponentInChildren<Text>()->text, SaveNotice::kMessage);
}

TEST(PlaySceneTest, TheFirstLevelsHandAndALevelsTipTeachOnce) {
    const struct {
        const char* what;
        int level;
        std::vector<std::pair<std::string, std::string>> prefs;
        bool hand;
        bool tip;
    } cases[] = {
        {"level 1, never won", 1, {}, true, false},
        {"level 1, won before", 1, {{"star_lv1", "2"}}, false, false},
        {"level 2", 2, {}, false, false},
        {"level 4, the first with heat", 4, {}, false, true},
        {"level 4, its tip seen", 4, {{"tip_lv4", "1"}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host(PlayAt(c.level, c.prefs));
        host.Step();
        EXPECT_EQ(PlayGM()->GetComponentInChildren<DrawingHand>() != nullptr, c.hand);
        const std::string tip = ChapterBook::Packaged().TipFor(c.level);
        EXPECT_EQ(PlayGM()->note->shown(), c.tip ? tip : "");
        if (c.tip) {
            EXPECT_FALSE(tip.empty());
            EXPECT_EQ(PlayerPrefs::GetInt("tip_lv4"), 1) << "shown once";
        }
        if (!c.hand) continue;
        host.Step(60);
        Ref<DrawingHand> hand = PlayGM()->GetComponentInChildren<DrawingHand>();
        EXPECT_GT(hand->stroke->positionCount(), 1) << "it draws its gesture";
        host.Down(TestHost::ScreenOf({2, -8}));
        host.Step(2);
        EXPECT_FALSE(hand) << "gone at the first press";
    }
}

// The note is one line high: every level's tip and every failure reason stays on that line (a long tip wrapped its
// last word below the plate), and a short note after a long one is shown at the note's own size again.
TEST(PlaySceneTest, EveryNoteFitsTheNotesOneLine) {
    TestHost host(PlayAt(2));
    host.Step();
    HudNote* note = PlayGM()->note.get();
    Text* label = note->label.get();
    const int size = label->fontSize;
    const Rect box = label->rectTransform()->rect();
    std::vector<std::string> notes = {GameManager::kShortOfWater, GameManager::kTurnedToSteam};
    for (int level = 1; level <= 100; ++level)
        if (std::string tip = ChapterBook::Packaged().TipFor(level); !tip.empty()) notes.push_back(tip);
    for (const std::string& text : notes) {
        SCOPED_TRACE(text);
        note->Show(text, 1);
        Vector2 need = label->PreferredSize();
        EXPECT_LE(need.x, box.width);
        EXPECT_LE(need.y, box.height) << "a second line falls below the plate";
    }
    note->Show("Tip", 1);
    EXPECT_EQ(label->fontSize, size);
}

TEST(PlaySceneTest, APreviewHoldsNoCountDownNoteOrHand) {
    TestHost host(PlayAt(1));
    host.Step(30);
    auto capture = [&](const char* name) {
        std::string dir = host.dataDir() + "/" + name;
        std::filesystem::create_directories(dir);
        PlayGM()->StartRoutine(PlayGM()->TakeScreenShot(dir));
        host.Step(2);
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(FileIO::ReadAllBytes(dir + "/1.jpg", bytes));
        return bytes;
    };
    // Level 1 waits for a line: nothing moves between the pictures but what lies over the level.
    PlayGM()->GetComponentInChildren<DrawingHand>()->gameObject()->SetActive(false);
    std::vector<uint8_t> plain = capture("plain");
    PlayGM()->GetComponentInChildren<DrawingHand>(true)->gameObject()->SetActive(true);
    PlayGM()->StartCountDown();
    host.Step(60 * 4 + 10);
    ASSERT_EQ(PlayGM()->txtCountDown->text, "3");
    PlayGM()->note->Show("a note", 5);
    host.Step(30);
    EXPECT_EQ(capture("counting"), plain);
}
