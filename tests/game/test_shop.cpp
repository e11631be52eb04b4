#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controllers/LevelManager.h"
#include "gameplay/BackGround.h"
#include "gameplay/Cup.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineCreator.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/image/ColorText.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SaveFacility.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "shop/ColorButton.h"
#include "shop/GlassButton.h"
#include "shop/ItemPicture.h"
#include "shop/PenButton.h"
#include "shop/Shop.h"
#include "support/StoreHolder.h"
#include "support/TestHost.h"

namespace {
// These names pick a list through ListOf and also serve as item types in the record, so the
// spelling has to match in both.
const char* const kKinds[] = {"glass", "pen", "color", "background"};

// Every shop test starts with this many stars unless its own prefs say otherwise.
constexpr int kBalance = 5000;
TestHost::Options ShopAt(std::vector<std::pair<std::string, std::string>> prefs = {}) {
    prefs.insert(prefs.begin(), {"totalStar", std::to_string(kBalance)});
    return {.startScene = "Choose", .prefs = std::move(prefs)};
}
Shop* TheShop() { return Shop::instance.get(); }
Transform* ItemAt(const std::string& kind, int i) { return TheShop()->ListOf(kind)->transform()->GetChild(i); }
ItemButton* ButtonAt(const std::string& kind, int i) {
    return ItemAt(kind, i)->gameObject()->GetComponent<ItemButton>();
}
bool Shown(Transform* item, int position) { return item->GetChild(position)->gameObject()->activeSelf(); }
bool Pressable(const std::string& kind, int i) {
    return ItemAt(kind, i)->gameObject()->GetComponent<Button>()->interactable();
}
bool LockShown(const std::string& kind, int i) {
    return ItemAt(kind, i)->GetChild(ItemButton::LockHolderOf(kind))->GetChild(0)->gameObject()->activeSelf();
}
bool Owned(const std::string& kind, int i) { return !Shown(ItemAt(kind, i), ItemButton::kForSaleMark); }
bool ChooseShown(const std::string& kind, int i) { return Shown(ItemAt(kind, i), ItemButton::kChooseMark); }
ShopData SavedRecord() {
    ShopData d;
    EXPECT_TRUE(Shop::LoadRecord(d));
    return d;
}
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::vector<uint8_t> b;
    FileIO::ReadAllBytes(path, b);
    return b;
}
}  // namespace

TEST(ShopTest, AFirstVisitOwnsAndChoosesTheFirstItemOfEveryListAndOffersOnlyThat) {
    TestHost host(ShopAt());
    host.Step();
    ASSERT_NE(TheShop(), nullptr);
    EXPECT_EQ(TheShop()->balance, 5000);
    EXPECT_EQ(TheShop()->txtTotalStar->text, "5000");
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(TheShop()->ListOf(kind)->transform()->childCount(), 10) << "ten items of each kind";
        EXPECT_TRUE(Owned(kind, 0));
        EXPECT_FALSE(ChooseShown(kind, 0)) << "the first item is the chosen one";
        EXPECT_TRUE(Pressable(kind, 0));
        for (int i = 1; i < 10; ++i) {
            EXPECT_FALSE(Owned(kind, i)) << i;
            EXPECT_FALSE(ChooseShown(kind, i)) << i;
            EXPECT_FALSE(Pressable(kind, i)) << i;
            EXPECT_TRUE(LockShown(kind, i)) << i;
        }
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("glass")) << "nothing is written before the player chooses";
}

// The furthest level open unlocks one position per ten levels; the level last played (a replay of an early
// one) locks nothing again.
TEST(ShopTest, TheFurthestOpenLevelUnlocksOnePositionPerTenLevels) {
    struct Case {
        int levelOpen, curLevel, lastPressable;
    };
    for (Case c : {Case{9, 9, 0}, Case{10, 10, 1}, Case{25, 25, 2}, Case{25, 3, 2}, Case{101, 1, 9}}) {
        SCOPED_TRACE("open " + std::to_string(c.levelOpen) + ", played " + std::to_string(c.curLevel));
        TestHost host(ShopAt({{"LevelOpen", std::to_string(c.levelOpen)}, {"curLevel", std::to_string(c.curLevel)}}));
        host.Step();
        for (const char* kind : kKinds)
            for (int i = 0; i < 10; ++i) {
                EXPECT_EQ(Pressable(kind, i), i <= c.lastPressable) << kind << " " << i;
                EXPECT_EQ(LockShown(kind, i), i > c.lastPressable) << kind << " " << i;
            }
    }
}

// A press on a locked item says which level opens it; one on a tile of a locked level says which win opens it.
TEST(ShopTest, LockedItemsAndLevelsSayWhatOpensThem) {
    struct Case {
        const char* scene;
        std::function<Transform*()> locked;
        std::string message;
    };
    const Case cases[] = {
        {"Choose", [] { return ItemAt("pen", 2); }, Shop::LockedMessage(2)},
        {"ChooseLevel", [] { return GameObject::Find("LevelButton13")->transform(); }, LevelManager::LockedMessage(13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        TestHost host({.startScene = c.scene, .prefs = {{"LevelOpen", "12"}}});
        host.Step(70);
        Transform* item = c.locked();
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(item->gameObject()->GetComponent<Button>()->interactable());
        host.Tap(UISystem::ScreenPointOf(RectTransform::Of(item->gameObject())));
        host.Step();
        GameObject* toast = host.Find("Message");
        ASSERT_NE(toast, nullptr) << "the press says something";
        EXPECT_EQ(toast->GetComponentInChildren<Text>()->text, c.message);
    }
}

TEST(ShopTest, AnOwnedItemBeyondTheUnlockKeepsItsMarksAndCanBeChosen) {
    TestHost host(ShopAt({{"curLevel", "25"}}));
    host.Step();
    ShopData d;
    d.PurchasedItems.push_back({"pen", 5});
    d.PurchasedItems.push_back({"glass", 7});
    d.PurchasedItems.push_back({"dragon", 1});
    SaveFacility::Save("ShopData", d.ToJson(), true, nullptr);
    SceneManager::LoadScene("Choose");
    host.Step(2);
    EXPECT_TRUE(Owned("pen", 5));
    EXPECT_TRUE(ChooseShown("pen", 5));
    EXPECT_FALSE(LockShown("pen", 5));
    EXPECT_TRUE(Pressable("pen", 5)) << "what is bought stays the player's to choose";
    EXPECT_TRUE(Owned("glass", 7));
    EXPECT_FALSE(Shown(ItemAt("glass", 7), ItemButton::kCupSaleMark));
    EXPECT_FALSE(LockShown("glass", 7));
    EXPECT_TRUE(Pressable("glass", 7));
    EXPECT_FALSE(Pressable("glass", 6));
}

TEST(ShopTest, APurchaseTakesThePriceStoresTheBalanceAndSavesTheRecordEnciphered) {
    TestHost host(ShopAt({{"curLevel", "25"}}));
    host.Step();
    // Calls the shop directly with a price of 300, so 5000 becomes 4700. The price comes from the
    // caller; the button of this same pen would ask 80.
    ASSERT_TRUE(TheShop()->BuyItem("pen", 300, 2));
    EXPECT_EQ(TheShop()->balance, 4700);
    EXPECT_EQ(PlayerPrefs::GetInt("totalStar", 0), 4700);
    EXPECT_EQ(TheShop()->txtTotalStar->text, "4700");
    ShopData saved = SavedRecord();
    // Four items owned from the start, one of each kind, plus the new pen, which is appended at
    // the end.
    ASSERT_EQ(saved.PurchasedItems.size(), 5u);
    EXPECT_EQ(saved.PurchasedItems.back().type, "pen");
    EXPECT_EQ(saved.PurchasedItems.back().index, 2);
    EXPECT_EQ(saved.selectedPen, 0) << "buying does not choose";
    EXPECT_FALSE(saved.pending) << "a finished purchase leaves no mark";
    std::vector<uint8_t> raw = FileBytes(SaveFacility::RecordPath("ShopData"));
    EXPECT_EQ(std::string(raw.begin(), raw.end()).find("PurchasedItems"), std::string::npos) << "not plain JSON";
}

TEST(ShopTest, APurchaseWhoseRecordCannotBeSavedBuysNothing) {
    TestHost host(ShopAt({{"curLevel", "25"}}));
    host.Step();
    // A file where the records' folder belongs: every save fails.
    std::filesystem::remove_all(Application::persistentDataPath() + "/saves");
    ASSERT_TRUE(FileIO::WriteAllText(Application::persistentDataPath() + "/saves", "not a folder"));
    ButtonAt("pen", 1)->ButtonClick();
    EXPECT_FALSE(Owned("pen", 1));
    EXPECT_EQ(TheShop()->balance, 5000);
    EXPECT_EQ(PlayerPrefs::GetInt("totalStar"), 5000);
    EXPECT_EQ(TheShop()->shopdata.PurchasedItems.size(), 4u);
    EXPECT_TRUE(host.LogContains("nothing was bought"));
}

TEST(ShopTest, AButtonBuysWhenTheBalanceCoversThePriceExactlyAndNotOneStarBelow) {
    struct Case {
        int balance;
        bool buys;
    };
    for (Case c : {Case{80, true}, Case{79, false}}) {
        SCOPED_TRACE(c.balance);
        TestHost host(ShopAt({{"curLevel", "25"}, {"totalStar", std::to_string(c.balance)}}));
        host.Step();
        ItemButton* pen = ButtonAt("pen", 2);
        ASSERT_EQ(pen->price, 80);
        pen->ButtonClick();
        EXPECT_EQ(Owned("pen", 2), c.buys);
        EXPECT_EQ(ChooseShown("pen", 2), c.buys);
        EXPECT_EQ(TheShop()->balance, c.buys ? 0 : c.balance);
        EXPECT_EQ(PlayerPrefs::GetInt("totalStar", -1), c.buys ? 0 : c.balance);
        EXPECT_EQ(FileIO::Exists(SaveFacility::RecordPath("ShopData")), c.buys) << "a refused press saves nothing";
        GameObject* toast = host.Find("Message");
        EXPECT_EQ(toast && toast->GetComponentInChildren<Text>()->text == "Not enough stars: it costs 80, you have 79",
                  !c.buys)
            << "a toast tells why nothing happened";
        EXPECT_FALSE(PlayerPrefs::HasKey("pen")) << "buying does not choose";
    }
}

TEST(ShopTest, ChoosingAnOwnedItemMovesTheChooseMarksAndWritesTheLook) {
    TestHost host(ShopAt({{"curLevel", "25"}}));
    host.Step();
    ButtonAt("color", 1)->ButtonClick();  // buys
    ASSERT_TRUE(Owned("color", 1));
    EXPECT_FALSE(PlayerPrefs::HasKey("color"));
    ButtonAt("color", 1)->ButtonClick();  // chooses
    EXPECT_EQ(PlayerPrefs::GetString("color"), "#2FD5B0");
    EXPECT_TRUE(ChooseShown("color", 0)) << "the previous choice can be chosen again";
    EXPECT_FALSE(ChooseShown("color", 1));
    EXPECT_EQ(SavedRecord().selectedColor, 1);
    // Gives the glow a frame to take its new place before it is measured.
    host.Step();
    // The glow hangs beside the list and not inside it, so the centres are compared in canvas
    // coordinates, which both share.
    Rect glow = RectTransform::Of(TheShop()->ListOf("color")->transform()->parent()->Find("Chosen")->gameObject())
                    ->GetCanvasRect();
    Rect item = RectTransform::Of(ItemAt("color", 1)->gameObject())->GetCanvasRect();
    EXPECT_NEAR(glow.x + glow.width / 2, item.x + item.width / 2, 0.5f) << "the glow moves behind the new choice";

    ButtonAt("color", 1)->ButtonClick();  // the chosen one again: written and saved again, marks unchanged
    EXPECT_FALSE(ChooseShown("color", 1));
    EXPECT_TRUE(ChooseShown("color", 0));
    ButtonAt("color", 0)->ButtonClick();
    EXPECT_EQ(PlayerPrefs::GetString("color"), "#28BEF3");
    EXPECT_FALSE(ChooseShown("color", 0));
    EXPECT_TRUE(ChooseShown("color", 1));
    EXPECT_EQ(SavedRecord().selectedColor, 0);
    // Only the first of the four clicks cost anything: 5000 less 50 leaves 4950.
    EXPECT_EQ(TheShop()->balance, 5000 - 50) << "choosing is free";
}

TEST(ShopTest, TwoCupSkinsChosenInARowLeaveTheSecondSkinsFaces) {
    TestHost host(ShopAt({{"curLevel", "25"}}));
    host.Step();
    // For each skin the first click buys and the second chooses, so the faces of skin 1 are
    // written first and those of skin 2 have to replace them.
    for (int i : {1, 2}) {
        ButtonAt("glass", i)->ButtonClick();
        ButtonAt("glass", i)->ButtonClick();
    }
    EXPECT_FALSE(Shown(ItemAt("glass", 1), ItemButton::kCupSaleMark));
    // The order has to match the face children counted from kHappyFace: with f at 1, Sad.png is
    // compared with the second face.
    const char* files[] = {"Happy.png", "Sad.png", "Surprize.png"};
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(files[f]);
        Image onDisk;
        ASSERT_TRUE(ImageCodec::Decode(FileBytes(Application::persistentDataPath() + "/" + files[f]), onDisk));
        const Image* face = ItemPicture::Of(ItemAt("glass", 2)->GetChild(GlassButton::kHappyFace + f));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(onDisk.Data(), face->Data());
        const Image* first = ItemPicture::Of(ItemAt("glass", 1)->GetChild(GlassButton::kHappyFace + f));
        EXPECT_NE(onDisk.Data(), first->Data()) << "the skins' faces differ";
    }
    EXPECT_EQ(SavedRecord().selectedGlass, 2);
}

TEST(ShopTest, TheChosenLooksAppearInTheNextPlayScene) {
    TestHost host(ShopAt({{"curLevel", "10"}}));
    host.Step();
    for (const char* kind : kKinds) {
        ButtonAt(kind, 1)->ButtonClick();
        ButtonAt(kind, 1)->ButtonClick();
    }
    Color water = static_cast<ColorButton*>(ButtonAt("color", 1))->MainColor;
    Color ink;
    ASSERT_TRUE(ColorText::TryParseHtmlString(static_cast<PenButton*>(ButtonAt("pen", 1))->ink, ink));
    SceneManager::LoadScene("MainGame");
    host.Step(2);
    ASSERT_EQ(SceneManager::activeSceneName(), "MainGame");
    GameManager* gm = GameManager::Instance();
    EXPECT_NE(gm->Pencil->sprite->texture(), Texture::Load("pencil")) << "the bought pencil follows the finger";
    EXPECT_EQ(gm->Pencil->sprite->pivot().y, 0.0f);
    Color c = gm->WaterColor->color;
    EXPECT_NEAR(c.r, water.r, 0.003f);
    EXPECT_NEAR(c.g, water.g, 0.003f);
    EXPECT_NEAR(c.b, water.b, 0.003f);
    Cup* cup = GameObject::FindObjectOfType<Cup>();
    ASSERT_NE(cup, nullptr);
    EXPECT_NE(cup->GetComponent<SpriteRenderer>()->sprite->texture(), Texture::Load("cup"));
    EXPECT_NE(cup->transform()->GetChild(2)->gameObject()->GetComponent<SpriteRenderer>()->sprite->texture(),
              Texture::Load("face_happy"));
    BackGround* bg = GameObject::FindObjectOfType<BackGround>();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->backGround->sprite->texture()->width(), 540) << "the bought background, not the scene's own";
    host.Stroke({{-2, -7}, {-1.5f, -7}, {-1, -7}});
    ASSERT_EQ(gm->lineCreator->transform()->childCount(), 1);
    Color drawn = gm->lineCreator->transform()->GetChild(0)->gameObject()->GetComponent<LineRenderer>()->color();
    EXPECT_NEAR(drawn.r, ink.r, 0.003f) << "lines take the pencil's ink";
    EXPECT_NEAR(drawn.g, ink.g, 0.003f);
    EXPECT_NEAR(drawn.b, ink.b, 0.003f);
}

TEST(ShopTest, ADamagedRecordStartsFromTheDefaultRecord) {
    for (bool truncate : {false, true}) {
        SCOPED_TRACE(truncate ? "truncated" : "one byte changed");
        TestHost host(ShopAt({{"curLevel", "25"}}));
        host.Step();
        ButtonAt("pen", 1)->ButtonClick();
        ButtonAt("pen", 1)->ButtonClick();
        // Makes sure that a good record with pen 1 chosen exists first; otherwise the defaults
        // found later would prove nothing.
        ASSERT_EQ(SavedRecord().selectedPen, 1);
        std::string path = SaveFacility::RecordPath("ShopData");
        std::vector<uint8_t> raw = FileBytes(path);
        if (truncate)
            raw.resize(raw.size() / 2);
        else
            raw[raw.size() / 2] ^= 0x20;
        ASSERT_TRUE(FileIO::WriteAllBytes(path, raw));

        SceneManager::LoadScene("Choose");
        host.Step(2);
        EXPECT_TRUE(host.LogContains("load 'ShopData' failed"));
        EXPECT_FALSE(Owned("pen", 1));
        EXPECT_TRUE(Owned("pen", 0));
        // The choice has fallen back to pen 0, and a chosen item hides its choose mark.
        EXPECT_FALSE(ChooseShown("pen", 0));
        EXPECT_EQ(TheShop()->shopdata.selectedPen, 0);
    }
}

// A damaged record falls back to the default one, and the looks the scenes show follow it: the play scene shows
// the game's own cup, not the one the lost record had chosen.
TEST(ShopTest, AfterADamagedRecordThePlaySceneShowsTheDefaultLooks) {
    TestHost host(ShopAt({{"curLevel", "10"}, {"LevelOpen", "10"}}));
    host.Step();
    for (const char* kind : {"glass", "color"}) {
        ButtonAt(kind, 1)->ButtonClick();
        ButtonAt(kind, 1)->ButtonClick();
    }
    ASSERT_TRUE(PlayerPrefs::HasKey("glass"));
    std::string path = SaveFacility::RecordPath("ShopData");
    std::vector<uint8_t> raw = FileBytes(path);
    raw[raw.size() / 2] ^= 0x20;
    ASSERT_TRUE(FileIO::WriteAllBytes(path, raw));

    SceneManager::LoadScene("Choose");
    host.Step(2);
    EXPECT_FALSE(Owned("glass", 1)) << "the shop offers the cup for sale again";
    SceneManager::LoadScene("MainGame");
    host.Step(2);
    Cup* cup = GameObject::FindObjectOfType<Cup>();
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->GetComponent<SpriteRenderer>()->sprite->texture(), Texture::Load("cup"));
    EXPECT_EQ(cup->transform()->GetChild(2)->gameObject()->GetComponent<SpriteRenderer>()->sprite->texture(),
              Texture::Load("face_happy"));
    Color water = GameManager::Instance()->WaterColor->color;
    Color own = GameManager::ColorFromHex_color("#28BEF3");
    EXPECT_NEAR(water.b, own.b, 0.003f);
    EXPECT_NEAR(water.g, own.g, 0.003f);
}

TEST(ShopTest, APurchaseCutShortAfterItsRecordIsFinishedAtStartUp) {
    // The balance as the store held it when the game stopped: before the purchase, or already after it.
    for (int stored : {5000, 4950}) {
        SCOPED_TRACE(stored);
        TestHost host(ShopAt());
        host.Step();
        ShopData d;
        d.PurchasedItems.push_back({"glass", 1});
        // The mark holds the balance before and after the purchase. With 5000 stored the stars are
        // still to be taken, with 4950 they already were, and both rounds must end at 4950; taking
        // off 50 regardless would leave 4900 in the second.
        d.pending = PendingSpend{5000, 4950};
        SaveFacility::Save("ShopData", d.ToJson(), true, nullptr);
        PlayerPrefs::SetInt("totalStar", stored);

        Shop::ReconcilePurchase();
        EXPECT_EQ(PlayerPrefs::GetInt("totalStar", 0), 4950);
        ShopData after = SavedRecord();
        EXPECT_FALSE(after.pending);
        // The item was already in the record, so finishing the purchase must not add it again:
        // four first items and one glass.
        EXPECT_EQ(after.PurchasedItems.size(), 5u);
        // The mark is gone after the first call, so a second one finds nothing to finish.
        Shop::ReconcilePurchase();
        EXPECT_EQ(PlayerPrefs::GetInt("totalStar", 0), 4950) << "finished once only";
    }
}

TEST(ShopTest, TheBackKeyAndTheHomeButtonGoToTheMenu) {
    TestHost host(ShopAt());
    host.Step(70);
    host.Back();
    // The change of scene is not expected at once; up to 200 frames are allowed for it.
    EXPECT_TRUE(host.StepUntil([] { return SceneManager::activeSceneName() == "Menu"; }, 200));
    // The back key has led to the menu, so the shop is loaded afresh before the home button is
    // tried.
    SceneManager::LoadScene("Choose");
    host.Step(70);
    host.Tap({110, 125});
    EXPECT_TRUE(host.StepUntil([] { return SceneManager::activeSceneName() == "Menu"; }, 200));
}

// A purchase charges the balance stored at that moment, once: stars another copy of the game won while the
// shop stood open are kept, and a store another copy holds buys nothing and charges nothing, and says so.
TEST(ShopTest, APurchaseChargesTheStoredBalanceOnceOrNothingAtAll) {
    struct Case {
        const char* what;
        bool otherCopyWins, otherCopyHolds;
        bool owned;
        int balance;
        const char* toast;
    };
    const Case cases[] = {
        {"another copy won 30 stars meanwhile", true, false, true, 500 + 30 - 50, nullptr},
        {"another copy holds the store", false, true, false, 500, Shop::kNotSaved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host(ShopAt({{"curLevel", "25"}, {"totalStar", "500"}}));
        host.Step();
        StoreHolder other(DataPaths::StorePath());
        if (c.otherCopyWins) {
            ASSERT_TRUE(other.SetInt("totalStar", 530));
        }
        if (c.otherCopyHolds) {
            ASSERT_TRUE(other.Hold());
        }
        ItemButton* pen = ButtonAt("pen", 1);
        ASSERT_EQ(pen->price, 50);
        pen->ButtonClick();
        other.Release();
        EXPECT_EQ(Owned("pen", 1), c.owned);
        EXPECT_EQ(PlayerPrefs::GetInt("totalStar", -1), c.balance);
        EXPECT_EQ(TheShop()->txtTotalStar->text, std::to_string(c.balance));
        ShopData saved;
        bool hasRecord = Shop::LoadRecord(saved);
        EXPECT_EQ(hasRecord && saved.PurchasedItems.size() == 5u, c.owned) << "the record holds the item or not";
        EXPECT_EQ(TheShop()->shopdata.PurchasedItems.size(), c.owned ? 5u : 4u);
        GameObject* toast = host.Find("Message");
        EXPECT_EQ(toast ? toast->GetComponentInChildren<Text>()->text : "", c.toast ? c.toast : "");
        if (!c.owned) {
            pen->ButtonClick();
            EXPECT_TRUE(Owned("pen", 1)) << "once the other copy lets go the same press buys";
            EXPECT_EQ(PlayerPrefs::GetInt("totalStar", -1), 450);
        }
    }
}
