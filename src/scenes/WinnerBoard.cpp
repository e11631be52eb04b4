// The play scene's winner board: a dimmed screen with the board, its star slots, the level, the balance and
// the buttons to go on. It stays hidden until winnerFunction shows it; its controller wakes then.
#include "controllers/WinnerManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/Prefabs.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "ui/UiFactory.h"

GameObject* GameScenes::BuildWinnerBoard(Transform* hud, GameManager*) {
    using namespace UiFactory;
    GameObject* root = MakeObject(hud, "WinnerBoard");
    root->SetActive(false);
    Fill(root);
    auto* wm = root->AddComponent<WinnerManager>();
    for (const char* clip : {"sounds/star.wav", "sounds/confetti.wav"})
        root->AddComponent<AudioSource>()->clip = AudioClip::Load(clip);
    wm->StarBust = Prefabs::StarBurst();
    wm->Confetti = Prefabs::Confetti();

    UIImage* dim = MakeImage(root->transform(), "Dim", "", Center, {0, 0}, {0, 0}, Color{0.05f, 0.08f, 0.14f, 0.6f});
    Fill(dim->gameObject());
    dim->blocksWorldInput = true;
    UIImage* board = MakeImage(root->transform(), "Board", "board", Center, {0, 100}, {900, 700});
    wm->Board = board->gameObject();
    // Slots at 250, 450 and 650 of the shelf; a star grows to three times its size.
    const float x[3] = {-200, 0, 200}, side[3] = {150, 180, 150};
    for (int i = 0; i < 3; ++i) {
        UIImage* slot = MakeImage(board->transform(), "Slot" + std::to_string(i), "star_empty", Center,
                                  {x[i], i == 1 ? 40.0f : 25.0f}, {side[i], side[i]});
        slot->raycastTarget = false;
        UIImage* star = MakeImage(slot->transform(), "Star", "star", Center, {0, 0}, {side[i] / 3, side[i] / 3});
        star->raycastTarget = false;
        star->transform()->SetLocalScale({0, 0, 1});
    }
    Transform* b = board->transform();
    wm->txtLevel = BuildRibbonLevel(b);
    MakeImage(root->transform(), "StarIcon", "star", Center, {-80, 560}, {84, 84})->raycastTarget = false;
    wm->txtTotalStar = MakeText(root->transform(), "txtTotalStar", "0", 58, Color::white(), Center, {50, 560},
                                {170, 84}, TextAnchor::MiddleLeft);
    MakeButton(b, "HomeButton", "btn_home", Center, {-300, -212}, {140, 140}, [wm] { wm->HomeClick(); });
    MakeButton(b, "LevelsButton", "btn_levels", Center, {-130, -212}, {140, 140}, [wm] { wm->ChooseLevel(); });
    MakeButton(b, "ReplayButton", "btn_replay", Center, {40, -212}, {140, 140}, [wm] { wm->PlayAgain(); });
    MakeButton(b, "NextButton", "btn_next", Center, {250, -212}, {190, 190}, [wm] { wm->NextLevel(); });
    MakeButton(root->transform(), "MoreAppsButton", "btn_more", Center, {0, -420}, {130, 130},
               [wm] { wm->MoreAppsTwo(); });
    return root;
}
