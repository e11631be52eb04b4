#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneTransition.h"
#include "ui/UiFactory.h"

namespace {
struct MenuStub : Component {
    void Start() override { SceneTransition::Instance()->Out(); }
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
    }
};
}  // namespace

void GameScenes::BuildMenu() {
    MakeMainCamera();
    GameObject* canvas = UiFactory::MakeCanvas("Canvas", 0);
    UiFactory::MakeImage(canvas->transform(), "Title", "title", UiFactory::Center, {0, 400}, {900, 360});
    UiFactory::MakeLabelButton(canvas->transform(), "StartButton", "Play", UiFactory::Center, {0, -100}, {520, 150},
                               [] { SceneTransition::Instance()->LoadScene("MainGame", TransitionType::WaterLogo); });
    UiFactory::MakeLabelButton(canvas->transform(), "LevelsButton", "Levels", UiFactory::Center, {0, -300}, {520, 150},
                               [] { SceneTransition::Instance()->LoadScene("ChooseLevel", TransitionType::WaterLogo); });
    canvas->AddComponent<MenuStub>();
}
