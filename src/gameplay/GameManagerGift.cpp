// The gift box of the play scene: opening it deals three cards face up, turns them over, gathers and
// shuffles them; the card the player picks pays its reward, then all are shown and the panel goes.
#include "gameplay/GameManager.h"
#include "gameplay/LineCreator.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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

void GameManager::giftBoxClick() {
    if (GameStatus == ::GameStatus::WAITING) StartRoutine(giftBoxClickIEnumerator());
}

Routine GameManager::giftBoxClickIEnumerator() {
    GameStatus = ::GameStatus::PAUSE;
    PlayerPrefs::SetInt(Keys::countForGift, (PlayerPrefs::GetInt(Keys::countForGift, 0) + 1) % 3);
    if (Pencil) {
        DOKill(Pencil);
        DOFade(Pencil, 0.0f, 0.1f);
    }
    // A line being drawn stays where it is, without a body, and never starts play.
    if (lineCreator) lineCreator->activeLine = nullptr;
    GameObject* panel = GiftBoxPanel;
    if (!panel) co_return;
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
    int stars = StarBalance::Get();
    if (idx < 2) {
        stars = StarBalance::Add(kCardStars[idx]);
    } else {
        int hints = SaturatingAdd(PlayerPrefs::GetInt(Keys::hintNum, 150), kCardHints);
        PlayerPrefs::SetInt(Keys::hintNum, hints);
        if (HintNumTxt) HintNumTxt->text = std::to_string(hints);  // the hint button shows its new balance too
    }
    if (txtTotalStar) txtTotalStar->text = std::to_string(stars);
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
