#pragma once
/// What the four kinds of shop item share: the price, the item's position in its list, buying and the choose marks.
#include <string>

#include "platform/core/Component.h"

class Image;
class Shop;
struct ShopData;

class ItemButton : public Component {
public:
    /// Price in stars, set with the scene.
    int price = 0;

    /// Bound to the item's button: buys an item not owned, chooses an owned one.
    virtual void ButtonClick() = 0;
    /// The item's position among the children of its list (0 = first); -1 when it is not in its list.
    int GetMyID() const;

    /// Children of an item view, by position.
    /// A cup skin's faces take positions 2 to 4, so its lock holder comes after its sale mark.
    static constexpr int kForSaleMark = 0, kChooseMark = 1, kLockHolder = 2, kCupSaleMark = 6, kCupLockHolder = 7;
    /// Shows or hides the child at `position` of an item view (none is left alone).
    static void ShowMark(Transform* item, int position, bool shown);
    /// The position of the lock holder in an item view of this kind ("glass", "pen", ...).
    static int LockHolderOf(const std::string& kind);
    /// Shows or hides the lock mark in the lock holder of an item view of this kind (none is left alone).
    static void ShowLock(Transform* item, const std::string& kind, bool shown);

protected:
    /// The kind text, also the store key the choice is written under.
    virtual const char* Kind() const = 0;
    /// The record's chosen position of this kind.
    virtual int& Chosen(ShopData& d) const = 0;

    /// An item is owned once its for-sale mark is hidden.
    bool Owned() const;
    /// BuyItem on the shop, then the marks of an owned item. Buying does not choose.
    void Buy(Shop& shop);
    /// Buys the item when the balance covers its price; otherwise the shop says there are not enough stars.
    void BuyIfAffordable(Shop& shop);
    /// The marks that go once the item is bought: the lock mark (and a cup skin's sale mark).
    virtual void HideBoughtMarks();
    /// Moves the choose marks from the previously chosen item to this one and saves the record.
    /// Returns the previously chosen item view (none when its position is outside the list).
    Transform* MarkChosen(Shop& shop);
    /// The picture text of an image: its PNG file as Base64; empty when it cannot be encoded.
    static std::string PictureText(const Image& image);
    /// Copies the item view's picture into `texture` and writes its picture text to the store under `key`
    /// (nothing is written when the view has no picture or it cannot be encoded).
    void StorePicture(Image& texture, const char* key);
};
