#include "controllers/VictoryManager.h"

#include "ads/AdsManager.h"
#include "debug/DConsole.h"
#include "gameplay/Chapters.h"
#include "gameplay/GameManager.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "social/ShareLib.h"
#include "state/Config.h"
#include "state/Keys.h"
#include "state/StarBalance.h"
#include "transition/SceneTransition.h"

void VictoryManager::Start() { StartRoutine(StartIEnumerator()); }

Routine VictoryManager::StartIEnumerator() {
    Trace("start...");
    // The bonus is given on every victory screen, also when the win did not improve the level's best.
    int total = StarBalance::Add(int64_t{bounce} * Stars());
    if (txtTotalStar) txtTotalStar->text = std::to_string(total);
    if (LiftsCover()) SceneTransition::Instance()->Out();
    const int level = PlayerPrefs::GetInt(Keys::curLevel, 1);
    if (txtLevel) txtLevel->text = std::to_string(level);
    if (txtChapter) {
        const Chapter* ch = ChapterBook::Packaged().Of(level);
        txtChapter->text = ch ? "Chapter " + std::to_string(ch->number) + ": " + ch->name : std::string();
    }
    for (int i = 0; i < Stars(); ++i) {
        Trace("explosion...");
        StartRoutine(StarExplosion(i));
        co_await WaitForSeconds(kStarGap);
    }
    InterstitialPacing();
}

void VictoryManager::InterstitialPacing() {
    int n = SaturatingAdd(PlayerPrefs::GetInt(Keys::GamePlayed, 0), 1);
    // The count starts again whether or not the ad layer has an interstitial to show.
    if (n >= adAfterGameCount) {
        AdsManager::Instance()->ShowInterstitial();
        Debug::Log("ShowInterstitial..................................");
        n = 0;
    }
    PlayerPrefs::SetInt(Keys::GamePlayed, n);
}

Routine VictoryManager::StarExplosion(int i) {
    co_await WaitForSeconds(kStarDelay);
    auto sources = gameObject()->GetComponents<AudioSource>();
    if (!sources.empty()) sources[0]->Play();
    Transform* slot = Board ? Board->transform()->GetChild(i) : nullptr;
    Transform* star = slot ? slot->GetChild(0) : nullptr;
    if (!star) {
        DConsole::LogWarning("explosion... the board has no star picture in slot " + std::to_string(i));
        co_return;
    }
    DConsole::Log("explosion..." + star->gameObject()->name + " (GameObject)");
    DOScale(star, EndScale(), kScaleSeconds).SetEase(Ease::OutBounce);
    if (StarBust) Destroy(Instantiate(StarBust, WorldOf(slot->gameObject()), 0), kEffectSeconds);
    if (i != 2) co_return;
    co_await WaitForSeconds(kConfettiDelay);
    if (sources.size() > 1) sources[1]->Play();
    if (Confetti && Board)
        Destroy(Instantiate(Confetti, WorldOf(Board) + Vector3::up() * kConfettiHeight, 0), kEffectSeconds);
}

Vector3 VictoryManager::WorldOf(GameObject* g) {
    auto* rt = g->GetComponent<RectTransform>();
    Camera* cam = Camera::main();
    if (!rt || !rt->canvas() || !cam) return g->transform()->position();
    Rect r = rt->GetWorldRect();
    return cam->ScreenToWorldPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

void VictoryManager::NextLevel() {
    if (askingRate) return;
    // A finished level counts one game towards the rating question; the way on waits while it is asked.
    if (!rateCounted) {
        rateCounted = true;
        askingRate = ShareLib::Instance()->CheckToShowRatePanel([this] {
            askingRate = false;
            GoToNextLevel();
        });
        if (askingRate) return;
    }
    GoToNextLevel();
}

void VictoryManager::GoToNextLevel() {
    int cur = PlayerPrefs::GetInt(Keys::curLevel, 1);
    if (cur >= GameManager::totalLevel) {
        if (!clicked) ChooseLevel();
        return;
    }
    if (clicked) return;
    PlayerPrefs::SetInt(Keys::curLevel, cur + 1);
    PlayAgain();
    clicked = true;
}

void VictoryManager::PlayAgain() { SceneTransition::Instance()->LoadScene("MainGame", TransitionType::FadeToBlack); }
void VictoryManager::ChooseLevel() { SceneTransition::Instance()->LoadScene("ChooseLevel", ChooseLevelTransition()); }
void VictoryManager::HomeClick() { SceneTransition::Instance()->LoadScene("Menu", TransitionType::FadeToBlack); }

void VictoryManager::MoreAppsTwo() { AddressOpener::Open(Config::developerLink); }
void VictoryManager::OpenPromoAppA() { AddressOpener::Open(Config::StoreDetails(Config::promoApps[0])); }
void VictoryManager::OpenPromoAppB() { AddressOpener::Open(Config::StoreDetails(Config::promoApps[1])); }
void VictoryManager::OpenPromoAppC() { AddressOpener::Open(Config::StoreDetails(Config::promoApps[2])); }

void VictoryManager::Update() {
    // While the rating question is up, the back key answers it (later) and the way on follows.
    if (Input::GetKeyDown(KeyCode::Escape) && !askingRate) HomeClick();
}
