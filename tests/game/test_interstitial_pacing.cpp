#include <gtest/gtest.h>

#include "controllers/VictoryManager.h"
#include "controllers/WinnerManager.h"
#include "platform/ads/sim/AdOverlay.h"
#include "platform/ads/sim/AdSimSettings.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/TestHost.h"

namespace {
constexpr const char* kAsked = "ShowInterstitial..................................";
// The star count is static and outlives a scene. The destructor puts it back to 0 even when a
// failed ASSERT leaves the test early. Declared before the host, the guard sets the stars before
// any scene starts.
struct StarsGuard {
    explicit StarsGuard(int n) { VictoryManager::numStar = n; }
    ~StarsGuard() { VictoryManager::numStar = 0; }
};
int Played() { return PlayerPrefs::GetInt("GamePlayed", -1); }
// Opens the victory screen afresh and lets its stars start.
void Victory(TestHost& host, int frames = 60) {
    Debug::ClearCaptured();
    SceneManager::LoadScene("Victory");
    host.Step(frames);
}
}  // namespace

TEST(InterstitialPacingTest, EverySecondVictoryScreenAsksForAnInterstitial) {
    struct Case {
        const char* what;
        int stars;
        int adAfterGameCount;
        std::vector<int> played;  // "GamePlayed" after each of three screens
    } cases[] = {
        {"three stars, the default pacing", 3, 2, {1, 0, 1}},
        {"a win without stars counts too", 0, 2, {1, 0, 1}},
        {"an interstitial after every screen", 2, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StarsGuard stars(c.stars);
        TestHost host({.startScene = "Menu"});
        for (int screen = 0; screen < 3; ++screen) {
            SceneManager::LoadScene("Victory");
            host.Step();
            // Each load makes a new manager, so the pacing is set again on every screen, after its
            // first frame and before its stars are through.
            GameObject::FindObjectOfType<VictoryManager>()->adAfterGameCount = c.adAfterGameCount;
            Debug::ClearCaptured();
            host.Step(60);
            // With a pacing of 2 the count goes 0, 1, then reaches 2, asks and returns to 0, then
            // 1. With a pacing of 1 each screen reaches the limit and leaves 0. So a stored 0
            // marks a screen that asked.
            EXPECT_EQ(Played(), c.played[screen]) << "screen " << screen + 1;
            EXPECT_EQ(host.LogContains(kAsked), c.played[screen] == 0) << "screen " << screen + 1;
        }
    }
}

TEST(InterstitialPacingTest, TheAskComesAfterTheLastStarHasStartedAndBeforeItAppears) {
    StarsGuard stars(3);
    TestHost host({.startScene = "Menu"});
    // One screen already counted makes the next one the asking screen under the default pacing of
    // 2.
    PlayerPrefs::SetInt("GamePlayed", 1);
    Debug::ClearCaptured();
    SceneManager::LoadScene("Victory");
    host.Step(50);  // 0.3 s for each of three stars is 54 frames
    EXPECT_FALSE(host.LogContains(kAsked));
    host.Step(10);
    EXPECT_TRUE(host.LogContains(kAsked));
    EXPECT_EQ(Played(), 0);
}

TEST(InterstitialPacingTest, EverySecondScreenShowsAnInterstitialAndAClosedOneIsReplaced) {
    struct Case {
        const char* what;
        std::vector<std::string> sim;
    } cases[] = {
        {"from the first network", {"fill=1"}},
        {"from the second network after the first fails", {"fill=1", "first.fill=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StarsGuard stars(1);
        TestHost host({.startScene = "Menu"});
        for (auto& kv : c.sim) {
            std::string error;
            ASSERT_TRUE(AdSimSettings::Apply(kv, error)) << error;
        }
        host.Step(200);  // the start-up routine has loaded the interstitial
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE("round " + std::to_string(round + 1));
            // The first screen of a round only raises the count to 1; the second reaches 2 and
            // shows the ad.
            Victory(host);
            EXPECT_FALSE(AdOverlay::fullscreenShown());
            Victory(host);
            ASSERT_TRUE(AdOverlay::fullscreenShown());
            host.Step(60 * 4);  // its close button comes after 3 s
            host.Tap(AdOverlay::ClosePoint(1080, 1920));
            EXPECT_FALSE(AdOverlay::fullscreenShown());
            // The second round passes only if a new interstitial was loaded after the close.
            host.Step(120);  // the next one loads
        }
    }
}

// The back key closes a shown interstitial as its close button does, once that button shows, and goes no further:
// the victory screen under it stays. Before then it does nothing at all.
TEST(InterstitialPacingTest, TheBackKeyClosesAnInterstitialOnceItCanBeClosed) {
    StarsGuard stars(1);
    TestHost host({.startScene = "Menu"});
    std::string error;
    ASSERT_TRUE(AdSimSettings::Apply("fill=1", error)) << error;
    host.Step(200);
    Victory(host);
    Victory(host);
    ASSERT_TRUE(AdOverlay::fullscreenShown());
    host.Step(60);
    host.Back();
    host.Step();
    EXPECT_TRUE(AdOverlay::fullscreenShown()) << "its close button comes after 3 s";
    EXPECT_EQ(SceneManager::activeSceneName(), "Victory");
    host.Step(60 * 3);
    host.Back();
    host.Step();
    EXPECT_FALSE(AdOverlay::fullscreenShown());
    host.Step(30);
    EXPECT_EQ(SceneManager::activeSceneName(), "Victory") << "the back key closed the ad only";
}
