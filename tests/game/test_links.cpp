#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/bridge/ShareBridge.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "social/LinkHelper.h"
#include "social/ShareLib.h"
#include "state/Config.h"
#include "support/TestHost.h"
#include "ui/Alert.h"
#include "ui/AlertVar.h"

namespace {
// The centre of a UI object in screen pixels, origin top-left, as a tap wants it.
Vector2 LinkCentreOf(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    EXPECT_NE(g, nullptr) << name;
    if (!g) return {};
    Rect r = g->GetComponent<RectTransform>()->GetWorldRect();
    return {r.x + r.width / 2, Screen::height() - (r.y + r.height / 2)};
}
AudioSource* LinkEffects() { return GameObject::FindObjectOfType<AudioManager>()->_audioSource.get(); }
LinkHelper* Links() { return GameObject::FindObjectOfType<LinkHelper>(); }
GameObject* Panel() { return Links()->panel; }

// Stands in for a phone's share sheet and keeps what it was handed.
struct RecordingBridge : ShareBridge {
    std::vector<ShareIntent>* got;
    explicit RecordingBridge(std::vector<ShareIntent>* g) : got(g) {}
    Outcome StartChooser(const ShareIntent& intent) override {
        got->push_back(intent);
        return Outcome::ChooserStarted;
    }
};
struct BridgeGuard {
    ~BridgeGuard() { ShareBridge::Install(nullptr); }
};

std::vector<uint8_t> Bytes(const std::string& path) {
    std::vector<uint8_t> b;
    FileIO::ReadAllBytes(path, b);
    return b;
}
}  // namespace

// The menu's "more" button opens the panel, its close button hides it, and each entry opens its address: the
// social pages are the configured ones.
TEST(LinksTest, ThePanelOpensFromTheMenuAndEachEntryOpensItsAddress) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    Config::socialFacebook = "https://first.example/configured";
    Config::socialInstagram = "https://second.example/configured";
    ASSERT_NE(Links(), nullptr);
    EXPECT_FALSE(Panel()->activeSelf());
    host.Tap(LinkCentreOf("MoreAppsButton"));
    EXPECT_TRUE(Panel()->activeSelf());

    AddressOpener::ClearOpened();
    for (const char* b : {"MoreGamesButton", "RateButton", "FacebookButton", "InstagramButton", "PrivacyButton"}) {
        SCOPED_TRACE(b);
        int clicks = LinkEffects()->playedCount();
        host.Tap(LinkCentreOf(b));
        EXPECT_EQ(LinkEffects()->playedCount(), clicks + 1) << "one click for each press";
    }
    const std::vector<std::string> want = {
        Config::developerLink, "https://store.example/details?id=" + std::string(Application::identifier()),
        "https://first.example/configured", "https://second.example/configured", Config::appPrivacyLink};
    EXPECT_EQ(AddressOpener::opened(), want);

    host.Tap(LinkCentreOf("CloseButton"));
    EXPECT_FALSE(Panel()->activeSelf());
    Config::Load();
}

// The back key closes the open panel and asks nothing; only the next press, on the bare menu, asks whether to quit.
TEST(LinksTest, TheBackKeyClosesTheOpenPanelBeforeAskingToQuit) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    host.Tap(LinkCentreOf("MoreAppsButton"));
    ASSERT_TRUE(Panel()->activeSelf());
    host.Back();
    host.Step(40);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_TRUE(Alert::alertStack.empty()) << "the press that closed the panel asked to quit too";
    host.Back();
    host.Step(40);
    ASSERT_EQ(Alert::alertStack.size(), 1u);
    EXPECT_EQ(Alert::alertStack.back()->alertVar->textTitle->text, "Quit?");
}

// The share button hands the bridge one intent, at the end of the frame, holding exactly the text share's fields.
TEST(LinksTest, ShareHandsTheBridgeTheTextShareIntent) {
    BridgeGuard guard;
    std::vector<ShareIntent> got;
    ShareBridge::Install(std::make_unique<RecordingBridge>(&got));
    TestHost host({.startScene = "Menu"});
    host.Step();
    Links()->OnAndroidTextSharingClick();
    EXPECT_TRUE(got.empty()) << "the request waits for the end of the frame";
    host.Step();
    ASSERT_EQ(got.size(), 1u);
    const ShareIntent& i = got[0];
    const std::string subject = "Hey I am playing this awesome new game called 'Brimly', Do give it try and enjoy.";
    EXPECT_EQ(i.className, "android.content.Intent");
    EXPECT_EQ(i.action, "ACTION_SEND");
    EXPECT_EQ(i.type, "text/plain");
    const std::vector<std::pair<std::string, std::string>> extras = {
        {"EXTRA_SUBJECT", subject},
        {"EXTRA_TITLE", "TITLE"},
        {"EXTRA_TEXT", subject + " https://store.example/details?id=" + Application::identifier()}};
    EXPECT_EQ(i.extras, extras);
    EXPECT_EQ(i.chooserTitle, "Share Via");
}

// On the desktop the panel's share button puts the text on the clipboard, tells the player, offers a mail draft,
// and leaves the share picture in the data folder.
TEST(LinksTest, SharingOnTheDesktopCopiesTheTextAndKeepsThePictureReady) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    host.Tap(LinkCentreOf("MoreAppsButton"));
    AddressOpener::ClearOpened();
    int clicks = LinkEffects()->playedCount();
    host.Tap(LinkCentreOf("ShareButton"));
    host.Step();
    EXPECT_EQ(LinkEffects()->playedCount(), clicks + 1);
    char* clip = SDL_GetClipboardText();
    EXPECT_EQ(std::string(clip ? clip : ""), Links()->body);
    SDL_free(clip);
    GameObject* toast = host.Find("Message");
    ASSERT_NE(toast, nullptr) << "a toast says the text was copied";
    EXPECT_EQ(toast->GetComponentInChildren<Text>()->text, "Copied to clipboard \xE2\x80\x94 paste it anywhere");
    ASSERT_EQ(AddressOpener::opened().size(), 1u);
    EXPECT_EQ(AddressOpener::opened()[0].rfind("mailto:?subject=Hey%20I%20am%20playing", 0), 0u)
        << AddressOpener::opened()[0];
    EXPECT_TRUE(FileIO::Exists(ShareLib::ShareImagePath()));
}

// The share picture comes once from the package address; a picture already there is left alone; a package that
// cannot give it leaves no file and the preparation still ends.
TEST(LinksTest, TheSharePictureIsCopiedOnceFromThePackage) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    ShareLib* s = ShareLib::Instance();
    std::vector<uint8_t> packaged;
    ASSERT_TRUE(AssetPackage::Read("share.png", packaged));
    ASSERT_GT(packaged.size(), 8u);
    EXPECT_EQ(std::string(packaged.begin() + 1, packaged.begin() + 4), "PNG");

    int before = RoutineRunner::Count();
    s->DoShare("Menu");
    s->DoShare("Menu");
    EXPECT_TRUE(s->isSharing);
    EXPECT_EQ(RoutineRunner::Count(), before + 1) << "a second call in the same frame is ignored";
    host.Step(3);
    EXPECT_FALSE(s->isSharing);
    EXPECT_EQ(Bytes(ShareLib::ShareImagePath()), packaged);

    const std::vector<uint8_t> mine = {'m', 'i', 'n', 'e'};
    ASSERT_TRUE(FileIO::WriteAllBytes(ShareLib::ShareImagePath(), mine));
    s->DoShare("Menu");
    host.Step(3);
    EXPECT_EQ(Bytes(ShareLib::ShareImagePath()), mine) << "nothing is copied over a picture already there";

    std::string package = AssetPackage::Path();
    std::filesystem::remove(ShareLib::ShareImagePath());
    AssetPackage::Close();
    s->DoShare("Menu");
    host.Step(3);
    AssetPackage::Open(package);
    EXPECT_FALSE(s->isSharing);
    EXPECT_FALSE(FileIO::Exists(ShareLib::ShareImagePath())) << "no empty picture is left behind";
}

// The count towards the rate question: one more per check below the threshold, the question and 1 at it, and
// nothing at all once the player went to rate.
TEST(LinksTest, TheRateCheckCountsGamesAndAsksAtItsTurn) {
    struct Case {
        const char* stored;
        int after;
        bool asks;
    };
    const Case cases[] = {{nullptr, 1, false}, {"19", 20, false}, {"20", 1, true}, {"-2", -2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        TestHost::Options o{.startScene = "Victory"};
        if (c.stored) o.prefs = {{"gamePlayed", c.stored}};
        TestHost host(o);
        host.Step();
        size_t alerts = Alert::alertStack.size();
        EXPECT_EQ(ShareLib::Instance()->CheckToShowRatePanel([] {}), c.asks);
        EXPECT_EQ(PlayerPrefs::GetInt("gamePlayed", 0), c.after);
        EXPECT_EQ(Alert::alertStack.size(), alerts + (c.asks ? 1 : 0));
    }
}

// The rate alert from the victory screen's next-level button: the way on waits for the answer; each answer goes
// on to the next level, and only "Rate Now" stops the questions and opens the game's store page.
TEST(LinksTest, EachAnswerToTheRateAlertGoesOnAndOnlyRatingStopsTheQuestions) {
    enum class Answer { Later, Back, RateNow };
    struct Case {
        Answer answer;
        int counter;
        bool opensStore;
    };
    const Case cases[] = {
        {Answer::Later, 1, false}, {Answer::Back, 1, false}, {Answer::RateNow, ShareLib::kRated, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.answer);
        TestHost host({.startScene = "Victory", .prefs = {{"gamePlayed", "20"}, {"curLevel", "4"}}});
        host.Step();
        AddressOpener::ClearOpened();
        host.Tap(LinkCentreOf("NextButton"));
        ASSERT_EQ(Alert::alertStack.size(), 1u);
        Alert* alert = Alert::alertStack.back();
        EXPECT_EQ(alert->alertVar->textTitle->text, "Rate Us");
        EXPECT_EQ(alert->alertVar->textDescription->text, "Please support us by Rating 5 Star!");
        EXPECT_EQ(PlayerPrefs::GetInt("gamePlayed", 0), 1);
        host.Step(40);
        EXPECT_EQ(SceneManager::activeSceneName(), "Victory") << "the way on waits for the answer";
        EXPECT_EQ(PlayerPrefs::GetInt("curLevel", 0), 4);

        Transform* holder = alert->alertVar->buttonHolder->transform();
        ASSERT_EQ(holder->childCount(), 2);
        auto tapButton = [&](int i, const char* label) {
            GameObject* b = holder->GetChild(i)->gameObject();
            EXPECT_EQ(b->GetComponentInChildren<Text>()->text, label);
            Rect r = b->GetComponent<RectTransform>()->GetWorldRect();
            host.Tap({r.x + r.width / 2, Screen::height() - (r.y + r.height / 2)});
        };
        if (c.answer == Answer::RateNow) tapButton(0, "Rate Now");
        if (c.answer == Answer::Later) tapButton(1, "Later");
        if (c.answer == Answer::Back) host.Back();
        EXPECT_TRUE(host.StepUntil([] { return SceneManager::activeSceneName() == "MainGame"; }, 120));
        EXPECT_EQ(PlayerPrefs::GetInt("curLevel", 0), 5);
        EXPECT_EQ(PlayerPrefs::GetInt("gamePlayed", 0), c.counter);
        EXPECT_EQ(AddressOpener::opened(),
                  c.opensStore ? std::vector<std::string>{Config::appLink} : std::vector<std::string>{});
    }
}
