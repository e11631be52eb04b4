// The gift box of the play scene: opening it deals three cards face up, turns them over, gathers and
// shuffles them; the card the player picks pays its reward, then all are shown and the panel goes.
#include "gameplay/Cup.h"
#include "gameplay/GameManager.h"
#include "gameplay/GiftBox.h"
#include "gameplay/HudNote.h"
#include "gameplay/LineCreator.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Bounds.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "state/Keys.h"
#include "state/StarBalance.h"

namespace {
constexpr int kCards = 3;
constexpr int kBoxChild = 3;

// Child i of the gift panel: cards 0 to 2, then the box.
Transform* Child(GameObject* panel, int i) {
    if (!panel || i >= panel->transform()->childCount()) return nullptr;
    return panel->transform()->GetChild(i);
}
void SetOpen(Transform* card, bool open) {
    if (!card) return;
    if (auto* a = card->gameObject()->GetComponent<Animator>()) a->SetBool("isOpen", open);
}
void SetPickable(Transform* card, bool on) {
    if (!card) return;
    if (auto* b = card->gameObject()->GetComponent<Button>()) b->SetInteractable(on);
}
}  // namespace

namespace {
// The box's picture and its caption below it, canvas units around the box's centre.
constexpr Rect kBoxPicture{-150, -150, 300, 300}, kBoxCaption{-300, -225, 600, 70};
constexpr float kBoxHop = GiftBox::kHopHeight;
// The play scene's world at the canvas's scale: canvas units per world unit, centre on centre.
constexpr float kGiftCanvasPerWorld = 100;
constexpr float kCupMargin = 12;

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

void GameManager::PlaceGiftBox() {
    Transform* boxT = Child(GiftBoxPanel, kBoxChild);
    auto* box = boxT ? boxT->gameObject()->GetComponent<GiftBox>() : nullptr;
    if (!box) return;
    std::vector<Rect> cups;
    for (Cup* cup : GetComponentsInChildren<Cup>())
        if (auto* r = cup->GetComponent<SpriteRenderer>()) {
            Bounds b = r->bounds();
            Vector3 lo = b.min(), hi = b.max();
            cups.push_back({lo.x * kGiftCanvasPerWorld - kCupMargin, lo.y * kGiftCanvasPerWorld - kCupMargin,
                            (hi.x - lo.x) * kGiftCanvasPerWorld + 2 * kCupMargin,
                            (hi.y - lo.y) * kGiftCanvasPerWorld + 2 * kCupMargin});
        }
    // A note showing low on the screen (a tip, why the last attempt failed) is kept clear as a cup is.
    std::vector<Rect> taken = cups;
    if (note && !note->shown().empty())
        if (RectTransform* n = RectTransform::Of(note->gameObject()), *p = RectTransform::Of(GiftBoxPanel); n && p) {
            Rect r = n->GetCanvasRect(), panel = p->GetCanvasRect();
            taken.push_back({r.x - (panel.x + panel.width / 2), r.y - (panel.y + panel.height / 2), r.width, r.height});
        }
    for (Vector2 at : kGiftBoxPlaces) {
        Rect picture{at.x + kBoxPicture.x, at.y + kBoxPicture.y, kBoxPicture.width, kBoxPicture.height + kBoxHop};
        Rect caption{at.x + kBoxCaption.x, at.y + kBoxCaption.y, kBoxCaption.width, kBoxCaption.height};
        bool clear = true;
        for (const Rect& c : taken) clear = clear && !Overlaps(picture, c) && !Overlaps(caption, c);
        if (clear) {
            box->PlaceAt(at);
            return;
        }
    }
    Debug::LogWarning("the gift box finds no place clear of the cups; it stays where it was built");
}

void GameManager::giftBoxClick() {
    if (GameStatus == ::GameStatus::WAITING) StartRoutine(giftBoxClickIEnumerator());
}

Routine GameManager::giftBoxClickIEnumerator() {
    GameStatus = ::GameStatus::PAUSE;
    {
        // Using the box up and keeping its gift are one write: a quit before the pick finds the box again.
        PlayerPrefs::Transaction open;
        if (PlayerPrefs::GetInt(Keys::giftOpen, 0) != 1) {
            PlayerPrefs::SetInt(Keys::countForGift, (PlayerPrefs::GetInt(Keys::countForGift, 0) + 1) % 3);
            PlayerPrefs::SetInt(Keys::giftOpen, 1);
        }
        open.Commit();
    }
    if (Pencil) {
        DOKill(Pencil);
        DOFade(Pencil, 0.0f, 0.1f);
    }
    // A line being drawn stays where it is, without a body, and never starts play.
    if (lineCreator) lineCreator->activeLine = nullptr;
    GameObject* panel = GiftBoxPanel;
    if (!panel) co_return;
    if (Transform* boxT = Child(panel, kBoxChild))
        if (auto* box = boxT->gameObject()->GetComponent<GiftBox>()) box->Open();
    if (auto* backdrop = panel->GetComponent<UIImage>()) {
        backdrop->raycastTarget = true;  // the HUD under the cards takes no presses now
        DOFade(backdrop, 1.0f, 0.5f);
    }
    std::vector<Vector2> places;
    for (int i = 0; i < kCards; ++i) {
        Transform* card = Child(panel, i);
        if (!card) continue;
        card->gameObject()->SetActive(true);
        if (auto* img = card->gameObject()->GetComponent<UIImage>()) {
            float alpha = img->color().a;
            Color c = img->color();
            c.a = 0;
            img->SetColor(c);
            DOFade(img, alpha, 0.5f);
        }
        SetPickable(card, false);
        places.push_back(RectTransform::Of(card->gameObject())->anchoredPosition());
        co_await WaitForSeconds(0.1f);
    }
    co_await WaitForSeconds(1);
    for (int i = 0; i < kCards; ++i) {
        SetOpen(Child(panel, i), false);
        co_await WaitForSeconds(0.1f);
    }
    co_await WaitForSeconds(1);
    if (Transform* middle = Child(panel, 1)) {
        Vector2 at = RectTransform::Of(middle->gameObject())->anchoredPosition();
        for (int i = 0; i < kCards; ++i)
            if (Transform* card = Child(panel, i)) DOAnchorPos(RectTransform::Of(card->gameObject()), at, 0.5f);
    }
    co_await WaitForSeconds(1);
    // Each card takes a place drawn from those left, so every place ends with exactly one card.
    for (int i = 0; i < kCards && !places.empty(); ++i) {
        Transform* card = Child(panel, i);
        if (!card) continue;
        int r = Random::Range(0, (int)places.size());
        DOAnchorPos(RectTransform::Of(card->gameObject()), places[r], 0.5f);
        SetPickable(card, true);
        places.erase(places.begin() + r);
    }
}

void GameManager::cardClick(int i) {
    if (i < 0 || i >= kCards) {
        Debug::LogWarning("no gift card " + std::to_string(i));
        return;
    }
    if (_cardPicked) return;
    _cardPicked = true;
    StartRoutine(cardClickIE(i));
}

Routine GameManager::cardClickIE(int idx) {
    {
        // The reward and the end of the gift land together: paid once, or still waiting in its box.
        PlayerPrefs::Transaction pick;
        if (idx < 2)
            StarBalance::Add(kCardStars[idx]);
        else
            PlayerPrefs::SetInt(Keys::hintNum, SaturatingAdd(PlayerPrefs::GetInt(Keys::hintNum, 150), kCardHints));
        PlayerPrefs::DeleteKey(Keys::giftOpen);
        pick.Commit();
    }
    if (txtTotalStar) txtTotalStar->text = std::to_string(StarBalance::Get());
    RefreshHintBoard();  // the hint button shows its new balance too
    GameObject* panel = GiftBoxPanel;
    if (!panel) co_return;
    SetOpen(Child(panel, idx), true);
    for (int i = 0; i < kCards; ++i)
        if (i != idx) SetPickable(Child(panel, i), false);
    co_await WaitForSeconds(1);
    for (int i = 0; i < kCards; ++i)
        if (i != idx) SetOpen(Child(panel, i), true);
    co_await WaitForSeconds(1);
    if (auto* backdrop = panel->GetComponent<UIImage>()) DOFade(backdrop, 0.0f, 0.5f);
    if (Transform* box = Child(panel, kBoxChild)) DOScale(box, 0.0f, 0.5f);
    for (int i = 0; i < kCards; ++i)
        if (Transform* card = Child(panel, i))
            if (auto* g = card->gameObject()->GetComponent<CanvasGroup>()) DOFade(g, 0.0f, 0.5f);
    co_await WaitForSeconds(0.5f);
    GameStatus = ::GameStatus::WAITING;
    panel->SetActive(false);
}
