#include <gtest/gtest.h>

#include "controllers/MyLevelsManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelLibrary.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/bridge/Clipboard.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "playerlevels/LevelSharer.h"
#include "playerlevels/PlayerLevelStore.h"
#include "state/Keys.h"
#include "support/TestHost.h"
#include "ui/Alert.h"
#include "ui/AlertVar.h"

namespace {
// Two stored levels: a won one (its stars 2) saved first, then a draft.
struct Stored {
    std::string won, draft;
    PlayerLevel wonLevel;
};
Stored StoreTwo() {
    Stored s;
    PlayerLevel p;
    p.title = "Won one";
    p.level = *LevelLibrary::Level(1);
    p.SetProof({{{{-3, 1.7f}, 100}, {{0.9f, 0.1f}, 112}}}, 4.5f);
    std::string why;
    EXPECT_TRUE(PlayerLevelStore::Save(p, s.won, why)) << why;
    PlayerPrefs::SetInt(Keys::StarPlayerLevel(p.Digest()), 2);
    s.wonLevel = p;
    PlayerLevel d;
    d.title = "Draft one";
    d.level = *LevelLibrary::Level(2);
    EXPECT_TRUE(PlayerLevelStore::Save(d, s.draft, why)) << why;
    return s;
}

Transform* RowPart(const std::string& id, const char* part) {
    GameObject* row = GameObject::Find("Row " + id);
    return row ? row->transform()->Find(part) : nullptr;
}
Button* RowButton(const std::string& id, const char* name) {
    Transform* t = RowPart(id, name);
    return t ? t->gameObject()->GetComponent<Button>() : nullptr;
}
void TapObject(TestHost& host, Transform* t) {
    host.Tap(UISystem::ScreenPointOf(t->gameObject()->GetComponent<RectTransform>()));
}

bool OnScene(TestHost& host, const char* name) {
    return host.StepUntil([&] { return SceneManager::activeSceneName() == name; }, 60 * 5);
}
}  // namespace

TEST(MyLevelsTest, TheRowsShowEachLevelWithItsStarsAndWhatCanBeDoneWithIt) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    Stored s = StoreTwo();
    SceneManager::LoadScene("MyLevels");
    host.Step(3);
    auto* ml = GameObject::FindObjectOfType<MyLevelsManager>();
    ASSERT_NE(ml, nullptr);
    ASSERT_EQ(ml->entries().size(), 2u);
    ASSERT_NE(RowPart(s.won, "Title"), nullptr);
    ASSERT_NE(RowPart(s.draft, "Title"), nullptr);
    EXPECT_FALSE(ml->emptyNote->activeSelf());
    EXPECT_EQ(RowPart(s.won, "Title")->gameObject()->GetComponent<Text>()->text, "Won one");
    int shown = 0;
    for (int k = 0; k < 3; ++k) shown += RowPart(s.won, "Stars")->GetChild(k)->GetChild(0)->gameObject()->activeSelf();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(RowPart(s.won, "Draft")->gameObject()->activeSelf());
    EXPECT_TRUE(RowPart(s.draft, "Draft")->gameObject()->activeSelf());
    // A draft has no proof to share.
    EXPECT_TRUE(RowButton(s.won, "ShareButton")->interactable());
    EXPECT_FALSE(RowButton(s.draft, "ShareButton")->interactable());
    EXPECT_FALSE(RowButton(s.draft, "CodeButton")->interactable());
    EXPECT_TRUE(RowButton(s.draft, "EditButton")->interactable());

    // Share: the file in the shared folder, the folder opened, its path on the clipboard.
    AddressOpener::ClearOpened();
    TapObject(host, RowPart(s.won, "ShareButton"));
    host.Step(2);
    std::string file = LevelSharer::Folder() + "/Won_one.brimlevel";
    EXPECT_TRUE(FileIO::Exists(file));
    ASSERT_EQ(AddressOpener::opened().size(), 1u);
    EXPECT_EQ(AddressOpener::opened()[0], LevelSharer::Folder());
    EXPECT_EQ(Clipboard::GetText(4096), file);
    ASSERT_NE(host.Find("Message"), nullptr);
    EXPECT_EQ(host.Find("Message")->GetComponentInChildren<Text>()->text, LevelSharer::kShared);

    // Paste a level code with none on the clipboard says so.
    Clipboard::SetText("hello");
    TapObject(host, host.Find("PasteCodeButton")->transform());
    host.Step(2);
    bool told = false;
    for (GameObject* root : World::Get().roots())
        if (root->name == "Message")
            told = told || root->GetComponentInChildren<Text>()->text == MyLevelsManager::kNoCode;
    EXPECT_TRUE(told);

    // Play builds the level from its content, under its title.
    TapObject(host, RowPart(s.won, "PlayButton"));
    ASSERT_TRUE(OnScene(host, "MainGame"));
    host.Step();
    ASSERT_NE(GameManager::Instance()->played(), nullptr);
    EXPECT_EQ(GameManager::Instance()->txtLevel->text, "Won one");
    EXPECT_EQ(GameManager::Instance()->played()->hint.size(), 1u);  // its solution is its hint
}

// A row keeps any title on one line above its stars (stepped down, then cut behind an ellipsis), and a draft saved
// before it had a pump is not started: Play says why and the page stays.
TEST(MyLevelsTest, ALongTitleKeepsToOneLineAndADraftWithoutAPumpIsNotPlayed) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    struct Case {
        std::string title;
        bool cut;
    } cases[] = {{"Short", false}, {"The Very Long Waterfall Over Mountains", false}, {std::string(40, 'W'), true}};
    std::vector<std::string> ids;
    for (const Case& c : cases) {
        PlayerLevel d;
        d.title = c.title;
        LevelObject cup;
        cup.kind = LevelObjectKind::Cup;
        d.level.objects.push_back(cup);
        std::string id, why;
        ASSERT_TRUE(PlayerLevelStore::Save(d, id, why)) << why;
        ids.push_back(id);
    }
    SceneManager::LoadScene("MyLevels");
    host.Step(3);
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].title);
        Text* t = RowPart(ids[i], "Title")->gameObject()->GetComponent<Text>();
        Rect room = t->rectTransform()->rect();
        EXPECT_LE(t->PreferredSize().x, room.width);
        EXPECT_LE(t->PreferredSize().y, room.height) << "one line";
        EXPECT_EQ(t->text != cases[i].title, cases[i].cut) << t->text;
    }
    TapObject(host, RowPart(ids[0], "PlayButton"));
    host.Step(30);
    EXPECT_EQ(SceneManager::activeSceneName(), "MyLevels");
    ASSERT_NE(host.Find("Message"), nullptr);
    EXPECT_EQ(host.Find("Message")->GetComponentInChildren<Text>()->text, PlayerLevel::kUnplayable);
}

TEST(MyLevelsTest, DeleteAsksFirstAndOnlyYesDeletes) {
    for (const char* answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        TestHost host({.startScene = "Menu"});
        host.Step();
        Stored s = StoreTwo();
        SceneManager::LoadScene("MyLevels");
        host.Step(3);
        TapObject(host, RowPart(s.won, "DeleteButton"));
        host.Step(35);
        ASSERT_EQ(Alert::alertStack.size(), 1u);
        Alert* ask = Alert::alertStack.back();
        EXPECT_EQ(ask->alertVar->textTitle->text, MyLevelsManager::kDeleteTitle);
        EXPECT_EQ(PlayerLevelStore::List().size(), 2u) << "asking deletes nothing";
        for (Button* b : ask->alertVar->buttonHolder->GetComponentsInChildren<Button>())
            if (b->GetComponentInChildren<Text>()->text == answer)
                host.Tap(UISystem::ScreenPointOf(b->GetComponent<RectTransform>()));
        host.Step(25);
        EXPECT_TRUE(Alert::alertStack.empty());
        auto* ml = GameObject::FindObjectOfType<MyLevelsManager>();
        size_t left = answer[0] == 'Y' ? 1 : 2;
        EXPECT_EQ(PlayerLevelStore::List().size(), left);
        EXPECT_EQ(ml->entries().size(), left);
        EXPECT_EQ(GameObject::Find("Row " + s.won) != nullptr, answer[0] != 'Y');
        EXPECT_EQ(PlayerPrefs::HasKey(Keys::StarPlayerLevel(s.wonLevel.Digest())), answer[0] != 'Y');
    }
}

TEST(MyLevelsTest, TheLevelSelectionLeadsThereAndErasingAllDataTakesThemAway) {
    TestHost host({.startScene = "ChooseLevel"});
    host.Step(60);
    StoreTwo();
    TapObject(host, host.Find("MyLevelsButton")->transform());
    ASSERT_TRUE(OnScene(host, "MyLevels"));
    host.Step(60);
    EXPECT_EQ(GameObject::FindObjectOfType<MyLevelsManager>()->entries().size(), 2u);
    host.Back();
    ASSERT_TRUE(OnScene(host, "ChooseLevel"));
    DataFolder::EraseAll();
    EXPECT_TRUE(PlayerLevelStore::List().empty());
}
