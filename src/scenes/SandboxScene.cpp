// A look at the engine's services together (not reachable from the menus): obstacles, a pump-like stream of
// droplets into a cup shape, a line drawn by dragging, texts and buttons.
#include "gameplay/LevelFormat.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Prefabs.h"
#include "gameplay/StarSlider.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "transition/CoverLifter.h"
#include "transition/SceneTransition.h"
#include "ui/UiFactory.h"

namespace {
// Pours droplets from one spot, a few every frame, until it has made its share.
class SandboxTap : public Component {
public:
    Template droplet = Prefabs::Droplet();
    int total = 400, made = 0;
    void Update() override {
        // Both counters advance together, so the total holds even in the middle of a frame: 133
        // frames make 399 droplets and the next makes only one. The rate follows the frame rate,
        // not the clock.
        for (int i = 0; i < 3 && made < total; ++i, ++made) {
            Vector3 p = transform()->position();
            // The random offset spreads the stream over 0.3 units, so droplets do not all start at
            // the same point. They become children of the tap.
            GameObject* d = Instantiate(droplet, Vector3{p.x + Random::Range(-0.15f, 0.15f), p.y, 0}, 0, transform());
            // The body is used without a check, so the droplet template must carry a Rigidbody2D.
            d->GetComponent<Rigidbody2D>()->AddForce({0.4f, 0});
        }
    }
};

// Draws lines while the pointer is held; each becomes a falling body.
class SandboxDrawer : public LineCreator {};
}  // namespace

void GameScenes::BuildSandbox() {
    MakeConfig();
    MakeMainCamera();
    GameObject* bg = GameObject::Create("Background");
    auto* s = bg->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Load("bg_play");
    s->sortingOrder = Prefabs::BackgroundOrder;
    bg->transform()->SetLocalScale({1.0f, 1.0f, 1});

    LevelData level;
    level.number = 0;
    // Appends one object to the level captured by reference. Size and rotation are optional, so
    // the peg and the cup below pass only a kind and a position.
    auto obj = [&](LevelObjectKind kind, Vector2 pos, Vector2 size = {1, 0.3f}, float rot = 0) {
        LevelObject o;
        o.kind = kind;
        o.pos = pos;
        o.size = size;
        o.rotation = rot;
        level.objects.push_back(o);
    };
    // The ramp under the tap: 5 long at 18 degrees, it spans about 4.8 units across, from -3.9 to
    // 0.9, and its ends differ in height by about 1.5. The tap at x -3.4 is above its left end.
    obj(LevelObjectKind::Wall, {-1.5f, 1.5f}, {5, 0.3f}, -18);
    obj(LevelObjectKind::Peg, {2.2f, -0.2f});
    obj(LevelObjectKind::Wall, {1.2f, -5.0f}, {4, 0.3f});
    // Shares its x with the wall at y -5, which lies beneath it as a shelf.
    obj(LevelObjectKind::Cup, {1.2f, -3.7f});
    obj(LevelObjectKind::Heat, {-3.2f, -5.6f}, {2.4f, 0.45f});
    obj(LevelObjectKind::Obstacle, {3.8f, 2.5f}, {1, 1});
    obj(LevelObjectKind::Wall, {3.8f, 1.8f}, {1.6f, 0.3f});
    GameObject* root = Instantiate(LevelFormat::MakeTemplate(level));
    (void)root;
    GameObject* tap = GameObject::Create("Tap");
    tap->transform()->SetPosition({-3.4f, 4.2f, 0});
    tap->AddComponent<SandboxTap>();

    GameObject* canvas = UiFactory::MakeCanvas("Canvas", 10);
    Text* title = UiFactory::MakeText(canvas->transform(), "Title", "Sandbox", 80, Color::white(), UiFactory::Top,
                                      {0, -110}, {900, 120});
    title->shadowColor = Color{0.1f, 0.15f, 0.25f, 0.7f};
    UiFactory::MakeText(canvas->transform(), "Hint", "Drag to draw a <color=orange>line</color>; A B C: covers", 44,
                        Color{0.14f, 0.2f, 0.29f, 1}, UiFactory::Top, {0, -220}, {900, 80});
    // Replay reloads directly through the scene manager, without a cover. Home goes through the
    // transition, which waits for its cover before loading.
    UiFactory::MakeButton(canvas->transform(), "Replay", "btn_replay", UiFactory::TopRight, {-100, -100}, {140, 140},
                          [] { SceneManager::LoadScene("Sandbox"); });
    UiFactory::MakeButton(canvas->transform(), "Home", "btn_home", UiFactory::TopLeft, {100, -100}, {140, 140},
                          [] { SceneTransition::Instance()->LoadScene("Menu", TransitionType::WaterLogo); });

    GameObject* lcObj = GameObject::Create("LineCreator");
    // The renderer goes on before the drawer and starts disabled, the same order as in the play
    // scene.
    lcObj->AddComponent<LineRenderer>()->SetEnabled(false);
    auto* lc = lcObj->AddComponent<SandboxDrawer>();
    // Only the line prefab is set here. The play scene also gives its drawer a sound, a star
    // slider, a HUD band and a pencil.
    lc->linePrefab = Prefabs::Line();
    // Keys A, B and C reload the sandbox behind each of the three covers.
    struct CoverKeys : CoverLifter {
        void Update() override {
            const KeyCode keys[3] = {KeyCode::A, KeyCode::B, KeyCode::C};
            // The key's index is cast to the cover type, so the order of keys must follow the
            // enum's values: B is index 1 and asks for the type with value 1.
            for (int i = 0; i < 3; ++i)
                if (Input::GetKeyDown(keys[i])) SceneTransition::Instance()->LoadScene("Sandbox", (TransitionType)i);
        }
    };
    canvas->AddComponent<CoverKeys>();
}
