#include <gtest/gtest.h>

#include "controllers/VictoryManager.h"
#include "gameplay/Chapters.h"
#include "gameplay/GameManager.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Config.h"
#include "support/TestHost.h"

namespace {
VictoryManager* Victory() { return GameObject::FindObjectOfType<VictoryManager>(); }
float StarScale(int slot) { return Victory()->Board->transform()->GetChild(slot)->GetChild(0)->localScale().x; }
struct VictoryStarsGuard {
    explicit VictoryStarsGuard(int n) { VictoryManager::numStar = n; }
    ~VictoryStarsGuard() { VictoryManager::numStar = 0; }
};
}  // namespace

TEST(VictoryTest, TheBonusIsAddedAndShownOnEveryVictoryScreen) {
    struct Case {
        int stars;
        int before;
        int after;
    };
    // A balance near the top of the stored range stops there instead of wrapping.
    const Case cases[] = {{3, 5, 35}, {0, 5, 5}, {2, 0, 20}, {3, INT32_MAX - 10, INT32_MAX}, {1, INT32_MAX, INT32_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stars " + std::to_string(c.stars));
        VictoryStarsGuard stars(c.stars);
        TestHost host({.startScene = "Victory"});
        PlayerPrefs::SetInt("totalStar", c.before);
        PlayerPrefs::SetInt("curLevel", 7);
        host.Step();
        EXPECT_EQ(PlayerPrefs::GetInt("totalStar", -1), c.after);
        EXPECT_EQ(Victory()->txtTotalStar->text, std::to_string(c.after));
        EXPECT_EQ(Victory()->txtLevel->text, "7");
        EXPECT_EQ(Victory()->txtChapter->text, "Chapter 1: " + ChapterBook::Packaged().chapters[0].name);
    }
}

// "LEVEL N" sits in the middle of the board's ribbon: it stood well right of it, and the further the more digits.
TEST(VictoryTest, TheLevelOnTheRibbonSitsInItsMiddle) {
    for (int level : {1, 55, 100}) {
        SCOPED_TRACE(level);
        TestHost host({.startScene = "Victory", .prefs = {{"curLevel", std::to_string(level)}}});
        host.Step();
        Text* number = Victory()->txtLevel.get();
        Text* word = number->transform()->parent()->Find("LevelLabel")->gameObject()->GetComponent<Text>();
        Rect w = word->rectTransform()->GetCanvasRect(), n = number->rectTransform()->GetCanvasRect();
        Rect board = number->transform()->parent()->gameObject()->GetComponent<RectTransform>()->GetCanvasRect();
        const float left = w.x + w.width - word->PreferredSize().x, right = n.x + number->PreferredSize().x;
        EXPECT_NEAR((left + right) / 2, board.x + board.width / 2, level == 55 ? 8 : 30);
    }
}

TEST(VictoryTest, EachStarBouncesInTwoSecondsAfterItsRoutineStarts) {
    VictoryStarsGuard stars(2);
    TestHost host({.startScene = "Victory", .debug = true});
    host.Step();  // t = 0: the first star routine starts; the second follows 0.3 s later
    host.Step(118);
    EXPECT_EQ(StarScale(0), 0) << "still waiting just before 2 s";
    EXPECT_FALSE(host.LogContains("explosion..."));
    host.Step(6);
    EXPECT_GT(StarScale(0), 0);
    EXPECT_TRUE(host.LogContains("explosion...Star"));
    EXPECT_EQ(StarScale(1), 0) << "the second star comes 0.3 s later";
    host.Step(18 + 50);
    EXPECT_FLOAT_EQ(StarScale(0), 1);
    EXPECT_FLOAT_EQ(StarScale(1), 1);
    EXPECT_EQ(StarScale(2), 0) << "a star that was not won stays away";
    EXPECT_NE(GameObject::Find("StarBurst"), nullptr);
    EXPECT_EQ(GameObject::Find("Confetti"), nullptr) << "confetti only for the third star";
    host.Step(200);
    EXPECT_EQ(GameObject::Find("StarBurst"), nullptr) << "bursts go after 3 s";
}

TEST(VictoryTest, TheThirdStarBringsConfettiAboveTheBoard) {
    VictoryStarsGuard stars(3);
    TestHost host({.startScene = "Victory"});
    host.Step(1 + 60 * 29 / 10 + 3);  // the confetti comes 2.9 s after the start
    GameObject* confetti = GameObject::Find("Confetti");
    ASSERT_NE(confetti, nullptr);
    EXPECT_NEAR(confetti->transform()->position().y - Victory()->Board->transform()->position().y, 1.9f, 1e-3);
}

TEST(VictoryTest, NextLevelOnTheLastLevelOpensTheLevelSelectionWithoutRaisingTheLevel) {
    TestHost host({.startScene = "Victory"});
    PlayerPrefs::SetInt("curLevel", 100);
    host.Step();
    Victory()->NextLevel();
    // Stops at the first frame in another scene; the limit of 40 frames keeps a transition that
    // never ends from hanging the test.
    host.StepUntil([] { return SceneManager::activeSceneName() != "Victory"; }, 40);
    EXPECT_EQ(SceneManager::activeSceneName(), "ChooseLevel");
    EXPECT_EQ(PlayerPrefs::GetInt("curLevel", 0), 100);
}

TEST(VictoryTest, ADoubleTapOnNextLevelRaisesTheLevelOnce) {
    TestHost host({.startScene = "Victory"});
    PlayerPrefs::SetInt("curLevel", 4);
    host.Step();
    // The next-level button: the board's centre is 130 above the screen's, the button 250 right and 212 down.
    const Vector2 next{540 + 250, 960 - 130 + 212};
    host.Tap(next);
    // The first tap has already raised 4 to 5 and the victory scene is still up, so a second tap
    // that counted would give 6.
    host.Tap(next);
    EXPECT_EQ(PlayerPrefs::GetInt("curLevel", 0), 5);
    host.StepUntil([] { return SceneManager::activeSceneName() != "Victory"; }, 40);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainGame");
    EXPECT_EQ(PlayerPrefs::GetInt("curLevel", 0), 5);
}

TEST(VictoryTest, ThePromotionButtonsOpenTheirStorePages) {
    TestHost host({.startScene = "Victory"});
    host.Step();
    // The list of opened addresses is shared, so it is emptied first; the comparison below then
    // checks both number and order.
    AddressOpener::ClearOpened();
    VictoryManager* v = Victory();
    v->OpenPromoAppA();
    v->OpenPromoAppB();
    v->OpenPromoAppC();
    v->MoreAppsTwo();
    const std::vector<std::string> want = {Config::storeDetailsLink + Config::promoApps[0],
                                           Config::storeDetailsLink + Config::promoApps[1],
                                           Config::storeDetailsLink + Config::promoApps[2], Config::developerLink};
    EXPECT_EQ(AddressOpener::opened(), want);
}

TEST(VictoryTest, TheWinnerBoardHidesTheHudBeforeItAndKeepsTheCoverAlone) {
    TestHost host({.startScene = "MainGame", .debug = true});
    PlayerPrefs::SetInt("totalStar", 12);
    host.Step(2);
    auto* gm = GameObject::FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    GameObject* board = gm->winnerBoard;
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->activeSelf());
    // The board is a child of the HUD it replaces, so hiding the parent would hide the board too;
    // its siblings are switched off one by one.
    Transform* hud = board->transform()->parent();
    gm->winnerFunction();
    host.Step();
    EXPECT_TRUE(board->activeInHierarchy());
    // Looks at the first 13 children only, passing over the board; later children are left
    // unchecked.
    for (int i = 0; i < 13 && i < hud->childCount(); ++i)
        if (hud->GetChild(i) != board->transform()) {
            EXPECT_FALSE(hud->GetChild(i)->gameObject()->activeSelf()) << i;
        }
    EXPECT_TRUE(host.LogContains("start..."));
    EXPECT_EQ(PlayerPrefs::GetInt("totalStar", 0), 12) << "its own star count stays 0: no bonus";
    EXPECT_EQ(host.LogContains("explosion..."), false);
}

// The play scene's full-screen background is not kept once the scene is left: the victory screen loads its own
// beside nothing but the frame.
TEST(VictoryTest, ThePlayBackgroundIsLetGoWhenThePlaySceneEnds) {
    TestHost host({.startScene = "MainGame"});
    host.Step();
    GameObject* bg = GameObject::Find("Background");
    ASSERT_NE(bg, nullptr);
    auto* renderer = bg->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer && renderer->sprite && renderer->sprite->texture());
    // A weak pointer does not keep the texture alive, so it expires once the last owner lets go. A
    // shared pointer held here would make the test fail.
    std::weak_ptr<Texture> texture = renderer->sprite->texture();
    SceneManager::LoadScene("Victory");
    host.Step(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Victory");
    EXPECT_TRUE(texture.expired());
}
