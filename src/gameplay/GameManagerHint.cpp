// The hint board of the play scene: opening it stops game time, a use pays from the hint balance and
// restarts the level with its solution drawn, and stars buy further hints.
#include "gameplay/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Keys.h"
#include "state/StarBalance.h"
#include "ui/UiFactory.h"

namespace {
void Trigger(GameObject* panel, const char* name) {
    if (!panel) return;
    if (auto* a = panel->GetComponent<Animator>()) a->SetTrigger(name);
}
void Show(Text* t, int value) {
    if (t) t->text = std::to_string(value);
}
// A note under a button of the board: one line, its glyphs stepped down when the words of the moment are long
// ("No hints left: buy one below, or get more with +" ran past both sides of the card).
void ShowNote(Text* t, const std::string& text) {
    if (!t) return;
    t->text = text;
    t->fontSize = GameManager::kBoardNoteFontSize;
    UiFactory::FitOnOneLine(t, t->rectTransform()->rect().width, GameManager::kBoardNoteFontSize * 2 / 3);
}
}  // namespace

void GameManager::showHintBoard() {
    if (GameStatus != ::GameStatus::PLAYING && GameStatus != ::GameStatus::WAITING) return;
    if (_played && _played->hint.empty()) return;
    RefreshHintBoard();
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

// A player's level is built as level 0, the key's own "none": its hints are paid each time.
bool GameManager::HintPaidHere() const {
    return !_played && PlayerPrefs::GetInt(Keys::hintPaidLevel, 0) == _builtLevel;
}

void GameManager::RefreshHintBoard() {
    const int hints = PlayerPrefs::GetInt(Keys::hintNum, 150), stars = StarBalance::Get();
    const bool paid = HintPaidHere();
    const std::string h = std::to_string(hints);
    Show(HintNumTxt, hints);
    Show(BoardStars, stars);
    if (HintFreeTag) HintFreeTag->SetActive(paid);
    // Only an empty balance greys the use out; a negative one still opens the shop panel when pressed.
    if (UseHint) {
        UseHint->SetInteractable(paid || hints != 0);
        if (Text* label = UseHint->GetComponentInChildren<Text>(true)) label->text = paid ? "SHOW AGAIN" : "USE HINT";
    }
    if (paid)
        ShowNote(UseHintNote, "Free on this level until you win it");
    else if (hints >= 1)
        ShowNote(UseHintNote, "Takes " + std::to_string(kHintCost) + " hints: " + h + " \u2192 " +
                                  std::to_string(SaturatingAdd(hints, -kHintCost)));
    else if (hints == 0)
        ShowNote(UseHintNote, "No hints left: buy one below, or get more with +");
    else
        ShowNote(UseHintNote, "No hints left: opens more ways to get hints");
    const bool canBuy = stars >= kHintPrice;
    if (BuyHint) BuyHint->SetInteractable(canBuy);
    ShowNote(BuyHintNote, canBuy
                              ? "Adds 1 hint: " + h + " \u2192 " + std::to_string(SaturatingAdd(hints, 1)) +
                                    ", stars " + std::to_string(stars) + " \u2192 " + std::to_string(stars - kHintPrice)
                              : "Needs " + std::to_string(kHintPrice) + " stars; you have " + std::to_string(stars));
}

void GameManager::UsehintClick() {
    if (_played && _played->hint.empty()) return;
    if (!HintPaidHere()) {
        // The use and the level it pays for land together, so a quit after it keeps the hint paid.
        PlayerPrefs::Transaction use;
        int hints = PlayerPrefs::GetInt(Keys::hintNum, 0);
        if (hints < 1) {
            use.Commit();
            if (ShopPanel) ShopPanel->SetActive(true);
            return;
        }
        PlayerPrefs::SetInt(Keys::hintNum, hints - kHintCost);
        if (!_played) PlayerPrefs::SetInt(Keys::hintPaidLevel, _builtLevel);
        use.Commit();
        Show(HintNumTxt, PlayerPrefs::GetInt(Keys::hintNum, 0));
    }
    if (UseHint) UseHint->SetInteractable(false);
    showHint = true;
    Time::SetTimeScale(1);
    _hintBoardOpen = false;
    ReplayClick();
}

void GameManager::BuyHintClick() {
    {
        // Charged against the stars stored at this moment, in the same write as the hint.
        PlayerPrefs::Transaction purchase;
        int stars = StarBalance::Get();
        if (stars >= kHintPrice) {
            PlayerPrefs::SetInt(Keys::hintNum, SaturatingAdd(PlayerPrefs::GetInt(Keys::hintNum, 150), 1));
            StarBalance::Set(stars - kHintPrice);
        }
        purchase.Commit();
    }
    Show(txtTotalStar, StarBalance::Get());
    RefreshHintBoard();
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
