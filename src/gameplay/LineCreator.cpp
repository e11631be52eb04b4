#include "gameplay/LineCreator.h"

#include <cmath>
#include <utility>
#include <vector>

#include "debug/DConsole.h"
#include "gameplay/AuthoringHook.h"
#include "gameplay/Cup.h"
#include "gameplay/GameManager.h"
#include "gameplay/HintFile.h"
#include "gameplay/LineShape.h"
#include "gameplay/StarSlider.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "state/Keys.h"

namespace {
SpriteRenderer* PencilSprite(GameObject* pencil) { return pencil ? pencil->GetComponent<SpriteRenderer>() : nullptr; }

}  // namespace

void LineCreator::Start() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

LineRenderer* LineCreator::preview() const { return GetComponent<LineRenderer>(); }

void LineCreator::Update() {
    StopFallenLines();
    if (Time::timeScale() != 1.0f) return;  // the hint board stops time
    if (GameManager::GameStatus != GameStatus::PLAYING && GameManager::GameStatus != GameStatus::WAITING) return;
    Camera* cam = Camera::main();
    auto pointer = [cam] {
        Vector3 w = cam->ScreenToWorldPoint(Input::mousePosition());
        return Vector2{w.x, w.y};
    };
    if (Input::GetMouseButtonDown(0)) {
        activeLine = Instantiate(linePrefab, transform());
        if (auto* lr = activeLine->GetComponent<LineRenderer>()) lr->SetColor(lineColor);
        _stroke.clear();
        if (auto* s = PencilSprite(Pencil)) DOFade(s, 1.0f, 0.3f);
    }
    // Every position the pointer passed this frame, the release's included, so a quick stroke keeps its corners;
    // a pointer at rest tries its place again (a first point refused a frame ago may be free now).
    if (activeLine && cam) {
        const std::vector<Vector2>& passed = Input::framePositions();
        if (passed.empty()) {
            Track(pointer(), false);
            UpdateLine(pointer());
        }
        for (Vector2 p : passed) {
            Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
            Track({w.x, w.y}, false);
            UpdateLine({w.x, w.y});
        }
    }
    if (Input::GetMouseButtonUp(0) && activeLine) {
        if (cam) Track(pointer(), true);
        DConsole::Log("Line Length: " + HintFile::FormatFloat(lengthActiveLine));
        lengthActiveLine = 0;
        AddCollider();
        activeLine = nullptr;
        if (auto* s = PencilSprite(Pencil)) DOFade(s, 0.0f, 0.3f);
    }
}

void LineCreator::Track(Vector2 p, bool released) {
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (!gm || !gm->played() || !gm->played()->record) return;
    int frame = gm->playFrame();
    // A point a frame where the pointer moved; the release keeps its own frame even where it did not move.
    bool same = !_stroke.empty() && _stroke.back().pos.x == p.x && _stroke.back().pos.y == p.y;
    if (!same || (released && _stroke.back().frame != frame)) _stroke.push_back({p, frame});
    if (released) gm->RecordStroke(std::exchange(_stroke, {}));
}

void LineCreator::UpdateLine(Vector2 p) {
    GameObject* line = activeLine.get();
    if (!line) return;
    auto* lr = line->GetComponent<LineRenderer>();
    if (!lr) return;
    if (lr->positionCount() == 0) {
        // A stroke begins only in the open: not in a solid shape, not deep in a cup, not under the HUD. Water never
        // blocks drawing, so a stroke pressed into falling water starts where it was pressed.
        if (!InHudBand(p) &&
            !Physics2D::OverlapPoint(p, ~LayerMask::GetMask({"Liquid"}), QueryTriggerInteraction::Ignore) &&
            !DeepInCup(p))
            lr->AddPosition({p.x, p.y, 0});
        PencilRotation(p);
        return;
    }
    Vector3 l3 = lr->GetPosition(lr->positionCount() - 1);
    Vector2 last{l3.x, l3.y};
    float d = Vector2::Distance(last, p);
    if (d <= kMinStep) return;
    // The HUD band at the top is no place to draw.
    bool free = StrokeIsFree(last, p) && !InHudBand(p);
    float tsl = starSlider ? starSlider->threeStarLength : 5;
    bool withinBudget = lengthActiveLine <= 3 * tsl + 1;
    LineRenderer* pv = preview();
    if (free && withinBudget) {
        if (starSlider) starSlider->Drawed(d);
        lengthActiveLine += d;
        if (pv) pv->SetEnabled(false);
        lr->AddPosition({p.x, p.y, 0});
        PencilRotation(p);
        if (audioSource && !audioSource->isPlaying()) {
            audioSource->pitch = Random::Range(0.8f, 1.2f);
            audioSource->Play();
        }
        return;
    }
    if (pv) {
        pv->SetEnabled(true);
        pv->SetPositionCount(2);
        pv->SetPosition(0, {last.x, last.y, 0});
        pv->SetPosition(1, {p.x, p.y, 0});
    }
    PencilRotation(p);
}

bool LineCreator::CannotComeBack(Rect bounds, Vector2 velocity, float gravity) {
    if (!(gravity > 0)) return false;
    // Turning about its centre of mass (inside the box) lifts no point higher than the box's diagonal above the
    // box's top, and a body thrown upward rises v² / 2g before it falls again.
    float reach = std::sqrt(bounds.width * bounds.width + bounds.height * bounds.height);
    float rise = velocity.y > 0 ? velocity.y * velocity.y / (2 * gravity) : 0;
    return bounds.y + bounds.height + reach + rise < kStopBelowY;
}

void LineCreator::StopFallenLines() {
    for (Transform* t : transform()->children()) {
        GameObject* g = t->gameObject();
        if (g == activeLine.get()) continue;
        auto* rb = g->GetComponent<Rigidbody2D>();
        if (!rb || !rb->simulated || rb->bodyType() != RigidbodyType2D::Dynamic) continue;
        auto* col = g->GetComponent<PolygonCollider2D>();
        if (col && CannotComeBack(col->bounds(), rb->velocity(), -Physics2D::gravity().y * rb->gravityScale))
            rb->simulated = false;
    }
}

bool LineCreator::InHudBand(Vector2 world) const {
    RectTransform* band = hudBand.get();
    Camera* cam = Camera::main();
    if (!band || !cam || !band->gameObject()->activeInHierarchy()) return false;
    Vector3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return band->GetWorldRect().Contains({s.x, s.y});
}

void LineCreator::PencilRotation(Vector2 p) {
    if (!Pencil) return;
    Transform* t = Pencil->transform();
    t->SetPosition({p.x, p.y, 0});
    float z = t->localRotation();
    if (z < 330 || z > 345) pencilRotateStep = -pencilRotateStep;
    Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, z + pencilRotateStep});
}

void LineCreator::AddCollider() {
    if (LineRenderer* pv = preview()) pv->SetEnabled(false);
    GameObject* line = activeLine.get();
    if (!line) return;
    auto* lr = line->GetComponent<LineRenderer>();
    if (!lr || lr->positionCount() < 2) {
        Destroy(line);
        return;
    }
    // The line lies under this drawer at the origin until it becomes a body: its points are where it was drawn.
    drawnStrokes.push_back(lr->positions());
    if (auto* col = line->GetComponent<PolygonCollider2D>()) {
        std::vector<Vector2> points;
        for (const Vector3& p : lr->positions()) points.push_back({p.x, p.y});
        LineShape::Build(*col, points, col->density);
    }
    if (auto* rb = line->GetComponent<Rigidbody2D>()) rb->SetBodyType(RigidbodyType2D::Dynamic);
    if (GameManager::GameStatus == GameStatus::WAITING) GameManager::GameStatus = GameStatus::PLAYING;
}

void LineCreator::SaveHintToPrefab() {
    std::vector<HintFile::Line> lines;
    auto renderers = GetComponentsInChildren<LineRenderer>(true);
    // The first renderer is the preview segment on this object; each further one is a drawn line.
    for (size_t i = 1; i < renderers.size(); ++i) {
        HintFile::Line l;
        for (int k = 0; k < renderers[i]->positionCount(); ++k) l.push_back(renderers[i]->GetPosition(k));
        lines.push_back(l);
    }
    std::string dir = AuthoringHook::AssetsDir();
    if (dir.empty()) return;
    int level = PlayerPrefs::GetInt(Keys::curLevel, 1);
    std::string path = dir + "/hints/" + HintFile::FileName(level);
    if (!FileIO::WriteAllText(path, HintFile::Format(lines))) {
        Debug::LogError("the hint could not be written to " + path);
        return;
    }
    DConsole::Log("Save Hint");
}

bool LineCreator::StrokeIsFree(Vector2 a, Vector2 b) {
    // Droplets never block, but whatever solid lies behind them does. Only solid shapes count, so a stroke may
    // pass close over a rim; a cup's inside turns it back only below the top of the mouth. A step can reach the
    // deep part only by ending there: the cup's walls and floor close it on every other side.
    if (Physics2D::Raycast(a, (b - a).normalized(), Vector2::Distance(a, b), ~LayerMask::GetMask({"Liquid"}),
                           QueryTriggerInteraction::Ignore))
        return false;
    return !DeepInCup(b);
}

bool LineCreator::DeepInCup(Vector2 p) {
    Collider2D* c = Physics2D::OverlapPoint(p, LayerMask::GetMask({"Cup"}), QueryTriggerInteraction::Collide);
    if (!c || !c->isTrigger) return false;
    Transform* parent = c->transform()->parent();
    Cup* cup = parent ? parent->gameObject()->GetComponent<Cup>() : nullptr;
    return cup && cup->DeepInside(p);
}
