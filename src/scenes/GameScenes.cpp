#include "scenes/GameScenes.h"

#include "ads/AdObjects.h"
#include "audio/AudioManager.h"
#include "debug/DConsole.h"
#include "platform/audio/AudioSystem.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "playerlevels/LevelImporter.h"
#include "scenes/ConsolePanel.h"
#include "screen/ViewFitter.h"
#include "shop/Shop.h"
#include "state/Config.h"
#include "transition/CoverLifter.h"
#include "transition/SceneTransition.h"
#include "ui/SaveNotice.h"
#include "ui/Toast.h"
#include "ui/UiFactory.h"

namespace {
// The sound table: the interface click and the music loop, with their volumes (0..1).
constexpr float kClickVolume = 0.7f, kMusicVolume = 0.45f;

void MakeAudioManager() {
    GameObject* g = GameObject::Create("AudioManager");
    g->SetActive(false);  // the table is in place when it wakes
    auto* m = g->AddComponent<AudioManager>();
    // The minute of music is read when it first plays; a run without a sound device (the level tools) never reads it.
    m->audioClips = {AudioClips(AudioTag::Click, AudioClip::Load("sounds/click.wav"), kClickVolume),
                     AudioSystem::mixerOpen()
                         ? AudioClips(AudioTag::Background, "sounds/music.wav", kMusicVolume)
                         : AudioClips(AudioTag::Background, std::shared_ptr<AudioClip>(), kMusicVolume)};
    g->SetActive(true);
}
}  // namespace

namespace GameScenes {
void CreateAppObjects() {
    // The console comes first so it shows every later message of the run; only a debug run has one (building it
    // to see it go cost a release run's start a millisecond and a half).
    if (Config::isDebug && !DConsole::HasInstance()) ConsolePanel::Build();
    if (!AudioManager::HasInstance()) MakeAudioManager();
    if (!SceneTransition::Instance()) SceneTransition::Create();
    // A page that cannot be opened is told to the player, over whatever screen asked for it.
    AddressOpener::SetFailureHandler(TellAddressFailed);
    AdObjects::Create();
    SaveNotice::Create();
    // Shared levels dropped on the window are proved and listed whatever screen is up.
    if (!LevelImporter::Instance()) LevelImporter::Create();
    // Before any scene reads the balance: a purchase cut short between its record and its balance is finished.
    Shop::ReconcilePurchase();
}

void TellAddressFailed(const std::string& url) {
    // A mail draft's text and a shared level's path are on the clipboard already, and the player was told so.
    if (url.rfind("mailto:", 0) == 0 || url.rfind('/', 0) == 0) return;
    Toast::ShowMessage(kAddressFailedMessage, Toast::Position::top, kAddressFailedSeconds);
}

std::string FirstScene() { return "Menu"; }

std::vector<std::string> OpeningPictures(const std::string& scene) {
    // The menu's full-window sky took a quarter of the time to its first frame; its title is the next largest.
    if (scene == "Menu") return {"bg_menu", "title"};
    return {};
}

GameObject* MakeConfig() {
    GameObject* g = GameObject::Create("Config");
    g->AddComponent<Config>();
    return g;
}

GameObject* MakeMainCamera(const char* name, Color backdrop) {
    GameObject* g = GameObject::Create(name);
    g->tag = "MainCamera";
    g->transform()->SetPosition({0, 0, -10});
    auto* cam = g->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = backdrop;
    g->AddComponent<ViewFitter>();
    return g;
}

Transform* BuildSkyScreen(Color backdrop) {
    MakeConfig();
    MakeMainCamera("Main Camera", backdrop);
    Transform* canvas = UiFactory::MakeCanvas("Canvas", 0)->transform();
    UiFactory::Fill(
        UiFactory::MakeImage(canvas, "Background", "bg_menu", UiFactory::Center, {0, 0}, {1080, 1920})->gameObject());
    return canvas;
}

void BuildPlaceholder(const std::string& name) {
    MakeConfig();
    MakeMainCamera();
    GameObject* canvas = UiFactory::MakeCanvas("Canvas", 0);
    UiFactory::MakeText(canvas->transform(), "Title", name, 90, Color{0.14f, 0.2f, 0.29f, 1}, UiFactory::Center,
                        {0, 200}, {1000, 200});
    UiFactory::MakeLabelButton(canvas->transform(), "Back", "Menu", UiFactory::Center, {0, -100}, {520, 150},
                               [] { SceneTransition::Instance()->LoadScene("Menu", TransitionType::WaterLogo); });
    canvas->AddComponent<CoverLifter>();
}
}  // namespace GameScenes
