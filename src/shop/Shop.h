#pragma once
/// The cosmetics shop's controller ("Choose"): the four item lists, the star balance, purchases and the saved record.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "shop/ShopData.h"

class GameObject;
class Text;

class Shop : public Component {
public:
    /// The live shop; the item buttons reach it through this.
    static inline Ref<Shop> instance;
    /// Name of the saved record.
    static constexpr const char* kRecord = "ShopData";

    Ref<Text> txtTotalStar;
    Ref<GameObject> GlassesContent, PencilsContent, ColorsContent, BackgroundsContent;
    int balance = 0;
    ShopData shopdata;

    /// Scene set-up: loads the record and sets every item view to it and to the player's level.
    void Awake() override;
    void Start() override;
    /// The back key goes home.
    void Update() override;

    /// Records the purchase of item `index` of kind `type` for `price` stars, charged once against the balance
    /// stored at that moment, inside one batch of the store. The record is saved before the batch commits, so
    /// a failed save or a failed balance write buys nothing and charges nothing (false), and a kill in between
    /// is finished at the next start. Too few stars stored refuses it with the not-enough-stars note.
    bool BuyItem(const std::string& type, int price, int index);
    void SaveData();
    void homeClick();
    /// Tells the player that an item costs more stars than they have, with both numbers.
    void NotEnoughStars(int price);
    static std::string NotEnoughStarsMessage(int price, int balance);
    /// Positions of every list open to buy at this furthest open level (one more per ten levels; position 0 always).
    static int UnlockedPositions(int levelOpen);
    /// What a press on a locked item at this position says.
    static std::string LockedMessage(int position);
    /// The list of a kind's items ("glass", "pen", "color", "background"); none for another kind.
    GameObject* ListOf(const std::string& type) const;

    /// At app start: finishes a purchase whose record was saved but whose balance was not written.
    static void ReconcilePurchase();
    /// Loads the saved record; false leaves the default record (a missing, damaged or foreign one). After a
    /// damaged or foreign one the chosen looks in the store go back to the default record's too.
    static bool LoadRecord(ShopData& out);

    /// Said when a purchase could not be stored; nothing was bought and nothing was charged.
    static constexpr const char* kNotSaved = "The purchase could not be saved";

private:
    static void FollowDefaultRecord();
    bool Save();
    /// Logs why a purchase was refused, tells the player, and returns false.
    bool PurchaseFailed(const std::string& why);
    void ShowBalance();
    Routine Shake();
    bool _shaking = false;
};
