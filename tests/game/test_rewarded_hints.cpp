#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/MyRewardManager.h"
#include "ads/Popup_Shop.h"
#include "ads/Popup_WatchVideo.h"
#include "gameplay/GameManager.h"
#include "platform/ads/first/FirstAdsSdk.h"
#include "platform/ads/second/SecondAdsSdk.h"
#include "platform/ads/sim/AdOverlay.h"
#include "platform/ads/sim/AdSimSettings.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Config.h"
#include "support/TestHost.h"
#include "ui/Alert.h"
#include "ui/AlertVar.h"
#include "ui/PopupManager.h"

namespace {
using Prefs = std::vector<std::pair<std::string, std::string>>;
// Frames that cover the first request (0.2 s) and its answer (100 ms).
constexpr int kLoaded = 30;
constexpr int kVideoFrames = 70;  // the rig's one-second video, and a little more

// The play scene of level 1 over simulated networks set as given (at 100 ms an answer).
struct PlayRig {
    TestHost host;
    explicit PlayRig(std::vector<std::string> sim, Prefs prefs = {}, bool fallback = true)
        : host(Options(std::move(prefs))) {
        // The defaults go in front so that a case's own setting for the same key is applied after
        // them: latency=60000 follows latency=100 and replaces it.
        sim.insert(sim.begin(), {"latency=100", "video=1"});
        for (auto& kv : sim) {
            std::string e;
            EXPECT_TRUE(AdSimSettings::Apply(kv, e)) << e;
        }
        // Taken away before the rig steps its first frame, so the failures met while stepping find
        // no second network to turn to.
        if (!fallback) AdsManager::Instance()->_fallbackNetwork = AdsManager::AdNetwork::None;
        host.Step(kLoaded);
    }
    // Static because it runs in the initializer list, before the host exists.
    static TestHost::Options Options(Prefs prefs) {
        // This flag is static and could carry over from an earlier test in the same process.
        GameManager::showHint = false;
        TestHost::Options o;
        o.startScene = "MainGame";
        o.prefs = std::move(prefs);
        o.prefs.push_back({"curLevel", "1"});
        return o;
    }
    // The cast gives null when the popup found is of another type; the tests use the result
    // directly.
    Popup_Shop* Shop() const { return dynamic_cast<Popup_Shop*>(PopupManager::Instance()->GetPopup(PopupID::Shop)); }
    Popup_WatchVideo* Offer() const {
        return dynamic_cast<Popup_WatchVideo*>(PopupManager::Instance()->GetPopup(PopupID::WatchVideo));
    }
    void WatchToTheEnd() {
        // The close point is tapped only once the whole video has run; the frames after it let the
        // closing and the reward go through.
        host.Step(kVideoFrames);
        host.Tap(AdOverlay::ClosePoint(1080, 1920));
        host.Step(3);
    }
    void Skip() {
        // Three frames in, the one-second video is still far from its end, so this counts as
        // leaving early.
        host.Step(3);
        host.Tap(AdOverlay::SkipPoint(1080, 1920));
        host.Step(3);
    }
    // The odd default keeps an absent balance apart from a stored 0.
    static int Hints() { return PlayerPrefs::GetInt("hintNum", -999); }
};

// The newest alert is at the back of the stack; with no alert the result is null, which tests
// compare against.
const Alert* TopAlert() { return Alert::alertStack.empty() ? nullptr : Alert::alertStack.back(); }
}  // namespace

// Presses a named button of the play screen as a tap would.
static void Press(TestHost& host, const std::string& object, const std::string& child = "") {
    GameObject* g = host.Find(object);
    ASSERT_NE(g, nullptr) << object;
    if (!child.empty()) {
        Transform* t = g->transform()->Find(child);
        ASSERT_NE(t, nullptr) << object << "/" << child;
        g = t->gameObject();
    }
    Button* b = g->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << object;
    b->onClick.Invoke();
}

TEST(RewardedHintsTest, EveryVideoWatchedFromTheHintBoardPaysAndTheNextOneIsReadyASecondLater) {
    // The second network is the fallback and always fills unless it never starts. A silent video never
    // reports back: the layer gives up on it (after the rig's 2 s) and loads anew, and the next watch pays.
    struct Case {
        const char* what;
        std::vector<std::string> sim;
        int silent;  // leading watches whose video never reports back
    } cases[] = {
        {"first fills 0.3", {"first.fill=0.3", "second.fill=1"}, 0},
        {"first fills 0.5", {"first.fill=0.5", "second.fill=1"}, 0},
        {"first fills 0.7", {"first.fill=0.7", "second.fill=1"}, 0},
        {"first always fills", {"first.fill=1", "second.fill=1"}, 0},
        {"a video that never calls back is given up", {"fill=1", "callbacks=0"}, 1},
        {"the second network never starts", {"first.fill=0.5", "second.fill=1", "init=never"}, 0},
        {"the second network fails to start", {"first.fill=0.5", "second.fill=1", "init=fail"}, 0},
    };
    constexpr int kWatches = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayRig rig(c.sim, {{"hintNum", "0"}});
        AdsManager::Instance()->_rewardShowTimeout = 2;
        GameManager* gm = GameManager::Instance();
        gm->showHintBoard();
        Press(rig.host, "GetHintsButton");
        int paid = 0;
        for (int watch = 0; watch < kWatches; ++watch) {
            SCOPED_TRACE("watch " + std::to_string(watch + 1));
            if (watch == c.silent) {
                std::string e;
                ASSERT_TRUE(AdSimSettings::Apply("callbacks=1", e)) << e;
            }
            rig.host.Step(60);  // a second with the board open: game time stands still
            Press(rig.host, "GetHintsVideo");
            rig.host.Step(20);
            Press(rig.host, "FreeHintRow", "Watch");
            if (!AdOverlay::fullscreenShown()) {
                ADD_FAILURE() << "no video";
                break;
            }
            rig.WatchToTheEnd();
            if (watch < c.silent) {
                rig.host.Step(2 * 60);  // the give-up
                continue;
            }
            paid += Popup_Shop::kFreeHintReward;
            EXPECT_EQ(PlayRig::Hints(), paid);
            EXPECT_EQ(gm->HintNumTxt->text, std::to_string(paid));
        }
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_EQ(Alert::alertStack.size(), 0u);
    }
}

TEST(RewardedHintsTest, AWatchedFreeHintVideoAdds150ToTheHintBalance) {
    struct Case {
        const char* what;
        Prefs prefs;
        int want;
    } cases[] = {
        {"an empty balance", {{"hintNum", "0"}}, 150},
        {"a balance of 100", {{"hintNum", "100"}}, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayRig rig({"fill=1"}, c.prefs);
        GameManager* gm = GameManager::Instance();
        // Switched off by hand, so finding it on after the video shows that the grant switched it
        // on.
        gm->UseHint->SetInteractable(false);
        rig.Shop()->FreeHint();
        ASSERT_TRUE(AdOverlay::fullscreenShown());
        rig.WatchToTheEnd();
        EXPECT_EQ(PlayRig::Hints(), c.want);
        EXPECT_EQ(gm->HintNumTxt->text, std::to_string(c.want));
        EXPECT_TRUE(gm->UseHint->interactable());
        // The grant went with the requester's record: the layer's own amount did not grow.
        EXPECT_EQ(AdsManager::Instance()->GetRewardAmount(), 0);
    }
}

TEST(RewardedHintsTest, AnAbsentBalanceCountsAs150BeforeTheGrant) {
    PlayRig rig({"fill=1"});
    // Deleted after the scene has started, so a balance written during the start is gone as well.
    PlayerPrefs::DeleteKey("hintNum");
    rig.Shop()->FreeHint();
    rig.WatchToTheEnd();
    // The missing balance counts as 150 and the video adds 150.
    EXPECT_EQ(PlayRig::Hints(), 300);
}

TEST(RewardedHintsTest, ASkippedVideoGrantsNothingAndANewOneIsRequested) {
    PlayRig rig({"fill=1"}, {{"hintNum", "40"}});
    // Taken after the first request, so a difference of one is the request that follows the skip.
    int loads = FirstAdsSdk::loadCounts().rewarded;
    rig.Shop()->FreeHint();
    rig.Skip();
    rig.host.Step(kLoaded);
    EXPECT_EQ(PlayRig::Hints(), 40);
    EXPECT_EQ(AdsManager::Instance()->GetRewardAmount(), 0);
    EXPECT_EQ(FirstAdsSdk::loadCounts().rewarded, loads + 1);
}

TEST(RewardedHintsTest, ShowAdStartsAReadyVideoThatCreditsTheAdLayer) {
    PlayRig rig({"fill=1"}, {{"hintNum", "40"}});
    PopupManager::Instance()->PopupOpen(PopupID::Shop, false);
    rig.host.Step(20);
    rig.Shop()->ShowAd();
    // The shop was opened beforehand so that this can show ShowAd closing it.
    EXPECT_TRUE(PopupManager::Instance()->_openStack.empty());
    rig.WatchToTheEnd();
    AdsManager* ads = AdsManager::Instance();
    // This route pays the ad layer: its amount rises to 150 while the hint balance stays at 40,
    // the reverse of FreeHint.
    EXPECT_EQ(ads->GetRewardAmount(), 150);
    EXPECT_TRUE(ads->IsRewarded());
    EXPECT_EQ(PlayRig::Hints(), 40);
    // The closed video brings a fresh record and a fresh request, so the next video rewards the same way.
    rig.host.Step(kLoaded);
    rig.Shop()->ShowAd();
    rig.WatchToTheEnd();
    EXPECT_EQ(ads->GetRewardAmount(), 300);
}

TEST(RewardedHintsTest, ShowAdWithoutAVideoExplainsAFailureOrWaits) {
    struct Case {
        const char* what;
        std::vector<std::string> sim;
        bool fallback;
        const char* title;  // none: no alert
        const char* text;
    } cases[] = {
        {"offline", {"offline=1", "latency=50"}, true, "No Internet", "Please check your internet connection!"},
        {"no fill",
         {"fill=0"},
         false,
         "No Video Yet",
         "There is no video to watch just now. Please try again in a minute!"},
        // The fallback that never started does not hide why the first network had none.
        {"no fill, and the fallback never started",
         {"fill=0", "init=never"},
         true,
         "No Video Yet",
         "There is no video to watch just now. Please try again in a minute!"},
        {"a request still running", {"latency=60000"}, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayRig rig(c.sim, {}, c.fallback);
        ASSERT_EQ(TopAlert(), nullptr);
        // A reason stands from the first failure until a video loads, through the requester's further asks.
        if (c.title) {
            ASSERT_TRUE(rig.host.StepUntil(
                [] { return AdsManager::Instance()->rewardAdFailedReason() != AdsManager::AdFailedType::None; }, 60));
        }
        rig.Shop()->ShowAd();
        if (!c.title) {
            EXPECT_EQ(TopAlert(), nullptr);
            EXPECT_TRUE(rig.Shop()->_adLoading->activeSelf());  // the press says a video is on its way
            continue;
        }
        const Alert* a = TopAlert();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->alertVar->textTitle->text, c.title);
        EXPECT_EQ(a->alertVar->textDescription->text, c.text);
        // Its one button only closes it; so does the back key.
        rig.host.Step(40);
        rig.host.Back();
        rig.host.Step(40);
        EXPECT_EQ(TopAlert(), nullptr);
    }
}

TEST(RewardedHintsTest, TheRequesterTriesAgainAfterEveryFailureWithoutTheRequestsMultiplying) {
    // Offline, each round is the first network's failure, the fallback's, and 0.1 s later a new request.
    PlayRig rig({"offline=1"});
    // The rig's start has already caused requests, so both networks are counted from here.
    int first = FirstAdsSdk::loadCounts().rewarded, second = SecondAdsSdk::loadCounts().units;
    rig.host.Step(60 * 5);
    int rounds = FirstAdsSdk::loadCounts().rewarded - first;
    // The lower bound shows that failures do not make the requester give up during the five
    // seconds.
    EXPECT_GE(rounds, 10);
    EXPECT_LE(rounds, 5 * 10);  // at most one request each 0.1 s, however many failures came back
    // One more is allowed because the counting may begin between the first network's failure and
    // the fallback's request.
    EXPECT_LE(SecondAdsSdk::loadCounts().units - second, rounds + 1);
}

TEST(RewardedHintsTest, TheOfferNamesTheRewardAndItsButtonShowsTheVideoOncePerPress) {
    PlayRig rig({"fill=1"});
    Popup_WatchVideo* offer = rig.Offer();
    // Opened and closed three times beforehand: if each opening left its listener behind, the
    // fourth would bring the count to 4 instead of 1.
    for (int i = 0; i < 3; ++i) {
        PopupManager::Instance()->PopupOpen(offer);
        rig.host.Step(20);
        PopupManager::Instance()->PopupClose(offer);
        rig.host.Step(20);
    }
    PopupManager::Instance()->PopupOpen(offer);
    rig.host.Step(20);
    EXPECT_EQ(offer->_textDescription->text, "Get FREE " + std::to_string(Config::addRewardAmount) + " coins!");
    EXPECT_EQ(offer->_buttonWatchAd->onClick.listenerCount(), 1);
    offer->_buttonWatchAd->onClick.Invoke();
    EXPECT_TRUE(AdOverlay::fullscreenShown());
    rig.WatchToTheEnd();
    EXPECT_EQ(AdsManager::Instance()->GetRewardAmount(), 150);
}

TEST(RewardedHintsTest, NoThanksClosesTheShopAndNothingPopsUpLater) {
    PlayRig rig({"fill=1"});
    Popup_Shop* shop = rig.Shop();
    for (int i = 0; i < 2; ++i) {
        PopupManager::Instance()->PopupOpen(shop);
        rig.host.Step(20);
        PopupManager::Instance()->PopupClose(shop);
        rig.host.Step(20);
    }
    PopupManager::Instance()->PopupOpen(shop);
    rig.host.Step(20);
    shop->_buttonClose2->onClick.Invoke();
    rig.host.Step(3 * 60);  // game time runs again: no offer was left waiting for it
    EXPECT_FALSE(rig.Offer()->gameObject()->activeSelf());
    EXPECT_TRUE(PopupManager::Instance()->_openStack.empty());
    EXPECT_EQ(rig.host.Find("RewardAdRow"), nullptr);  // the shop offers only what a player keeps
}
