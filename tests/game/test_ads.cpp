#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "ads/AdMobManager.h"
#include "ads/AdsManager.h"
#include "ads/MainThreadQueue.h"
#include "ads/SecondAdsManager.h"
#include "ads/SecondAdsRewardManager.h"
#include "platform/ads/first/FirstAdsSdk.h"
#include "platform/ads/second/SecondAdsSdk.h"
#include "platform/ads/sim/AdOverlay.h"
#include "platform/ads/sim/AdSimSettings.h"
#include "platform/core/World.h"
#include "platform/storage/FileIO.h"
#include "state/Config.h"
#include "support/BlankScene.h"

namespace {
using Net = AdsManager::AdNetwork;
using Reason = AdsManager::AdFailedType;

// Frames that cover one simulated answer at the latency the rig sets (100 ms = 6 frames).
constexpr int kAnswer = 8;

// A blank scene whose ad layer is rebuilt with the given networks, after the simulation settings are applied.
struct AdsRig {
    BlankScene s;
    AdsManager* ads = nullptr;
    // What the listener heard, in order, and what the layer held when it heard it.
    std::vector<std::string> heard;
    Net netAtFailure = Net::None;
    Reason reasonAtFailure = Reason::None;

    AdsRig(Net first, Net fallback, std::vector<std::string> sim = {}) {
        // Headless runs start with no fill; each case sets what it needs over a filling network.
        sim.insert(sim.begin(), {"latency=100", "fill=1"});
        // The settings are applied in order, so a case's own value comes last and wins: {"fill=0"}
        // becomes latency=100, fill=1, fill=0, and the network ends up without fill.
        for (auto& kv : sim) {
            std::string e;
            EXPECT_TRUE(AdSimSettings::Apply(kv, e)) << e;
        }
        // The app's own layer goes first, so the rig's is the single instance.
        Destroy(AdsManager::Instance()->gameObject());
        s.host.Step();
        GameObject* g = GameObject::Create("TestAds");
        // The object stays inactive while its components are added and the networks assigned,
        // because the manager settles its fallback as it wakes. Assigning the networks to an
        // active object would come too late for that.
        g->SetActive(false);
        g->AddComponent<AdMobManager>();
        g->AddComponent<SecondAdsManager>();
        g->AddComponent<SecondAdsRewardManager>();
        ads = g->AddComponent<AdsManager>();
        ads->_firstAdNetwork = first;
        ads->_fallbackNetwork = fallback;
        g->SetActive(true);
        s.host.Step(kAnswer);  // the second network has initialised
    }
    // The callbacks capture this rig, so it must outlive the events it listens for. The failure
    // callback copies the network and reason on the spot, because the fallback may have replaced
    // both by the time a test looks.
    void Listen() {
        auto cb = std::make_shared<AdsManager::RewardCallback>();
        cb->rewardLoaded = [this] { heard.push_back("loaded"); };
        cb->rewardFailedToLoad = [this] {
            heard.push_back("failed");
            netAtFailure = ads->currentRewardNetwork();
            reasonAtFailure = ads->rewardAdFailedReason();
        };
        cb->rewardEarned = [this] { heard.push_back("earned"); };
        cb->rewardClosed = [this] { heard.push_back("closed"); };
        ads->RewardAddListener(cb);
    }
    int FirstRewardLoads() const { return FirstAdsSdk::loadCounts().rewarded; }
    int SecondLoads() const { return SecondAdsSdk::loadCounts().units; }
    // The tap points are worked out for a 1080 x 1920 screen, so they hold only while the host
    // uses that size.
    void TapClose() { s.host.Tap(AdOverlay::ClosePoint(1080, 1920)); }
    void TapSkip() { s.host.Tap(AdOverlay::SkipPoint(1080, 1920)); }
};
}  // namespace

TEST(AdsManagerTest, AFailedLoadAsksTheFallbackNetworkOnceAndNeverTheSameNetworkTwice) {
    struct Case {
        const char* what;
        Net first, fallback;
        Net wantFallback;  // after wake-up
        int firstLoads, secondLoads;
    } cases[] = {
        {"equal networks: the fallback is dropped", Net::AdMob, Net::AdMob, Net::None, 1, 0},
        {"no fallback", Net::AdMob, Net::None, Net::None, 1, 0},
        {"a fallback: one further request, whose failure ends the chain", Net::AdMob, Net::SecondAds, Net::SecondAds, 1,
         1},
        {"the other way round", Net::SecondAds, Net::AdMob, Net::AdMob, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsRig rig(c.first, c.fallback, {"fill=0"});
        EXPECT_EQ(rig.ads->_fallbackNetwork, c.wantFallback);
        rig.Listen();
        // None names no network here, which leaves the manager to begin with its configured first
        // one.
        rig.ads->LoadReward(Net::None);
        // Two answers of about 6 frames each need 12 frames. Stepping 32 leaves room for a
        // wrongful third request to show up in the counts.
        rig.s.host.Step(kAnswer * 4);
        EXPECT_EQ(rig.FirstRewardLoads(), c.firstLoads);
        EXPECT_EQ(rig.SecondLoads(), c.secondLoads);
        // The listener hears one failure per request: 1 + 1 = 2 with a fallback, 1 + 0 = 1
        // without.
        EXPECT_EQ(std::count(rig.heard.begin(), rig.heard.end(), "failed"), c.firstLoads + c.secondLoads);
    }
}

TEST(AdsManagerTest, AFailedRewardedLoadTellsTheListenerBeforeTheFallbackStarts) {
    AdsRig rig(Net::AdMob, Net::SecondAds, {"offline=1"});
    rig.Listen();
    rig.ads->LoadReward(Net::None);
    EXPECT_EQ(rig.ads->rewardAdFailedReason(), Reason::None);
    rig.s.host.Step(kAnswer);
    // The listener heard the first network's failure with its reason; the reason stands while the fallback runs,
    // so that a press meanwhile still learns why there is no video.
    ASSERT_EQ(rig.heard, std::vector<std::string>{"failed"});
    EXPECT_EQ(rig.netAtFailure, Net::AdMob);
    EXPECT_EQ(rig.reasonAtFailure, Reason::NoInternet);
    EXPECT_EQ(rig.ads->currentRewardNetwork(), Net::SecondAds);
    EXPECT_EQ(rig.ads->rewardLoadingFrom(), Net::SecondAds);
    rig.s.host.Step(kAnswer);
    EXPECT_EQ(rig.ads->rewardAdFailedReason(), Reason::NoInternet);
    EXPECT_EQ(rig.SecondLoads(), 1);
}

TEST(AdsManagerTest, TheFailureReasonNamesTheRealCause) {
    struct Case {
        const char* what;
        Net network;
        std::vector<std::string> sim;
        Reason want;
    } cases[] = {
        {"first network offline", Net::AdMob, {"offline=1"}, Reason::NoInternet},
        {"first network, the exact network message", Net::AdMob, {"fill=0", "error=Network Error"}, Reason::NoInternet},
        {"first network, the message in other case", Net::AdMob, {"fill=0", "error=network error"}, Reason::NoFill},
        {"first network, no fill", Net::AdMob, {"fill=0"}, Reason::NoFill},
        {"second network offline", Net::SecondAds, {"offline=1"}, Reason::NoInternet},
        {"second network, no fill is not offline", Net::SecondAds, {"fill=0"}, Reason::NoFill},
        {"second network never started", Net::SecondAds, {"init=never"}, Reason::NotReady},
        {"second network failed to start", Net::SecondAds, {"init=fail"}, Reason::NotReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsRig rig(c.network, Net::None, c.sim);
        rig.ads->LoadReward(Net::None);
        rig.s.host.Step(kAnswer);
        EXPECT_EQ(rig.ads->rewardAdFailedReason(), c.want);
    }
}

TEST(AdsManagerTest, ALoadedVideoIsReportedAgainWithoutARequestUntilItStartsShowing) {
    AdsRig rig(Net::AdMob, Net::None);
    rig.Listen();
    EXPECT_FALSE(rig.ads->IsRewardLoaded());  // nothing held yet
    rig.ads->LoadReward(Net::None);
    rig.s.host.Step(kAnswer);
    EXPECT_TRUE(rig.ads->IsRewardLoaded());
    // No frame is stepped after this call, so the second "loaded" must come from within LoadReward
    // itself. The request count staying at 1 shows that the held video was reused.
    rig.ads->LoadReward(Net::None);
    EXPECT_EQ(rig.FirstRewardLoads(), 1);
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"loaded", "loaded"}));
}

TEST(AdsManagerTest, AWatchedVideoReportsEarnedThenClosedAndASkippedOneOnlyClosed) {
    struct Case {
        const char* what;
        Net network;
        std::string complete;
        bool watch;
        std::vector<std::string> want;
    } cases[] = {
        {"first network, watched", Net::AdMob, "auto", true, {"loaded", "earned", "closed"}},
        {"first network, skipped", Net::AdMob, "auto", false, {"loaded", "closed"}},
        {"second network, watched", Net::SecondAds, "auto", true, {"loaded", "earned", "closed"}},
        // A video that ended without its reward is still done with: the listener asks for the next one.
        {"second network, skipped", Net::SecondAds, "auto", false, {"loaded", "closed"}},
        {"second network, another ending", Net::SecondAds, "other", true, {"loaded", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsRig rig(c.network, Net::None, {"video=1", "complete=" + c.complete});
        rig.Listen();
        rig.ads->LoadReward(Net::None);
        rig.s.host.Step(kAnswer);
        ASSERT_TRUE(rig.ads->IsRewardLoaded());
        rig.ads->ShowReward();
        EXPECT_TRUE(AdOverlay::fullscreenShown());
        rig.s.host.Step(3);
        // The show start lets the next request load a fresh video.
        EXPECT_FALSE(rig.ads->isAlreadyRewardLoaded());
        if (c.watch) {
            rig.s.host.Step(70);
            rig.TapClose();
        } else {
            rig.TapSkip();
        }
        EXPECT_FALSE(AdOverlay::fullscreenShown());
        rig.s.host.Step(3);
        EXPECT_EQ(rig.heard, c.want);
    }
}

TEST(AdsManagerTest, ARewardedLoadOfASecondNetworkThatNeverStartsFailsAsNotReady) {
    AdsRig rig(Net::SecondAds, Net::None, {"init=never"});
    rig.Listen();
    rig.ads->LoadReward(Net::None);
    rig.ads->LoadBanner(Net::None);
    rig.s.host.Step(kAnswer * 3);
    // No request reached the network, and the listener heard why, so that it can ask again later.
    EXPECT_EQ(rig.heard, std::vector<std::string>{"failed"});
    EXPECT_EQ(rig.ads->rewardLoadingFrom(), Net::None);
    EXPECT_FALSE(rig.ads->secondAdsManager()->IsRewardAdLoaded);
    EXPECT_EQ(rig.ads->rewardAdFailedReason(), Reason::NotReady);
    EXPECT_EQ(SecondAdsSdk::loadCounts().units, 0);
    EXPECT_EQ(SecondAdsSdk::loadCounts().banner, 0);
}

TEST(AdsManagerTest, AVideoThatNeverReportsBackCountsAsClosedAfterTheTimeout) {
    AdsRig rig(Net::AdMob, Net::None, {"video=0.5", "callbacks=0"});
    // Two seconds, or 120 frames, keeps the wait short enough to step through. With callbacks=0
    // the overlay still closes on the tap, but the manager hears nothing of it.
    rig.ads->_rewardShowTimeout = 2;
    rig.Listen();
    rig.ads->LoadReward(Net::None);
    rig.s.host.Step(kAnswer);
    rig.ads->ShowReward();
    rig.s.host.Step(40);
    rig.TapClose();
    EXPECT_FALSE(AdOverlay::fullscreenShown());
    // Counted from the show, 40 + 60 = 100 frames fall short of the 120, so closed must not have
    // come yet; the next 60 pass the limit. The timeout gives closed without earned, so it grants
    // no reward.
    rig.s.host.Step(60);
    EXPECT_EQ(rig.heard, std::vector<std::string>{"loaded"});
    rig.s.host.Step(60);
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"loaded", "closed"}));
}

// Without its close the next interstitial would never be asked for: one that stays silent is given up, the next one
// loads, and its close coming late after all asks for nothing more.
TEST(AdsManagerTest, AnInterstitialThatNeverReportsBackCountsAsClosedAfterTheTimeout) {
    struct Case {
        const char* what;
        Net network;
        int (*loads)();
    } cases[] = {
        {"first network", Net::AdMob, [] { return FirstAdsSdk::loadCounts().interstitial; }},
        {"second network", Net::SecondAds, [] { return SecondAdsSdk::loadCounts().units; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsRig rig(c.network, Net::None, {"closeDelay=0.5", "callbacks=0"});
        rig.ads->_interstitialShowTimeout = 2;
        rig.ads->LoadInterstitial(Net::None);
        rig.s.host.Step(kAnswer);
        ASSERT_TRUE(rig.ads->isAlreadyInsterstitialLoaded());
        const int before = c.loads();
        rig.ads->ShowInterstitial();
        rig.s.host.Step(40);
        rig.TapClose();
        EXPECT_FALSE(AdOverlay::fullscreenShown());
        rig.s.host.Step(60);
        EXPECT_EQ(c.loads(), before) << "still waiting for its close";
        rig.s.host.Step(60 + kAnswer);
        EXPECT_EQ(c.loads(), before + 1) << "given up: the next one is asked for";
        EXPECT_TRUE(rig.ads->isAlreadyInsterstitialLoaded());
        rig.ads->InterstitialClosed();
        rig.s.host.Step(kAnswer);
        EXPECT_EQ(c.loads(), before + 1) << "a late close asks for nothing";
        EXPECT_TRUE(rig.ads->isAlreadyInsterstitialLoaded());
    }
}

TEST(AdsManagerTest, ALoadNeverAnsweredCountsAsFailedAndItsLateVideoIsStillTaken) {
    AdsRig rig(Net::AdMob, Net::None, {"latency=3000"});
    rig.ads->_rewardLoadTimeout = 1;
    rig.Listen();
    rig.ads->LoadReward(Net::None);
    rig.s.host.Step(70);
    // Given up after a second: the listener may ask again, and a press learns why there is no video.
    EXPECT_EQ(rig.heard, std::vector<std::string>{"failed"});
    EXPECT_EQ(rig.ads->rewardLoadingFrom(), Net::None);
    EXPECT_EQ(rig.ads->rewardAdFailedReason(), Reason::Other);
    rig.s.host.Step(150);
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"failed", "loaded"}));
    EXPECT_TRUE(rig.ads->IsRewardLoaded());
}

TEST(AdsManagerTest, ABannerShowsItsBackgroundAtItsEdgeAndAFailureHidesIt) {
    struct Case {
        const char* what;
        AdsManager::AdPosition edge;
        std::string fill;
        bool shown;
    } cases[] = {
        {"bottom", AdsManager::AdPosition::Bottom, "fill=1", true},
        {"top", AdsManager::AdPosition::Top, "fill=1", true},
        {"no fill", AdsManager::AdPosition::Bottom, "fill=0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsRig rig(Net::AdMob, Net::None, {c.fill});
        GameObject* background = GameObject::Create("Background");
        rig.ads->_adBannerBackground = background;
        rig.ads->_bannerPosition = c.edge;
        rig.ads->LoadBanner(Net::None);
        rig.s.host.Step(kAnswer + 2);
        EXPECT_EQ(background->activeSelf(), c.shown);
        EXPECT_EQ(AdOverlay::bannerShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(AdOverlay::bannerTop(), c.edge == AdsManager::AdPosition::Top);
        }
        // This also runs in the row without fill, so DestroyBanner has to accept a banner that
        // never appeared.
        rig.ads->DestroyBanner();
        EXPECT_FALSE(background->activeSelf());
        EXPECT_FALSE(AdOverlay::bannerShown());
    }
}

TEST(AdsManagerTest, TheRewardAmountIsCreditedAndDebitedForTheRunOnly) {
    BlankScene s;
    AdsManager* ads = AdsManager::Instance();
    EXPECT_EQ(ads->GetRewardAmount(), 0);
    ads->DeductRewardAmount();
    // The balance has no floor at zero: one deduction of 50 from 0 leaves -50.
    EXPECT_EQ(ads->GetRewardAmount(), -50);
    struct Case {
        int reward;
        int credited;
    } cases[] = {{0, 150}, {70, 70}, {-20, -20}};
    for (const Case& c : cases) {
        // The balance carries over from row to row, so the difference is compared: it goes from
        // -50 to 100, then 170, then 150. A reward of 0 selects the default of 150, while 70 and
        // -20 are credited as given.
        int before = ads->GetRewardAmount();
        ads->AddRewardAmount(c.reward);
        EXPECT_EQ(ads->GetRewardAmount() - before, c.credited) << c.reward;
        EXPECT_EQ(ads->RewardCollected(), c.credited);
    }
    Config::randomReward = true;
    std::set<int> seen;
    // With the flag on, a reward of 0 draws one of five amounts. If they are equally likely, 200
    // draws miss a given one with a chance of 0.8 to the power 200, so comparing the whole set is
    // dependable.
    for (int i = 0; i < 200; ++i) {
        ads->AddRewardAmount(0);
        seen.insert(ads->RewardCollected());
    }
    // The flag outlives this test, and tests that expect the default of 150 would fail if it
    // stayed on.
    Config::randomReward = false;
    EXPECT_EQ(seen, (std::set<int>{100, 150, 200, 250, 300}));
}

TEST(MainThreadQueueTest, JobsFromManyThreadsRunOnTheMainThreadInTheirOrder) {
    BlankScene s;
    MainThreadQueue* q = MainThreadQueue::wkr.get();
    ASSERT_NE(q, nullptr);
    constexpr int kThreads = 8, kJobs = 500;
    // Each producer has its own list, filled by its jobs when they run. Since they run on the main
    // thread the lists need no lock; offMain is atomic so that it counts correctly even if jobs
    // ran on several threads.
    std::vector<std::vector<int>> ran(kThreads);
    std::atomic<int> offMain{0};
    const auto main = std::this_thread::get_id();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kJobs; ++i)
                q->AddJob([&, t, i] {
                    if (std::this_thread::get_id() != main) ++offMain;
                    ran[t].push_back(i);
                });
        });
    // Joining first puts all 8 x 500 = 4000 jobs in the queue before the single Step that has to
    // run them.
    for (auto& th : threads) th.join();
    // A job added while the queue drains runs in the same pass.
    bool nestedRan = false;
    q->AddJob([&] { q->AddJob([&] { nestedRan = true; }); });
    s.host.Step();
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_TRUE(nestedRan);
    // Order is checked per producer only. Jobs of different threads may interleave, so no order
    // across the lists is expected.
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ((int)ran[t].size(), kJobs) << t;
        EXPECT_TRUE(std::is_sorted(ran[t].begin(), ran[t].end())) << t;
    }
}

// The settings parser's cases are the seed corpus of its fuzz target: each file says in "# expect" lines what
// reading it gives, "error" (refused) and NETWORK.KEY=VALUE (the value a network then reads).
TEST(AdSimSettingsTest, EveryCaseOfTheFuzzCorpusReadsAsItsCommentsExpect) {
    namespace fs = std::filesystem;
    const fs::path corpus = fs::path(BRIMLY_SOURCE_DIR) / "tests/fuzz/corpus/ad_sim_settings";
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(corpus)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << corpus;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::string text;
        ASSERT_TRUE(FileIO::ReadAllText(file.string(), text));
        bool wantError = false;
        std::vector<std::pair<std::string, std::string>> wantValues;  // NETWORK.KEY, VALUE
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::string mark = "# expect ";
            if (line.rfind(mark, 0) != 0) continue;
            std::string what = line.substr(mark.size());
            if (what == "error") {
                wantError = true;
            } else if (auto eq = what.find('='); eq != std::string::npos) {
                wantValues.push_back({what.substr(0, eq), what.substr(eq + 1)});
            }
        }
        ASSERT_TRUE(wantError || !wantValues.empty()) << "a case says what it expects";
        AdSimSettings::Reset(false);
        std::string error;
        bool ok = AdSimSettings::ApplyText(text, file.filename().string(), error);
        EXPECT_EQ(ok, !wantError) << error;
        if (!ok) {
            EXPECT_NE(error.find(file.filename().string() + ":"), std::string::npos) << error;  // names the line
        }
        for (const auto& [networkKey, value] : wantValues) {
            auto dot = networkKey.find('.');
            EXPECT_EQ(AdSimSettings::Get(networkKey.substr(0, dot), networkKey.substr(dot + 1)), value) << networkKey;
        }
    }
    AdSimSettings::Reset(true);
}

TEST(AdSimSettingsTest, ASettingsFileIsReadOnlyWhenItIsARegularFileOfABoundedSize) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("brimly-adsim-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string good = (dir / "good.txt").string(), big = (dir / "big.txt").string();
    ASSERT_TRUE(FileIO::WriteAllText(good, "# latency for the test\nlatency=250\n"));
    ASSERT_TRUE(FileIO::WriteAllText(big, std::string(65 * 1024, '#')));
    struct Case {
        std::string path;
        const char* error;  // none: read
    } cases[] = {
        {good, nullptr},
        {(dir / "missing.txt").string(), "no such file"},
        {dir.string(), "a folder, not a file"},
        {"/dev/zero", "not a regular file"},
        {big, "not a regular file of at most 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        AdSimSettings::Reset(false);
        std::string error;
        bool ok = AdSimSettings::ApplyFile(c.path, error);
        EXPECT_EQ(ok, c.error == nullptr) << error;
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        } else {
            EXPECT_EQ(AdSimSettings::Get("first", "latency"), "250");
        }
    }
    AdSimSettings::Reset(true);
    fs::remove_all(dir);
}

// Free-running delivery: the networks answer on their own threads while frames run, as a real SDK does; whatever
// the answers touch reaches the game through the main-thread queue (the ThreadSanitizer build checks this test).
TEST(FreeRunningAdsTest, AnswersComeWhileFramesRunAndAWatchedVideoPays) {
    AdsRig rig(Net::AdMob, Net::None, {"delivery=free", "latency=40", "video=0.5"});
    rig.Listen();
    auto stepUntilHeard = [&](const std::string& what) {
        // Real time must pass for the answers; each frame gives them a moment.
        for (int i = 0; i < 1500; ++i) {
            if (std::find(rig.heard.begin(), rig.heard.end(), what) != rig.heard.end()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            rig.s.host.Step();
        }
        return false;
    };
    rig.ads->LoadReward(Net::None);
    ASSERT_TRUE(stepUntilHeard("loaded"));
    ASSERT_TRUE(rig.ads->IsRewardLoaded());
    rig.ads->ShowReward();
    ASSERT_TRUE(AdOverlay::fullscreenShown());
    rig.s.host.Step(40);  // the half-second video, in frames
    rig.TapClose();
    ASSERT_TRUE(stepUntilHeard("closed"));
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"loaded", "earned", "closed"}));
    // The next video loads the same way.
    rig.heard.clear();
    rig.ads->LoadReward(Net::None);
    EXPECT_TRUE(stepUntilHeard("loaded") && rig.ads->IsRewardLoaded());
}
