#include "gameplay/GameManager.h"
#include "scenes/GameScenes.h"
#include "ui/UiFactory.h"

GameObject* GameScenes::BuildWinnerBoard(Transform* hud, GameManager*) {
    GameObject* board = UiFactory::MakeObject(hud, "WinnerBoard");
    board->SetActive(false);
    return board;
}
