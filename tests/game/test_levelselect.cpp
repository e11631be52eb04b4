#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "controllers/LevelListCells.h"
#include "controllers/LevelManager.h"
#include "gameplay/Chapters.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/Sprite.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"
#include "support/GameProcess.h"
#include "support/TestHost.h"

namespace {
Transform* LevelButton(int n) {
    auto* lm = GameObject::FindObjectOfType<LevelManager>();
    return lm ? lm->ButtonOf(n) : nullptr;
}
bool ListShown(Transform* button, int child) { return button->GetChild(child)->gameObject()->activeSelf(); }
int FilledStars(Transform* button) {
    int n = 0;
    for (int k = 0; k < 3; ++k) n += button->GetChild(k)->GetChild(0)->gameObject()->activeSelf();
    return n;
}
std::vector<uint8_t> Jpeg(int side, Color c) { return ImageCodec::EncodeJPG(Image(side, side, c), 90); }
}  // namespace

// Everything in the top bar has a place of its own inside the bar: the Create button lay against the home button.
TEST(LevelSelectTest, TheBarsButtonsTouchNothingElseInTheBar) {
    TestHost host({.startScene = "ChooseLevel"});
    host.Step();
    const char* parts[] = {"HomeButton", "CreateButton", "Title", "MyLevelsButton", "StarIcon"};
    Rect bar = RectTransform::Of(host.Find("TopBar"))->GetCanvasRect();
    std::vector<Rect> rects;
    for (const char* p : parts) {
        Rect r = RectTransform::Of(host.Find(p))->GetCanvasRect();
        EXPECT_GE(r.y, bar.y) << p << " stays in the bar";
        rects.push_back(r);
    }
    auto apart = [](Rect a, Rect b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    };
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_TRUE(apart(rects[i], rects[j])) << parts[i] << " and " << parts[j];
}

TEST(LevelSelectTest, ButtonsArePassedCurrentOrLockedByTheUnlockedLevel) {
    enum State { Passed, Current, Locked };
    struct Case {
        int levelOpen;
        int level;
        State want;
    };  // levelOpen 0: the key is absent
    const Case cases[] = {
        {0, 1, Current}, {0, 2, Locked}, {0, 100, Locked}, {5, 4, Passed},
        {5, 5, Current}, {5, 6, Locked}, {101, 1, Passed}, {101, 100, Passed},
    };
    for (int open : {0, 5, 101}) {
        TestHost host({.startScene = "ChooseLevel"});
        if (open) PlayerPrefs::SetInt("LevelOpen", open);
        host.Step();
        for (int n = 1; n <= 100; ++n) ASSERT_NE(LevelButton(n), nullptr) << "level " << n << " has a button";
        for (const Case& c : cases) {
            if (c.levelOpen != open) continue;
            SCOPED_TRACE("LevelOpen " + std::to_string(open) + ", level " + std::to_string(c.level));
            Transform* b = LevelButton(c.level);
            auto* button = b->gameObject()->GetComponent<Button>();
            EXPECT_EQ(b->gameObject()->GetComponentInChildren<Text>(true)->text, std::to_string(c.level));
            EXPECT_EQ(ListShown(b, 3), c.want == Locked) << "lock mark";
            EXPECT_EQ(ListShown(b, 6), c.want == Passed) << "passed mark";
            EXPECT_EQ(button->interactable(), c.want != Locked);
            EXPECT_EQ(button->onClick.listenerCount(), c.want == Locked ? 0 : 1);
        }
    }
}

TEST(LevelSelectTest, FilledStarsFollowTheLevelsBestResult) {
    struct Case {
        int level;
        int stored;
        int want;
    };  // stored -1: never won
    const Case cases[] = {{1, 0, 0}, {2, 2, 2}, {3, 3, 3}, {4, -1, 0}};
    TestHost host({.startScene = "ChooseLevel"});
    PlayerPrefs::SetInt("LevelOpen", 5);
    for (const Case& c : cases)
        if (c.stored >= 0) PlayerPrefs::SetInt("star_lv" + std::to_string(c.level), c.stored);
    host.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Transform* b = LevelButton(c.level);
        EXPECT_EQ(FilledStars(b), c.want);
        if (c.want == 2) {
            EXPECT_FALSE(b->GetChild(2)->GetChild(0)->gameObject()->activeSelf()) << "slot 2 stays empty";
        }
    }
}

TEST(LevelSelectTest, APressPlaysTheLevelAndHomeAndBackGoToTheMenu) {
    {
        TestHost host({.startScene = "ChooseLevel"});
        PlayerPrefs::SetInt("LevelOpen", 5);
        host.Step();
        LevelButton(3)->gameObject()->GetComponent<Button>()->onClick.Invoke();
        EXPECT_EQ(PlayerPrefs::GetInt("curLevel", 0), 3);
        host.StepUntil([] { return SceneManager::activeSceneName() == "MainGame"; }, 70);
        EXPECT_EQ(SceneManager::activeSceneName(), "MainGame");
    }
    TestHost host({.startScene = "ChooseLevel"});
    host.Step();
    host.Back();
    host.StepUntil([] { return SceneManager::activeSceneName() == "Menu"; }, 70);
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
}

// The stars under a tile's picture belong to the tile: a tap on them plays that level, and on a locked tile
// does nothing.
TEST(LevelSelectTest, ATapOnATilesStarsPlaysItsLevel) {
    const struct {
        int level;
        int played;  // the stored current level afterwards, 0 for none
    } cases[] = {{2, 2}, {4, 0}};
    for (auto [level, played] : cases) {
        SCOPED_TRACE(level);
        TestHost host({.startScene = "ChooseLevel", .prefs = {{"LevelOpen", "3"}}});
        host.Step();
        Transform* stars = LevelButton(level)->GetChild(1);  // the middle star slot
        host.Tap(UISystem::ScreenPointOf(stars->gameObject()->GetComponent<RectTransform>()));
        host.Step();
        EXPECT_EQ(PlayerPrefs::GetInt("curLevel", 0), played);
    }
}

TEST(LevelSelectTest, APreviewInTheDataFolderIsUsedWithoutTheDefaultPackage) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    // A package whose level 3 picture differs: the one already in the data folder must win.
    std::string pkgDir = host.dataDir() + "-pkg";
    std::filesystem::create_directories(pkgDir);
    auto packaged = Jpeg(300, {1, 0, 0, 1});
    ASSERT_TRUE(FileIO::WriteAllBytes(pkgDir + "/3.jpg", packaged));
    ASSERT_TRUE(AssetPackage::Pack(pkgDir + "/p.zip", {{"3.jpg", pkgDir + "/3.jpg"}}));
    ASSERT_TRUE(AssetPackage::Open(pkgDir + "/p.zip"));
    auto own = Jpeg(40, {0, 0, 1, 1});
    std::string path = Application::persistentDataPath() + "/3.jpg";
    ASSERT_TRUE(FileIO::WriteAllBytes(path, own));

    SceneManager::LoadScene("ChooseLevel");
    host.Step(2);
    auto sprite = LevelButton(3)->gameObject()->GetComponent<UIImage>()->sprite;
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 40);
    EXPECT_EQ(sprite->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100);
    std::vector<uint8_t> now;
    ASSERT_TRUE(FileIO::ReadAllBytes(path, now));
    EXPECT_EQ(now, own);
    std::filesystem::remove_all(pkgDir);
}

// A visit opens with the pictures of the last one while their files are unchanged, and a file written since (a new
// best run's picture) is shown anew.
TEST(LevelSelectTest, AReturnShowsTheLastPicturesUntilTheirFileChanges) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    std::string path = Application::persistentDataPath() + "/2.jpg";
    ASSERT_TRUE(FileIO::WriteAllBytes(path, Jpeg(300, {1, 0, 0, 1})));
    auto visit = [&] {
        SceneManager::LoadScene("ChooseLevel");
        host.Step(2);
        auto sprite = LevelButton(2)->gameObject()->GetComponent<UIImage>()->sprite;
        SceneManager::LoadScene("Menu");
        host.Step(2);
        return sprite;
    };
    auto first = visit();
    ASSERT_TRUE(first);
    EXPECT_EQ(visit(), first);
    ASSERT_TRUE(FileIO::WriteAllBytes(path, Jpeg(300, {0, 0, 1, 1})));
    auto changed = visit();
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, first);
    EXPECT_EQ(visit(), changed);
}

// Previews in the data folder may be anything: large ones are kept at the size the button shows, one
// beyond the preview cap or not a picture at all shows no picture, and the scene goes on.
TEST(LevelSelectTest, StoredPreviewsAreKeptAtTheShownSizeAndBadOnesAreSkipped) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    std::string dir = Application::persistentDataPath();
    ASSERT_TRUE(FileIO::WriteAllBytes(dir + "/1.jpg", Jpeg(ImageCodec::kPreviewMaxSide, {1, 0, 0, 1})));
    ASSERT_TRUE(FileIO::WriteAllBytes(dir + "/2.jpg", Jpeg(ImageCodec::kPreviewMaxSide + 8, {0, 1, 0, 1})));
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/3.jpg", "not a picture"));
    ASSERT_TRUE(FileIO::WriteAllBytes(dir + "/4.jpg", Jpeg(120, {0, 0, 1, 1})));
    SceneManager::LoadScene("ChooseLevel");
    host.Step(2);
    auto sprite = [](int n) { return LevelButton(n)->gameObject()->GetComponent<UIImage>()->sprite; };
    const float shown = 190;  // the picture window's pixels on a 1080 × 1920 screen
    ASSERT_TRUE(sprite(1));
    EXPECT_EQ(sprite(1)->rect().width, shown);
    EXPECT_EQ(sprite(1)->rect().height, shown);
    EXPECT_FALSE(sprite(2));
    EXPECT_FALSE(sprite(3));
    ASSERT_TRUE(sprite(4));
    EXPECT_EQ(sprite(4)->rect().width, 120);
    EXPECT_TRUE(host.LogContains("the preview of level 2 cannot be read"));
}

// The previews are decoded on worker threads; one that fails there must not leave the decoder's error
// state behind (the sanitizer build's leak check fails the run at exit otherwise).
TEST(LevelSelectTest, APreviewThatFailsToDecodeOnAWorkerLeavesNothingBehind) {
    std::string data =
        (std::filesystem::temp_directory_path() / ("brimly-badpreview-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data + "/files");
    std::vector<uint8_t> real;
    ASSERT_TRUE(FileIO::ReadAllBytes(std::string(BRIMLY_SOURCE_DIR) + "/assets/previews/1.jpg", real));
    for (size_t cut : {300u, 700u})  // a sound header, then the picture breaks off
        ASSERT_TRUE(FileIO::WriteAllBytes(data + "/files/" + std::to_string(cut / 100) + ".jpg",
                                          std::vector<uint8_t>(real.begin(), real.begin() + cut)));
    const char* before = std::getenv("ASAN_OPTIONS");
    std::string saved = before ? before : "";
    setenv("ASAN_OPTIONS", "detect_leaks=1:halt_on_error=1", 1);
    std::string err;
    GameRun run = RunGame("--headless --start-scene ChooseLevel --frames 3 --data-dir '" + data + "'", &err);
    if (before)
        setenv("ASAN_OPTIONS", saved.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    EXPECT_EQ(run.status, 0) << "the game's own report:\n" << err;
    std::filesystem::remove_all(data);
}

TEST(LevelSelectTest, APackagedPreviewIsCopiedOnceAndALevelWithoutOneShowsNoPicture) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    std::string pkgDir = host.dataDir() + "-pkg";
    std::filesystem::create_directories(pkgDir);
    auto first = Jpeg(300, {1, 0, 0, 1}), second = Jpeg(300, {0, 1, 0, 1});
    ASSERT_TRUE(FileIO::WriteAllBytes(pkgDir + "/a.jpg", first));
    ASSERT_TRUE(FileIO::WriteAllBytes(pkgDir + "/b.jpg", second));
    ASSERT_TRUE(AssetPackage::Pack(pkgDir + "/1.zip", {{"2.jpg", pkgDir + "/a.jpg"}}));
    ASSERT_TRUE(AssetPackage::Pack(pkgDir + "/2.zip", {{"2.jpg", pkgDir + "/b.jpg"}}));
    std::string path = Application::persistentDataPath() + "/2.jpg";

    ASSERT_TRUE(AssetPackage::Open(pkgDir + "/1.zip"));
    SceneManager::LoadScene("ChooseLevel");
    host.Step(3);  // the copy is written in the frame after the list's first
    std::vector<uint8_t> copied;
    ASSERT_TRUE(FileIO::ReadAllBytes(path, copied));
    EXPECT_EQ(copied, first);
    EXPECT_TRUE(LevelButton(2)->gameObject()->GetComponent<UIImage>()->sprite);
    EXPECT_FALSE(LevelButton(5)->gameObject()->GetComponent<UIImage>()->sprite);
    EXPECT_FALSE(FileIO::Exists(Application::persistentDataPath() + "/5.jpg"));

    // The next visit finds the copy and leaves it as it is, although the package now holds another picture.
    ASSERT_TRUE(AssetPackage::Open(pkgDir + "/2.zip"));
    SceneManager::LoadScene("ChooseLevel");
    host.Step(3);
    ASSERT_TRUE(FileIO::ReadAllBytes(path, copied));
    EXPECT_EQ(copied, first);
    std::filesystem::remove_all(pkgDir);
}

namespace {
RectTransform* ListView() { return GameObject::Find("Scroll View")->GetComponent<RectTransform>(); }
ScrollRect* List() { return GameObject::Find("Scroll View")->GetComponent<ScrollRect>(); }
// A button is in reach when its whole picture lies inside the list's window.
bool InView(int n) {
    Canvas::ForceUpdateCanvases();
    Rect b = LevelButton(n)->gameObject()->GetComponent<RectTransform>()->GetWorldRect();
    Rect v = ListView()->GetWorldRect();
    return b.y >= v.y - 0.5f && b.y + b.height <= v.y + v.height + 0.5f;
}
// The first level whose picture lies wholly below the list's window.
int FirstBelowView() {
    Canvas::ForceUpdateCanvases();
    Rect v = ListView()->GetWorldRect();
    for (int n = 1; n <= 100; ++n) {
        Rect b = LevelButton(n)->gameObject()->GetComponent<RectTransform>()->GetWorldRect();
        if (b.y + b.height <= v.y) return n;
    }
    return 0;
}
// Screen point (top-left origin) of a level button's middle.
Vector2 PointOf(int n) { return UISystem::ScreenPointOf(LevelButton(n)->gameObject()->GetComponent<RectTransform>()); }
float ContentY() { return List()->content->anchoredPosition().y; }
}  // namespace

TEST(LevelSelectTest, DragsThatStartOnAButtonOrBetweenButtonsScrollTheListAndPressNothing) {
    TestHost host({.startScene = "ChooseLevel", .prefs = {{"LevelOpen", "101"}}});
    host.Step();
    ASSERT_TRUE(InView(100)) << "the list opens on the current level's row";
    ASSERT_FALSE(InView(30));
    for (int drag = 0; drag < 20 && !InView(30); ++drag) {
        // Every other drag starts in the gap between two columns of tiles, the others on a button.
        Vector2 at{540, 700};
        if (drag % 2 == 0)
            for (int n = 2; n <= 100; n += 4)
                if (InView(n)) {
                    at = PointOf(n);  // the topmost button in reach of the second column
                    break;
                }
        const float before = ContentY();
        host.Down(at);
        host.Step();
        for (int k = 1; k <= 12; ++k) {
            host.Move({at.x, at.y + 60.0f * k});
            host.Step();
        }
        host.Step(10);  // held still, so the list does not glide past the level it is looking for
        host.Up({at.x, at.y + 720});
        host.Step(40);
        ASSERT_FALSE(PlayerPrefs::HasKey("curLevel")) << "drag " << drag << " pressed a button";
        ASSERT_LT(ContentY(), before - 700)
            << "drag " << drag << " from " << at.x << "," << at.y << " left the list still";
    }
    ASSERT_TRUE(InView(30));
    host.Tap(PointOf(30));
    EXPECT_EQ(PlayerPrefs::GetInt("curLevel", 0), 30);
    EXPECT_TRUE(host.StepUntil([] { return SceneManager::activeSceneName() == "MainGame"; }, 90));
}

TEST(LevelSelectTest, WheelAndKeysScrollByARowOrAPageAndStopAtTheEnds) {
    TestHost host({.startScene = "ChooseLevel", .prefs = {{"LevelOpen", "50"}}});
    host.Step();
    EXPECT_TRUE(InView(50)) << "the list opens on the current level's row";
    EXPECT_FALSE(InView(1));
    host.Key("Home");
    host.Step();
    EXPECT_TRUE(InView(1));
    const float top = ContentY(), row = 300, page = ListView()->GetCanvasRect().height;
    struct Step {
        const char* what;
        std::function<void()> act;
        float want;
    };
    Vector2 gap{540, 1000};
    const Step steps[] = {
        {"the wheel up at the top stays there", [&] { host.Wheel(gap, 1); }, top},
        {"the wheel down moves one row", [&] { host.Wheel(gap, -1); }, top + row},
        {"the down arrow moves one more", [&] { host.Key("Down"); }, top + 2 * row},
        {"the up arrow moves back", [&] { host.Key("Up"); }, top + row},
        {"page down moves a page", [&] { host.Key("PageDown"); }, top + row + page},
        {"page up moves a page back", [&] { host.Key("PageUp"); }, top + row},
    };
    for (const Step& s : steps) {
        s.act();
        host.Step();
        EXPECT_NEAR(ContentY(), s.want, 0.5f) << s.what;
    }
    host.Key("End");
    host.Step();
    EXPECT_TRUE(InView(100));
    float end = ContentY();
    host.Wheel(gap, -3);
    host.Key("PageDown");
    host.Step(2);
    EXPECT_NEAR(ContentY(), end, 0.5f) << "nothing goes past the last row";
}

// The first frame shows the previews in view; the rest arrive over the next frames, those scrolled near the view
// first, and every packaged one is copied into the data folder by the end.
TEST(LevelSelectTest, PreviewsOutOfViewArriveInTheNextFramesScrolledRowsFirst) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    SceneManager::LoadScene("ChooseLevel");
    host.Step(2);
    auto hasPreview = [](int n) { return (bool)LevelButton(n)->gameObject()->GetComponent<UIImage>()->sprite; };
    ASSERT_TRUE(InView(1));
    EXPECT_TRUE(hasPreview(1));
    EXPECT_TRUE(hasPreview(4));
    EXPECT_FALSE(hasPreview(100)) << "a row far out of view waits for a later frame";
    // The row just below the window is not drawn in the first frame and arrives in the next, before any scroll.
    const int below = FirstBelowView();
    ASSERT_GT(below, 4);
    EXPECT_FALSE(hasPreview(below));
    host.Step();
    EXPECT_TRUE(hasPreview(below));
    EXPECT_TRUE(hasPreview(below + 3));

    // Scrolled to the end at once: the rows now in view come before the rest.
    List()->content->SetAnchoredPosition({0, 1e6f});
    host.Step();
    Canvas::ForceUpdateCanvases();
    host.Step();
    ASSERT_TRUE(InView(100));
    EXPECT_TRUE(hasPreview(100));
    EXPECT_FALSE(hasPreview(50));

    host.Step(60);
    for (int n = 1; n <= 100; ++n) {
        EXPECT_TRUE(hasPreview(n)) << "level " << n;
        EXPECT_TRUE(FileIO::Exists(Application::persistentDataPath() + "/" + std::to_string(n) + ".jpg")) << n;
    }
}

TEST(LevelSelectTest, EachChapterOpensItsOwnRowUnderAHeaderWithItsName) {
    TestHost host({.startScene = "ChooseLevel"});
    host.Step();
    const ChapterBook& book = ChapterBook::Packaged();
    ASSERT_EQ(book.chapters.size(), 10u);
    std::vector<Transform*> headers;
    for (Transform* t : GameObject::Find("btnLvContainer")->transform()->children())
        if (t->gameObject()->name.starts_with("ChapterHeader")) headers.push_back(t);
    ASSERT_EQ(headers.size(), book.chapters.size());
    auto rect = [](Transform* t) { return t->gameObject()->GetComponent<RectTransform>()->GetWorldRect(); };
    auto top = [&](Transform* t) { return rect(t).y + rect(t).height; };
    for (size_t c = 0; c < headers.size(); ++c) {
        const Chapter& ch = book.chapters[c];
        SCOPED_TRACE(ch.name);
        std::string name;
        for (Text* t : headers[c]->gameObject()->GetComponentsInChildren<Text>(true))
            if (t->gameObject()->name == "Name") name = t->text;
        EXPECT_EQ(name, ch.name);
        EXPECT_GT(top(headers[c]), top(LevelButton(ch.first))) << "above the chapter's first level";
        EXPECT_NEAR(rect(LevelButton(ch.first)).x, rect(LevelButton(1)).x, 0.5f) << "the first level begins a row";
        if (c > 0) {
            EXPECT_LT(top(headers[c]), top(LevelButton(ch.first - 1))) << "below the chapter before";
        }
    }
}

TEST(ChapterBookTest, CellsGiveEachChapterAHeaderRowAndFillOutItsLastRow) {
    ChapterBook book;
    std::string why;
    ASSERT_TRUE(ChapterBook::Parse(
        R"({"chapters": [{"number": 1, "first": 1, "last": 3, "name": "A"}, {"number": 2, "first": 4, "last": 9,
            "name": "B"}], "tips": [{"level": 4, "text": "new"}]})",
        book, why));
    EXPECT_EQ(book.TipFor(4), "new");
    EXPECT_EQ(book.TipFor(5), "");
    EXPECT_EQ(book.Of(6)->name, "B");
    std::string cells;
    for (const LevelListCell& c : LevelListCells::Of(book, 10, 4))
        cells += c.kind == LevelListCell::Header  ? "H"
                 : c.kind == LevelListCell::Empty ? "."
                                                  : std::to_string(c.value % 10);
    EXPECT_EQ(cells,
              "H..."
              "123."
              "H..."
              "4567"
              "89.."
              "0")
        << "level 10 belongs to no chapter and follows without a header";
    const struct {
        const char* what;
        const char* json;
    } bad[] = {{"not JSON", "chapters"},
               {"a chapter without a name", R"({"chapters": [{"number": 1, "first": 1, "last": 3}]})"},
               {"chapters that overlap", R"({"chapters": [{"number": 1, "first": 1, "last": 3, "name": "A"},
                                            {"number": 2, "first": 3, "last": 9, "name": "B"}]})"}};
    for (const auto& b : bad) {
        why.clear();
        EXPECT_FALSE(ChapterBook::Parse(b.json, book, why)) << b.what;
        EXPECT_FALSE(why.empty()) << b.what;
    }
    EXPECT_EQ(ChapterBook::Plain(25).chapters.back().name, "Chapter 3");
    EXPECT_EQ(ChapterBook::Plain(25).chapters.back().last, 25);
}
