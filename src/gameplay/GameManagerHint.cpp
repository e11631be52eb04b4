// The hint board of the play scene: opening it stops game time, a use pays from the hint balance and
// restarts the level with its solution drawn, and stars buy further hints.
#include "gameplay/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Keys.h"
#include "state/StarBalance.h"

namespace {
void Trigger(GameObject* panel, const char* name) {
    if (!panel) return;
    if (auto* a = panel->GetComponent<Animator>()) a->SetTrigger(name);
}
void Show(Text* t, int value) {
    if (t) t->text = std::to_string(value);
}
}  // namespace

void GameManager::showHintBoard() {
    if (GameStatus != ::GameStatus::PLAYING && GameStatus != ::GameStatus::WAITING) return;
    int hints = PlayerPrefs::GetInt(Keys::hintNum, 150);
    // Only an empty balance greys the use out; a negative one still opens the shop panel when pressed.
    if (hints == 0 && UseHint) UseHint->SetInteractable(false);
    if (StarBalance::Get() < kHintPrice && BuyHint) BuyHint->SetInteractable(false);
    Show(HintNumTxt, hints);
    Trigger(HintPanel, "hintIn");
    Time::SetTimeScale(0);
    if (auto* s = Source(0)) s->Pause();
    _hintBoardOpen = true;
}

void GameManager::hideHintBoard() {
    Time::SetTimeScale(1);
    if (auto* s = Source(0)) s->UnPause();
    _hintBoardOpen = false;
}

void GameManager::UsehintClick() {
    int hints = PlayerPrefs::GetInt(Keys::hintNum, 0);
    if (hints < 1) {
        if (ShopPanel) ShopPanel->SetActive(true);
        return;
    }
    hints -= kHintCost;
    PlayerPrefs::SetInt(Keys::hintNum, hints);
    Show(HintNumTxt, hints);
    if (UseHint) UseHint->SetInteractable(false);
    showHint = true;
    Time::SetTimeScale(1);
    _hintBoardOpen = false;
    ReplayClick();
}

void GameManager::BuyHintClick() {
    int stars = StarBalance::Get();
    if (stars < kHintPrice) return;
    int hints = SaturatingAdd(PlayerPrefs::GetInt(Keys::hintNum, 150), 1);
    stars -= kHintPrice;
    {
        // The hint and its price land together or not at all.
        PlayerPrefs::Transaction purchase;
        PlayerPrefs::SetInt(Keys::hintNum, hints);
        StarBalance::Set(stars);
        purchase.Commit();
    }
    if (stars < kHintPrice && BuyHint) BuyHint->SetInteractable(false);
    Show(txtTotalStar, stars);
    Show(HintNumTxt, hints);
    if (UseHint) UseHint->SetInteractable(true);
}

void GameManager::GetHintPanelClose() {
    if (getHintPanel) getHintPanel->SetActive(false);
}

void GameManager::PanelShopClose() {
    if (ShopPanel) ShopPanel->SetActive(false);
}

void GameManager::HintBoardBack() {
    if (ShopPanel && ShopPanel->activeSelf()) {
        PanelShopClose();
    } else if (getHintPanel && getHintPanel->activeSelf()) {
        GetHintPanelClose();
    } else {
        hideHintBoard();
        Trigger(HintPanel, "hintOut");
    }
}
