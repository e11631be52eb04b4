#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "gameplay/Cup.h"
#include "gameplay/GameManager.h"
#include "gameplay/GiftBox.h"
#include "gameplay/HudNote.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Pump.h"
#include "gameplay/StarSlider.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Bounds.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"
#include "support/TestHost.h"
#include "transition/SceneTransition.h"

namespace {
using Prefs = std::vector<std::pair<std::string, std::string>>;

TestHost::Options HintPlayAt(int level, Prefs prefs = {}, unsigned seed = 1) {
    GameManager::showHint = false;
    TestHost::Options o;
    o.startScene = "MainGame";
    o.seed = seed;
    o.prefs = std::move(prefs);
    o.prefs.push_back({"curLevel", std::to_string(level)});
    return o;
}
GameManager* GM() { return GameManager::Instance(); }
int Hints() { return PlayerPrefs::GetInt("hintNum", -1000); }
int Stars() { return PlayerPrefs::GetInt("totalStar", -1000); }

// Steps through a restart of the play scene: the logo cover, the load, and the new scene's first frame.
bool Restarted(TestHost& host, const Ref<GameManager>& before) {
    // The old manager's Ref turns false once its scene is gone, which tells the finished load from
    // the cover before it. The new manager must exist and the transition must have ended as well.
    // After 200 frames without all three the result is false.
    return host.StepUntil([&] { return !before && GM() && !SceneTransition::Instance()->isTransition; }, 200);
}

// Leaves for another level, as the level list would.
void PlayLevel(TestHost& host, int level) {
    PlayerPrefs::SetInt("curLevel", level);
    SceneManager::LoadScene("MainGame");
    host.Step(2);
}

Transform* Card(int i) { return GM()->GiftBoxPanel->transform()->GetChild(i); }
Vector2 PlaceOf(int i) { return RectTransform::Of(Card(i)->gameObject())->anchoredPosition(); }
bool Pickable(int i) { return Card(i)->gameObject()->GetComponent<Button>()->interactable(); }
int Droplets() {
    int n = 0;
    // Droplets are counted as the children of the pumps, so this relies on a released droplet
    // being parented to its pump.
    for (Pump* p : GM()->GetComponentsInChildren<Pump>()) n += p->transform()->childCount();
    return n;
}
}  // namespace

TEST(HintBoardTest, ThreeUsesOnThreeLevelsWalkTheBalanceToZeroAndEachRestartDrawsTheHint) {
    TestHost host(HintPlayAt(1));
    host.Step();
    int level = 1;
    for (int expected : {100, 50, 0}) {
        SCOPED_TRACE(expected);
        if (expected != 100) PlayLevel(host, ++level);
        GM()->showHintBoard();
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(GM()->UseHint->interactable());
        Ref<GameManager> before = GM();
        GM()->UsehintClick();
        EXPECT_EQ(Hints(), expected);
        EXPECT_EQ(GM()->HintNumTxt->text, std::to_string(expected));
        EXPECT_FALSE(GM()->UseHint->interactable());
        EXPECT_EQ(Time::timeScale(), 1) << "time runs again for the restart";
        ASSERT_TRUE(Restarted(host, before));
        EXPECT_FALSE(GameManager::showHint) << "the restart used the flag";
        EXPECT_FALSE(GM()->listHintLine.empty()) << "the restarted level shows its solution";
        EXPECT_EQ(GM()->HintNumTxt->text, std::to_string(expected));
    }
    PlayLevel(host, ++level);
    GM()->showHintBoard();
    EXPECT_FALSE(GM()->UseHint->interactable()) << "an empty balance greys the use out";
    GM()->hideHintBoard();
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(HintBoardTest, StarsBuyOneHintForFiftyUntilTooFewAreLeft) {
    TestHost host(HintPlayAt(1, {{"hintNum", "0"}, {"totalStar", "100"}}));
    host.Step();
    GM()->showHintBoard();
    EXPECT_TRUE(GM()->BuyHint->interactable());
    EXPECT_FALSE(GM()->UseHint->interactable());
    GM()->BuyHintClick();
    EXPECT_EQ(Hints(), 1);
    EXPECT_EQ(Stars(), 50);
    EXPECT_TRUE(GM()->BuyHint->interactable());
    EXPECT_TRUE(GM()->UseHint->interactable()) << "a bought hint can be used at once";
    GM()->BuyHintClick();
    EXPECT_EQ(Hints(), 2);
    EXPECT_EQ(Stars(), 0);
    EXPECT_FALSE(GM()->BuyHint->interactable());
    EXPECT_EQ(GM()->txtTotalStar->text, "0");
    EXPECT_EQ(GM()->HintNumTxt->text, "2");
    GM()->BuyHintClick();
    EXPECT_EQ(Hints(), 2) << "without 50 stars a purchase changes nothing";
    EXPECT_EQ(Stars(), 0);
}

// What the board says each button does is what a press of it does: its balances, the use's and the purchase's
// results written out before the press, and the same numbers after it.
TEST(HintBoardTest, TheBoardSaysWhatEachPressWillDo) {
    struct Case {
        int hints, stars;
        const char *useNote, *buyNote;
    };
    const Case cases[] = {
        {151, 60, "Takes 50 hints: 151 \u2192 101", "Adds 1 hint: 151 \u2192 152, stars 60 \u2192 10"},
        {20, 50, "Takes 50 hints: 20 \u2192 -30", "Adds 1 hint: 20 \u2192 21, stars 50 \u2192 0"},
        {0, 49, "No hints left: buy one below, or get more with +", "Needs 50 stars; you have 49"},
        {-49, 0, "No hints left: opens more ways to get hints", "Needs 50 stars; you have 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hints) + " hints, " + std::to_string(c.stars) + " stars");
        TestHost host(HintPlayAt(1, {{"hintNum", std::to_string(c.hints)}, {"totalStar", std::to_string(c.stars)}}));
        host.Step();
        GM()->showHintBoard();
        EXPECT_EQ(GM()->HintNumTxt->text, std::to_string(c.hints));
        EXPECT_EQ(GM()->BoardStars->text, std::to_string(c.stars));
        EXPECT_EQ(GM()->UseHintNote->text, c.useNote);
        EXPECT_EQ(GM()->BuyHintNote->text, c.buyNote);
        if (c.stars < 50) continue;
        GM()->BuyHintClick();
        EXPECT_EQ(Hints(), c.hints + 1) << "as the purchase's line said";
        EXPECT_EQ(Stars(), c.stars - 50);
        EXPECT_EQ(GM()->HintNumTxt->text, std::to_string(c.hints + 1));
        EXPECT_EQ(GM()->BoardStars->text, std::to_string(c.stars - 50));
        EXPECT_EQ(GM()->txtTotalStar->text, std::to_string(c.stars - 50));
        Ref<GameManager> before = GM();
        GM()->UsehintClick();
        EXPECT_EQ(Hints(), c.hints + 1 - 50) << "as the use's line said";
        ASSERT_TRUE(Restarted(host, before));
    }
}

// A hint paid for a level stays paid until the level is won, also across runs (it is stored): the count-down's
// restart draws it again, the bulb says it is free, and showing it again costs nothing.
TEST(HintBoardTest, APaidHintIsShownAgainForFreeUntilItsLevelIsWon) {
    TestHost host(HintPlayAt(1));
    host.Step();
    EXPECT_FALSE(GM()->HintFreeTag->activeSelf());
    GM()->showHintBoard();
    Ref<GameManager> before = GM();
    GM()->UsehintClick();
    ASSERT_TRUE(Restarted(host, before));
    EXPECT_EQ(Hints(), 100);
    EXPECT_EQ(PlayerPrefs::GetInt("hintPaidLevel"), 1) << "stored, so a quit keeps it paid";
    EXPECT_FALSE(GM()->listHintLine.empty());
    EXPECT_TRUE(GM()->HintFreeTag->activeSelf()) << "the bulb says the hint is free here";

    // A failed attempt: a line is drawn (the hint fades), then the count-down runs out and restarts the level.
    host.Stroke({{-2, -8}, {-1.5f, -8}, {-1, -8}});
    ASSERT_TRUE(host.StepUntil([] { return GM()->listHintLine.empty(); }, 60));
    before = GM();
    GM()->StartCountDown();
    ASSERT_TRUE(host.StepUntil([&] { return !before; }, 900)) << "the count-down restarts the level";
    ASSERT_TRUE(Restarted(host, before));
    EXPECT_FALSE(GM()->listHintLine.empty()) << "the restart after the hinted attempt shows the hint again";
    EXPECT_EQ(Hints(), 100);

    GM()->showHintBoard();
    EXPECT_TRUE(GM()->UseHint->interactable());
    EXPECT_EQ(GM()->UseHint->GetComponentInChildren<Text>()->text, "SHOW AGAIN");
    EXPECT_EQ(GM()->UseHintNote->text, "Free on this level until you win it");
    before = GM();
    GM()->UsehintClick();
    ASSERT_TRUE(Restarted(host, before));
    EXPECT_EQ(Hints(), 100) << "showing it again is free";
    EXPECT_FALSE(GM()->listHintLine.empty());

    // Another level's hint is paid for on its own.
    PlayLevel(host, 2);
    EXPECT_FALSE(GM()->HintFreeTag->activeSelf());
    PlayLevel(host, 1);
    EXPECT_TRUE(GM()->HintFreeTag->activeSelf());

    // A win ends it: the next hint of the level is paid again.
    GM()->starSlider->starNum = 3;
    GM()->StartRoutine(GM()->VictoryIEnumerator());
    EXPECT_FALSE(PlayerPrefs::HasKey("hintPaidLevel"));
    PlayLevel(host, 1);
    EXPECT_FALSE(GM()->HintFreeTag->activeSelf());
    GM()->showHintBoard();
    EXPECT_EQ(GM()->UseHint->GetComponentInChildren<Text>()->text, "USE HINT");
}

TEST(HintBoardTest, TheBoardOpensWithItsButtonsSetByTheBalances) {
    struct Case {
        const char *hints, *stars;
        bool use, buy;
    };
    const Case cases[] = {{"150", "49", true, false}, {"0", "50", false, true}, {"-49", "0", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hints) + " hints, " + c.stars + " stars");
        TestHost host(HintPlayAt(1, {{"hintNum", c.hints}, {"totalStar", c.stars}}));
        host.Step();
        GM()->showHintBoard();
        host.Step(30);
        EXPECT_EQ(GM()->UseHint->interactable(), c.use);
        EXPECT_EQ(GM()->BuyHint->interactable(), c.buy);
        EXPECT_EQ(GM()->HintNumTxt->text, c.hints);
        EXPECT_TRUE(GM()->HintPanel->activeSelf());
        EXPECT_FLOAT_EQ(GM()->HintPanel->GetComponent<CanvasGroup>()->alpha(), 1)
            << "the board comes in while time stands still";
    }
}

// Every line of the board keeps above the foot of the frame its card's picture draws (44 of its 600 rows up from the
// bottom): the note under BUY ran onto the frame's lower line.
TEST(HintBoardTest, EveryLineOfTheBoardKeepsAboveItsFramesFoot) {
    TestHost host(HintPlayAt(1, {{"totalStar", "22"}}));
    host.Step();
    GM()->showHintBoard();
    host.Step(30);
    Transform* board = GM()->HintPanel->transform()->Find("Board");
    ASSERT_NE(board, nullptr);
    Rect card = RectTransform::Of(board->gameObject())->GetCanvasRect();
    const float bottom = card.y + card.height * 44.0f / 600;
    for (Transform* child : board->children()) {
        auto* t = child->gameObject()->GetComponent<Text>();
        if (!t || t->text.empty()) continue;
        SCOPED_TRACE(child->gameObject()->name);
        Rect r = t->rectTransform()->GetCanvasRect();
        EXPECT_GE(r.y + r.height / 2 - t->PreferredSize().y / 2, bottom);
    }
}

// Every line the board and its cards write fits its width as written: a line that wraps leaves a word alone below
// it ("board." under the MORE HINTS card's note).
TEST(HintBoardTest, NoLineOfTheBoardOrItsCardsWraps) {
    // The notes under the buttons change with the balances: each of their words is tried.
    const std::pair<const char*, const char*> balances[] = {{"150", "22"}, {"0", "60"}, {"-49", "0"}, {"151", "1234"}};
    for (auto [hints, stars] : balances) {
        TestHost host(HintPlayAt(1, {{"hintNum", hints}, {"totalStar", stars}}));
        host.Step();
        GM()->RefreshHintBoard();
        for (GameObject* sheet : {GM()->HintPanel.get(), GM()->ShopPanel.get(), GM()->getHintPanel.get()}) {
            ASSERT_NE(sheet, nullptr);
            sheet->SetActive(true);
            host.Step();
            Rect card = RectTransform::Of(sheet->transform()->Find("Board")->gameObject())->GetCanvasRect();
            for (Text* t : sheet->GetComponentsInChildren<Text>()) {
                if (t->text.empty()) continue;
                SCOPED_TRACE(sheet->name + "/" + t->gameObject()->name + ": " + t->text);
                const Text::WrapMode wrap = t->horizontalOverflow;
                t->horizontalOverflow = Text::WrapMode::Overflow;
                EXPECT_LE(t->PreferredSize().x, t->rectTransform()->rect().width);
                EXPECT_LE(t->PreferredSize().x, card.width * (1 - 2 * 34.0f / 800)) << "inside the card's frame";
                t->horizontalOverflow = wrap;
            }
            sheet->SetActive(false);
        }
    }
}

TEST(HintBoardTest, TheSceneStartCoverLiftsEvenWhenTheBoardOpensAtOnce) {
    TestHost host(HintPlayAt(1));
    host.Step();
    GM()->showHintBoard();
    host.Step(60);
    Transform* cover = SceneTransition::Instance()->transform()->GetChild((int)SceneTransition::activeTransitionType);
    EXPECT_EQ(cover->gameObject()->GetComponent<CanvasGroup>()->alpha(), 0) << "no cover left over the board";
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST(HintBoardTest, AUseAtOneLeavesMinusFortyNineAndTheNextOpensTheShopPanel) {
    TestHost host(HintPlayAt(1, {{"hintNum", "1"}}));
    host.Step();
    GM()->showHintBoard();
    Ref<GameManager> before = GM();
    GM()->UsehintClick();
    EXPECT_EQ(Hints(), -49);
    ASSERT_TRUE(Restarted(host, before));
    EXPECT_EQ(GM()->HintNumTxt->text, "-49");
    PlayLevel(host, 2);
    GM()->showHintBoard();
    GM()->UsehintClick();
    EXPECT_TRUE(GM()->ShopPanel->activeSelf());
    EXPECT_EQ(Hints(), -49);
    EXPECT_FALSE(GameManager::showHint);
    EXPECT_EQ(Time::timeScale(), 0) << "the board stays open under the shop panel";
    host.Step(80);
    EXPECT_FALSE(SceneTransition::Instance()->isTransition) << "no restart";
    GM()->PanelShopClose();
    EXPECT_FALSE(GM()->ShopPanel->activeSelf());
}

TEST(HintBoardTest, TheBoardIsRefusedWhilePausedOrWon) {
    for (GameStatus s : {GameStatus::PAUSE, GameStatus::VICTORY}) {
        TestHost host(HintPlayAt(1));
        host.Step();
        GameManager::GameStatus = s;
        GM()->showHintBoard();
        host.Step();
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(GM()->HintPanel->activeSelf());
    }
}

TEST(HintBoardTest, WhileTheBoardIsOpenWaterCountDownAndPencilStandStill) {
    TestHost host(HintPlayAt(1));
    host.Step();
    host.Stroke({{-2, -8}, {-1.5f, -8}, {-1, -8}});
    ASSERT_EQ(GameManager::GameStatus, GameStatus::PLAYING);
    host.Step(10);
    GM()->StartCountDown();
    AudioSource* water = GM()->gameObject()->GetComponents<AudioSource>()[0];
    ASSERT_TRUE(water->isPlaying());
    int drops = Droplets();
    ASSERT_GT(drops, 0);
    GM()->showHintBoard();
    EXPECT_TRUE(water->isPaused());
    int lines = GM()->lineCreator->transform()->childCount();
    host.Stroke({{2, -8}, {2.5f, -8}, {3, -8}});
    host.Step(60 * 10);
    EXPECT_EQ(Droplets(), drops);
    EXPECT_FALSE(SceneTransition::Instance()->isTransition) << "the count-down waits with the board";
    EXPECT_EQ(GM()->lineCreator->transform()->childCount(), lines) << "nothing is drawn under the board";
    GM()->hideHintBoard();
    EXPECT_FALSE(water->isPaused());
    host.Step(10);
    EXPECT_GT(Droplets(), drops);
    EXPECT_TRUE(host.StepUntil([] { return SceneTransition::Instance()->isTransition; }, 60 * 9));
}

TEST(HintBoardTest, TheBackKeyClosesWhatIsOnTopOfTheBoardAndThenTheBoard) {
    TestHost host(HintPlayAt(1, {{"hintNum", "0"}}));
    host.Step();
    GM()->showHintBoard();
    GM()->UsehintClick();
    GM()->getHintPanel->SetActive(true);
    const struct {
        const char* what;
        bool shop, more, board;
    } steps[] = {
        {"the shop panel goes first", false, true, true},
        {"then the get-hints panel", false, false, true},
        {"then the board", false, false, false},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        host.Back();
        host.Step(20);
        EXPECT_EQ(GM()->ShopPanel->activeSelf(), s.shop);
        EXPECT_EQ(GM()->getHintPanel->activeSelf(), s.more);
        EXPECT_EQ(GM()->HintPanel->activeSelf(), s.board);
    }
    EXPECT_EQ(Time::timeScale(), 1);
    host.Back();
    host.Step(70);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainGame");
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PAUSE) << "with the board closed the back key pauses";
}

TEST(HintBoardTest, AUseStillPaysWhenTheLevelHasNoHintFile) {
    TestHost host(HintPlayAt(1));
    host.Step();
    // From here on the game reads a package that holds no hint files.
    std::string pkg = host.dataDir() + "-pkg";
    std::filesystem::create_directories(pkg);
    ASSERT_TRUE(FileIO::WriteAllText(pkg + "/note.txt", "no hints here"));
    ASSERT_TRUE(AssetPackage::Pack(pkg + "/p.zip", {{"note.txt", pkg + "/note.txt"}}));
    ASSERT_TRUE(AssetPackage::Open(pkg + "/p.zip"));
    GM()->showHintBoard();
    Ref<GameManager> before = GM();
    GM()->UsehintClick();
    ASSERT_TRUE(Restarted(host, before));
    EXPECT_EQ(Hints(), 100);
    EXPECT_TRUE(GM()->listHintLine.empty());
    EXPECT_TRUE(host.LogContains("no hint for level 1"));
    std::filesystem::remove_all(pkg);
}

TEST(GiftBoxTest, TheCounterAtTwoOffersTheBoxAndOpeningItStoresZero) {
    for (int counter : {0, 1, 2}) {
        TestHost host(HintPlayAt(3, {{"countForGift", std::to_string(counter)}}));
        host.Step();
        EXPECT_EQ(GM()->GiftBoxPanel->activeSelf(), counter == 2) << counter;
    }
    TestHost host(HintPlayAt(3, {{"countForGift", "2"}}));
    host.Step();
    GM()->giftBoxClick();
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PAUSE);
    EXPECT_EQ(PlayerPrefs::GetInt("countForGift", -1), 0);
    GM()->giftBoxClick();
    EXPECT_EQ(PlayerPrefs::GetInt("countForGift", -1), 0) << "a second tap opens nothing more";
}

TEST(GiftBoxTest, OncePlayHasBegunTheBoxStaysShutAndIsOfferedAgainNextTime) {
    TestHost host(HintPlayAt(3, {{"countForGift", "2"}}));
    host.Step();
    host.Stroke({{-2, -8}, {-1.5f, -8}, {-1, -8}});
    ASSERT_EQ(GameManager::GameStatus, GameStatus::PLAYING);
    GM()->giftBoxClick();
    host.Step(10);
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PLAYING);
    EXPECT_EQ(PlayerPrefs::GetInt("countForGift", -1), 2);
    EXPECT_FALSE(Card(0)->gameObject()->activeSelf());
    Ref<GameManager> before = GM();
    GM()->ReplayClick();
    ASSERT_TRUE(Restarted(host, before));
    EXPECT_TRUE(GM()->GiftBoxPanel->activeSelf());
}

TEST(GiftBoxTest, TheCardsAreDealtTurnedGatheredAndSpreadOnTheirTimes) {
    TestHost host(HintPlayAt(3, {{"countForGift", "2"}}));
    host.Step();
    const Vector2 places[3] = {PlaceOf(0), PlaceOf(1), PlaceOf(2)};
    GM()->giftBoxClick();
    auto at = [&](float seconds) { host.StepUntil([&] { return Time::time() >= seconds; }, 600); };
    const double start = Time::time();
    at(start + 0.35f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Card(i)->gameObject()->activeSelf()) << "dealt by 0.3 s";
    at(start + 3.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Pickable(i)) << "not before the spread";
        EXPECT_LT(Vector2::Distance(PlaceOf(i), places[1]), 1) << "gathered on the middle card";
    }
    at(start + 4.2f);
    std::set<int> taken;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Pickable(i));
        for (int p = 0; p < 3; ++p)
            if (Vector2::Distance(PlaceOf(i), places[p]) < 0.5f) taken.insert(p);
    }
    EXPECT_EQ(taken.size(), 3u) << "every place holds one card";
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PAUSE);
}

TEST(GiftBoxTest, TheShuffleFollowsTheSeed) {
    auto order = [](unsigned seed) {
        TestHost host(HintPlayAt(3, {{"countForGift", "2"}}, seed));
        host.Step();
        std::vector<float> xs;
        GM()->giftBoxClick();
        host.Step(60 * 5);
        for (int i = 0; i < 3; ++i) xs.push_back(PlaceOf(i).x);
        return xs;
    };
    std::set<std::vector<float>> seen;
    for (unsigned seed = 1; seed <= 8; ++seed) seen.insert(order(seed));
    EXPECT_GT(seen.size(), 1u) << "different seeds deal different orders";
    EXPECT_EQ(order(5), order(5));
}

TEST(GiftBoxTest, EachCardPaysItsOwnRewardOnceAndThePanelGoes) {
    struct Case {
        int card, stars, hints;
    };
    const Case cases[] = {{0, 11, 150}, {1, 15, 150}, {2, 10, 151}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        TestHost host(HintPlayAt(3, {{"countForGift", "2"}, {"totalStar", "10"}}));
        host.Step();
        GM()->giftBoxClick();
        host.Step(60 * 4);
        GM()->cardClick(c.card);
        GM()->cardClick(c.card);
        EXPECT_EQ(Stars(), c.stars);
        EXPECT_EQ(Hints(), c.hints);
        EXPECT_EQ(GM()->txtTotalStar->text, std::to_string(c.stars));
        EXPECT_EQ(GM()->HintNumTxt->text, std::to_string(c.hints));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Pickable(i), i == c.card);
        host.Step(60 * 2 + 20);
        EXPECT_EQ(GameManager::GameStatus, GameStatus::PAUSE);
        host.Step(20);
        EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING);
        EXPECT_FALSE(GM()->GiftBoxPanel->activeSelf());
        EXPECT_EQ(Stars(), c.stars) << "a second press on the picked card paid nothing";
    }
}

TEST(GiftBoxTest, ALineBeingDrawnWhenTheBoxOpensIsDroppedUnfinished) {
    TestHost host(HintPlayAt(3, {{"countForGift", "2"}}));
    host.Step();
    const std::vector<Vector2> pts = {{-2, -8}, {-1.5f, -8}, {-1, -8}, {-0.5f, -8}};
    host.Down(TestHost::ScreenOf(pts[0]));
    host.Step();
    for (size_t i = 1; i < 3; ++i) {
        host.Move(TestHost::ScreenOf(pts[i]));
        host.Step();
    }
    ASSERT_TRUE(GM()->lineCreator->activeLine);
    GameObject* line = GM()->lineCreator->activeLine.get();
    GM()->giftBoxClick();
    host.Move(TestHost::ScreenOf(pts[3]));
    host.Step();
    host.Up(TestHost::ScreenOf(pts[3]));
    host.Step(60 * 4);
    GM()->cardClick(0);
    host.Step(60 * 3);
    EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING) << "the dropped line never started play";
    ASSERT_EQ(GM()->lineCreator->transform()->childCount(), 1);
    EXPECT_EQ(GM()->lineCreator->transform()->GetChild(0)->gameObject(), line) << "it stays on screen";
    EXPECT_EQ(line->GetComponent<LineRenderer>()->positionCount(), 3);
    EXPECT_EQ(line->GetComponent<PolygonCollider2D>()->pathCount(), 0) << "without a body";
}

// A gift cannot be lost: a box opened and left before its card is picked (a quit, a restart) is offered
// again, opened again without using up another, and pays once when a card is picked.
TEST(GiftBoxTest, AnOpenedGiftLeftBeforeThePickWaitsInItsBoxAndPaysOnce) {
    TestHost host(HintPlayAt(3, {{"countForGift", "2"}, {"totalStar", "10"}}));
    host.Step();
    GM()->giftBoxClick();
    host.Step(60);  // the cards are being dealt
    EXPECT_EQ(PlayerPrefs::GetInt("countForGift", -1), 0) << "the box is used up";
    EXPECT_EQ(PlayerPrefs::GetInt("giftOpen", 0), 1) << "and its gift kept, in the same write";
    PlayLevel(host, 3);  // the level is left before the pick
    ASSERT_TRUE(GM()->GiftBoxPanel->activeSelf()) << "the kept gift is offered again";
    GM()->giftBoxClick();
    EXPECT_EQ(PlayerPrefs::GetInt("countForGift", -1), 0) << "opening it again uses up nothing more";
    ASSERT_TRUE(host.StepUntil([] { return Pickable(1); }, 400));
    GM()->cardClick(1);
    host.Step();
    EXPECT_EQ(Stars(), 15);
    EXPECT_FALSE(PlayerPrefs::HasKey("giftOpen")) << "paid and gone together";
    PlayLevel(host, 3);
    EXPECT_FALSE(GM()->GiftBoxPanel->activeSelf());
}

// The pause card over a box not yet opened leaves it shut (it was shown open with no cards); and the box rests
// where no cup of the level lies under it.
// The note low on the screen (level 3's tip, on its first start) and the box never share the bottom of the screen:
// with the tip showing the box rests higher, with it seen before the box takes its usual place at the bottom.
TEST(GiftBoxTest, TheBoxKeepsClearOfTheNoteShowing) {
    for (bool tipSeen : {false, true}) {
        SCOPED_TRACE(tipSeen ? "tip seen before" : "tip showing");
        Prefs prefs{{"countForGift", "2"}};
        if (tipSeen) prefs.push_back({"tip_lv3", "1"});
        TestHost host(HintPlayAt(3, prefs));
        host.Step(5);
        ASSERT_EQ(GM()->note->shown().empty(), tipSeen);
        GameObject* box = GM()->GiftBoxPanel->transform()->GetChild(3)->gameObject();
        Rect note = RectTransform::Of(GM()->note->gameObject())->GetCanvasRect();
        Rect caption = RectTransform::Of(box->GetComponentInChildren<Text>()->gameObject())->GetCanvasRect();
        const bool apart = caption.y > note.y + note.height || caption.y + caption.height < note.y;
        EXPECT_EQ(apart, !tipSeen) << "caption " << caption.y << " note " << note.y;
    }
}

TEST(GiftBoxTest, TheBoxStaysShutUnderThePauseCardAndNeverCoversACup) {
    for (int level : {3, 14, 40, 75}) {
        SCOPED_TRACE(level);
        TestHost host(HintPlayAt(level, {{"countForGift", "2"}}));
        host.Step(5);
        GameObject* box = GM()->GiftBoxPanel->transform()->GetChild(3)->gameObject();
        Vector2 centre = UISystem::ScreenPointOf(RectTransform::Of(box));
        for (Cup* cup : GM()->GetComponentsInChildren<Cup>()) {
            Bounds b = cup->GetComponent<SpriteRenderer>()->bounds();
            Vector2 topLeft = TestHost::ScreenOf({b.min().x, b.max().y}),
                    bottomRight = TestHost::ScreenOf({b.max().x, b.min().y});
            bool apart = topLeft.x > centre.x + 150 || bottomRight.x < centre.x - 150 || topLeft.y > centre.y + 150 ||
                         bottomRight.y < centre.y - 150;
            EXPECT_TRUE(apart) << "box at " << centre.x << "," << centre.y << " over the cup at " << topLeft.x << ","
                               << topLeft.y;
        }
        if (level != 3) continue;
        const std::string caption = box->GetComponentInChildren<Text>()->text;
        GM()->PauseClick();
        host.Step(30);
        ASSERT_EQ(GameManager::GameStatus, GameStatus::PAUSE);
        EXPECT_EQ(box->GetComponentInChildren<Text>()->text, caption) << "still asks to be opened";
        EXPECT_EQ(box->GetComponent<UIImage>()->sprite, box->GetComponent<GiftBox>()->image->sprite);
        EXPECT_NE(box->GetComponent<UIImage>()->sprite, box->GetComponent<GiftBox>()->openSprite);
    }
}
