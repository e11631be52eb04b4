#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controllers/LevelManager.h"
#include "controllers/VictoryManager.h"
#include "gameplay/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/Shop.h"
#include "support/TestHost.h"

namespace {
// Every screen that shows the star balance, and where its number is.
struct BalanceScreen {
    const char* scene;
    std::function<Text*()> balance;
};
const BalanceScreen kScreens[] = {
    {"MainGame", [] { return GameManager::Instance()->txtTotalStar.get(); }},
    {"ChooseLevel", [] { return GameObject::FindObjectOfType<LevelManager>()->txtTotalStar.get(); }},
    {"Choose", [] { return Shop::instance->txtTotalStar.get(); }},
    {"Victory", [] { return GameObject::FindObjectOfType<VictoryManager>()->txtTotalStar.get(); }},
};
}  // namespace

// A new player sees one balance, the same number on every screen, and it is the one the stars are paid from:
// nothing shows stars that a purchase could not spend.
TEST(StarBalanceTest, AFreshStoreShowsTheSameBalanceOnEveryScreen) {
    for (const BalanceScreen& s : kScreens) {
        SCOPED_TRACE(s.scene);
        GameManager::showHint = false;
        VictoryManager::numStar = 0;  // a victory screen without a win adds no bonus
        TestHost host({.startScene = s.scene});
        host.Step(3);
        Text* shown = s.balance();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text, "0");
        if (std::string(s.scene) == "Choose") {
            EXPECT_EQ(Shop::instance->balance, 0) << "the shop spends what it shows";
        }
        if (std::string(s.scene) == "MainGame") {
            GameManager::Instance()->showHintBoard();
            EXPECT_EQ(GameManager::Instance()->BoardStars->text, "0") << "the board's own count";
            EXPECT_FALSE(GameManager::Instance()->BuyHint->interactable()) << "no stars buy no hint";
        }
    }
}
