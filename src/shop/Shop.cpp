#include "shop/Shop.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SaveFacility.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"
#include "shop/ItemButton.h"
#include "state/Keys.h"
#include "state/StarBalance.h"
#include "transition/SceneTransition.h"
#include "ui/SaveNotice.h"
#include "ui/Toast.h"

namespace {
// Levels per unlocked position of every list.
constexpr int kLevelsPerUnlock = 10;
// The balance's shake when stars are short: seconds, swings and canvas units.
constexpr float kShakeSeconds = 0.4f;
constexpr int kShakeSwings = 4;
constexpr float kShakeWidth = 18;
constexpr Color kShortColor{0.9f, 0.22f, 0.2f, 1};
constexpr const char* kNotEnoughStars = "Not enough stars";
constexpr float kShopToastSeconds = 2;
}  // namespace

bool Shop::LoadRecord(ShopData& out) {
    bool loaded = false, damaged = false;
    SaveFacility::Load(kRecord, true, [&](SaveResult result, std::string, std::string json) {
        damaged = result == SaveResult::Error;
        if (result != SaveResult::Success) return;
        std::string why;
        if (ShopData::FromJson(json, out, why)) {
            loaded = true;
        } else {
            damaged = true;
            Debug::LogError("the saved shop record is unreadable (" + why + "); starting from the default record");
        }
    });
    if (damaged) FollowDefaultRecord();
    return loaded;
}

void Shop::FollowDefaultRecord() {
    // The default record chooses the game's own looks, so the scenes show them too (and not a cup the record
    // no longer says is bought).
    PlayerPrefs::Transaction looks;
    for (const char* key : {Keys::glass, Keys::pen, Keys::background, Keys::color, Keys::penColor})
        if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
    looks.Commit();
}

void Shop::ReconcilePurchase() {
    ShopData d;
    if (!LoadRecord(d) || !d.pending) return;
    // The record already holds the item; the balance still shows the stars from before the purchase.
    if (StarBalance::Get() == d.pending->before) {
        StarBalance::Set(d.pending->after);
        Debug::Log("finished an interrupted purchase: balance " + std::to_string(d.pending->after));
    }
    d.pending.reset();
    SaveFacility::Save(kRecord, d.ToJson(), true, nullptr);
}

GameObject* Shop::ListOf(const std::string& type) const {
    if (type == "glass") return GlassesContent.get();
    if (type == "pen") return PencilsContent.get();
    if (type == "color") return ColorsContent.get();
    if (type == "background") return BackgroundsContent.get();
    return nullptr;
}

void Shop::Awake() {
    if (Shop* live = instance.get(); live && live != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    balance = StarBalance::Get();
    shopdata = ShopData{};
    LoadRecord(shopdata);
    // Start-up mended any interrupted purchase; a leftover mark is dropped with the next save.
    shopdata.pending.reset();

    for (const Item& it : shopdata.PurchasedItems) {
        GameObject* list = ListOf(it.type);
        Transform* item = list ? list->transform()->GetChild(it.index) : nullptr;
        if (!item) continue;
        ItemButton::ShowMark(item, ItemButton::kForSaleMark, false);
        ItemButton::ShowMark(item, ItemButton::kChooseMark, true);
        if (it.type == "glass") ItemButton::ShowMark(item, ItemButton::kCupSaleMark, false);
        ItemButton::ShowLock(item, it.type, false);
        // What is bought stays the player's to choose.
        if (auto* b = item->gameObject()->GetComponent<Button>()) b->SetInteractable(true);
    }

    // The furthest level open unlocks, not the level last played: replaying an early level locks nothing again.
    const int n = UnlockedPositions(PlayerPrefs::GetInt(Keys::LevelOpen, 1));
    for (const char* type : {"glass", "pen", "color", "background"}) {
        GameObject* list = ListOf(type);
        if (!list) continue;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            Transform* item = list->transform()->GetChild(i);
            auto* b = item->gameObject()->GetComponent<Button>();
            if (i <= n) {
                if (b) b->SetInteractable(true);
                ItemButton::ShowLock(item, type, false);
            } else if (b) {
                // A locked item says what opens it.
                b->onRefusedClick.AddListener(
                    [i] { Toast::ShowMessage(LockedMessage(i), Toast::Position::bottom, kShopToastSeconds); });
            }
        }
    }

    const std::pair<const char*, int> chosen[] = {{"glass", shopdata.selectedGlass},
                                                  {"pen", shopdata.selectedPen},
                                                  {"color", shopdata.selectedColor},
                                                  {"background", shopdata.selectedBackGround}};
    for (auto [type, position] : chosen)
        if (GameObject* list = ListOf(type))
            ItemButton::ShowMark(list->transform()->GetChild(position), ItemButton::kChooseMark, false);
}

void Shop::Start() {
    balance = StarBalance::Get();
    ShowBalance();
    SceneTransition::Instance()->Out();
}

void Shop::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) homeClick();
}

void Shop::ShowBalance() {
    if (Text* t = txtTotalStar.get()) t->text = std::to_string(balance);
}

bool Shop::BuyItem(const std::string& type, int price, int index) {
    // The price is taken from the balance stored now, under the store's write lock: a shop left open while
    // another copy of the game won stars charges that balance, not the one it showed.
    PlayerPrefs::Transaction purchase;
    if (purchase.Failed()) return PurchaseFailed("the store cannot be written now");
    const int before = StarBalance::Get(), after = before - price;
    if (before < price) {
        purchase.Commit();  // nothing written: the batch just ends
        balance = before;
        ShowBalance();
        NotEnoughStars(price);
        return false;
    }
    StarBalance::Set(after);
    shopdata.PurchasedItems.push_back({type, index});
    // The record goes before the store commits, marked with the spend: a kill in between is finished at start-up.
    shopdata.pending = PendingSpend{before, after};
    if (purchase.Failed() || !Save()) {
        shopdata.PurchasedItems.pop_back();
        shopdata.pending.reset();
        return PurchaseFailed("the purchase could not be saved");
    }
    if (!purchase.Commit()) {
        // The charge did not land, so neither does the item: the record goes back to what it was.
        shopdata.PurchasedItems.pop_back();
        shopdata.pending.reset();
        Save();
        return PurchaseFailed("the balance could not be written");
    }
    balance = after;
    Debug::Log("balance:" + std::to_string(balance));
    Debug::Log("balance in pref:" + std::to_string(StarBalance::Get()));
    ShowBalance();
    shopdata.pending.reset();
    SaveData();
    return true;
}

bool Shop::PurchaseFailed(const std::string& why) {
    Debug::LogError(why + "; nothing was bought");
    SaveNotice::Told();  // this toast says it for the purchase
    Toast::ShowMessage(kNotSaved, Toast::Position::bottom, kShopToastSeconds);
    return false;
}

bool Shop::Save() {
    // Starts as false, so a save that reports nothing counts as failed. The result is read right
    // after the call, which needs the callback to run before Save returns.
    bool ok = false;
    SaveFacility::Save(kRecord, shopdata.ToJson(), true, [&](SaveResult result, std::string message) {
        ok = result == SaveResult::Success;
        if (result == SaveResult::Error) Debug::Log(message);
    });
    return ok;
}

void Shop::SaveData() { Save(); }

void Shop::homeClick() { SceneTransition::Instance()->LoadScene("Menu", TransitionType::WaterLogo); }

int Shop::UnlockedPositions(int levelOpen) { return std::max(1, levelOpen) / kLevelsPerUnlock; }

std::string Shop::LockedMessage(int position) {
    return "Opens when you reach level " + std::to_string(position * kLevelsPerUnlock);
}

std::string Shop::NotEnoughStarsMessage(int price, int balance) {
    return std::string(kNotEnoughStars) + ": it costs " + std::to_string(price) + ", you have " +
           std::to_string(balance);
}

void Shop::NotEnoughStars(int price) {
    Toast::ShowMessage(NotEnoughStarsMessage(price, balance), Toast::Position::bottom, kShopToastSeconds);
    if (!_shaking && txtTotalStar) StartRoutine(Shake());
}

Routine Shop::Shake() {
    Text* text = txtTotalStar.get();
    RectTransform* r = RectTransform::Of(text->gameObject());
    _shaking = true;
    const Vector2 home = r->anchoredPosition();
    const Color ink = text->color();
    text->SetColor(kShortColor);
    for (float t = 0; t < kShakeSeconds; t += Time::deltaTime()) {
        // Calmer motion keeps the red flash and leaves the balance where it is.
        float swing = GameSettings::Current().reduceMotion
                          ? 0
                          : std::sin(t / kShakeSeconds * kShakeSwings * 2 * 3.14159265f) * (1 - t / kShakeSeconds);
        r->SetAnchoredPosition({home.x + swing * kShakeWidth, home.y});
        co_await WaitForFrame();
    }
    r->SetAnchoredPosition(home);
    text->SetColor(ink);
    _shaking = false;
}
