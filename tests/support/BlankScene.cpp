/*
 * Boots a host on Menu, swaps in a camera-only scene with one stepped frame, then adds the canvas.
 */
#include "support/BlankScene.h"

#include "platform/core/SceneManager.h"
#include "scenes/GameScenes.h"
#include "ui/UiFactory.h"

BlankScene::BlankScene() : host({.startScene = "Menu"}) {
    SceneManager::RegisterScene("Blank", [] { GameScenes::MakeMainCamera(); });
    SceneManager::LoadScene("Blank");
    host.Step();
    canvas = UiFactory::MakeCanvas("Canvas", 0)->transform();
}
