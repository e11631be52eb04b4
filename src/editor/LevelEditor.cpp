#include "editor/LevelEditor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "editor/EditorMarks.h"
#include "editor/EditorPalette.h"
#include "editor/EditorSession.h"
#include "gameplay/HintFile.h"
#include "gameplay/PlayedLevel.h"
#include "gameplay/Prefabs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "playerlevels/LevelSharer.h"
#include "playerlevels/PlayerLevel.h"
#include "playerlevels/PlayerLevelStore.h"
#include "state/PlayState.h"
#include "transition/SceneTransition.h"
#include "ui/Alert.h"
#include "ui/TextField.h"
#include "ui/Toast.h"

namespace {
Vector2 PointerWorld() {
    Camera* cam = Camera::main();
    if (!cam) return {};
    Vector3 w = cam->ScreenToWorldPoint(Input::mousePosition());
    return {w.x, w.y};
}

float AngleOf(Vector2 from, Vector2 to) { return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg; }

bool InPlayArea(Vector2 p) {
    return p.x >= LevelLint::kLeft && p.x <= LevelLint::kRight && p.y >= LevelLint::kBottom && p.y <= LevelLint::kTop;
}

std::string KindName(const LevelObject& o) {
    std::string s = LevelObjectKinds::Of(o.kind).name;
    if (!s.empty()) s[0] = (char)std::toupper((unsigned char)s[0]);
    return s;
}
}  // namespace

EditHistory& LevelEditor::_history() const { return EditorSession::Current().history; }

void LevelEditor::Start() {
    // Nothing on the bench moves: the level stands as it does before the first stroke.
    PlayState::gameStatus = GameStatus::WAITING;
    if (titleField) {
        titleField->SetText(level().name);
        titleField->onChanged = [this](const std::string& t) { Do(LevelEdit::Title(level().name, t)); };
        titleField->onDone = [this] { _history().Seal(); };
    }
    RebuildAll();
    TakeTestOutcome();
    SceneTransition::Instance()->Out();
}

void LevelEditor::TakeTestOutcome() {
    EditorSession& s = EditorSession::Current();
    if (!s.testing) return;
    LevelData tested = *s.testing;
    s.testing.reset();
    const PlayedLevel::Outcome& out = PlayedLevel::Last();
    if (!out.played) return;
    if (out.won && !out.strokes.empty()) {
        s.proof = EditorSession::Proof{out.strokes, out.ink, tested};
        Toast::ShowMessage("Won! The level is proven", Toast::Position::top, kNoteSeconds);
    } else {
        Toast::ShowMessage("Not won yet: the level is still a draft", Toast::Position::top, kNoteSeconds);
    }
    ShowState();
}

LevelData LevelEditor::Shown() const {
    LevelData l = level();
    if (_drag == Drag::Move || _drag == Drag::Turn || _drag == Drag::Size)
        if (_selected >= 0 && _selected < (int)l.objects.size()) l.objects[(size_t)_selected] = _working;
    if (_drag == Drag::Place && _ghost && InPlayArea(EditorShape::Anchor(_working))) l.objects.push_back(_working);
    return l;
}

void LevelEditor::Do(const LevelEdit& edit) {
    _history().Do(edit);
    ShowState();
    _lintFrame = Time::frameCount();
}

void LevelEditor::RebuildAll() {
    for (auto& g : _built)
        if (g) Destroy(g.get());
    _built.clear();
    const LevelData& l = level();
    for (const LevelObject& o : l.objects) _built.push_back(Prefabs::BuildLevelObject(o, levelRoot->transform()));
    if (_selected >= (int)_built.size()) _selected = -1;
    if (titleField && !titleField->focused()) titleField->SetText(l.name);
    ShowState();
    _lintFrame = Time::frameCount();
}

void LevelEditor::Rebuild(size_t i, const LevelObject& o) {
    if (i >= _built.size()) return;
    if (_built[i]) Destroy(_built[i].get());
    _built[i] = Prefabs::BuildLevelObject(o, levelRoot->transform());
    _lintFrame = Time::frameCount();
}

void LevelEditor::Select(int i) {
    _selected = i;
    ShowState();
}

void LevelEditor::Update() {
    bool typing = titleField && titleField->typing();
    if (Input::GetKeyDown(KeyCode::Z, kModCtrl)) UndoClick();
    if (Input::GetKeyDown(KeyCode::Z, kModCtrl | kModShift) || Input::GetKeyDown(KeyCode::Y, kModCtrl)) RedoClick();
    if (!typing) {
        if (Input::GetKeyDown(KeyCode::Delete) || Input::GetKeyDown(KeyCode::Backspace)) DeleteClick();
        // The back key leaves, unless it answers an alert on screen.
        if (Input::GetKeyDown(KeyCode::Escape, kModNone) && !Alert::TopAtBackPress() && !Alert::isAlertShown)
            HomeClick();
    }

    Vector2 p = PointerWorld();
    if (Input::GetMouseButtonDown(0)) OnPress(p);
    if (_drag != Drag::None && Input::GetMouseButton(0)) OnDrag(p);
    if (_drag != Drag::None && (Input::GetMouseButtonUp(0) || !Input::rawHeld())) OnRelease(p);

    // The level's colliders reach the physics world with the next step: lint once they are there.
    if (_lintFrame >= 0 && Time::frameCount() > _lintFrame) Lint();

    if (marks) {
        const GameObject* sel =
            _selected >= 0 && _selected < (int)_built.size() ? _built[(size_t)_selected].get() : nullptr;
        if (sel && _drag != Drag::Place) {
            ShapeFrame f = EditorShape::FrameOf(sel);
            marks->ShowSelection(
                &f, EditorShape::Sizes(_drag == Drag::None ? level().objects[(size_t)_selected] : _working));
        } else {
            marks->ShowSelection(nullptr, false);
        }
    }
}

int LevelEditor::ObjectAt(Vector2 p) const {
    // The smallest box under the point: a peg on a long wall is still pressed.
    int best = -1;
    float area = 1e9f;
    for (size_t i = 0; i < _built.size(); ++i) {
        if (!_built[i]) continue;
        ShapeFrame f = EditorShape::FrameOf(_built[i].get());
        float a = f.half.x * f.half.y;
        if (f.Contains(p, 0.1f) && a <= area) {
            best = (int)i;
            area = a;
        }
    }
    return best;
}

void LevelEditor::OnPress(Vector2 p) {
    _pressAt = p;
    if (const LevelObjectKindInfo* kind = EditorPalette::KindAt(p)) {
        _drag = Drag::Place;
        _working = EditorShape::Sample(*kind, EditorShape::Snapped(p, _snap));
        _ghost = Prefabs::BuildLevelObject(_working, levelRoot->transform());
        Select(-1);
        return;
    }
    if (_selected >= 0 && _selected < (int)_built.size() && _built[(size_t)_selected]) {
        const LevelObject& o = level().objects[(size_t)_selected];
        ShapeFrame f = EditorShape::FrameOf(_built[(size_t)_selected].get());
        _start = _working = o;
        if (Vector2::Distance(p, EditorMarks::TurnHandle(f)) <= kHandleReach) {
            _drag = Drag::Turn;
            _pivot = f.origin;
            if (LevelObjectKinds::Of(o.kind).fields & kPointsField) _pivot = EditorShape::Anchor(o);
            _angleAt = AngleOf(_pivot, p);
            return;
        }
        if (EditorShape::Sizes(o) && Vector2::Distance(p, EditorMarks::SizeHandle(f)) <= kHandleReach) {
            _drag = Drag::Size;
            _frameAt = f;
            _handleAt = EditorMarks::SizeHandle(f);
            _pivot = (LevelObjectKinds::Of(o.kind).fields & kPointsField) ? EditorShape::Anchor(o) : f.origin;
            return;
        }
    }
    int hit = ObjectAt(p);
    Select(hit);
    if (hit < 0) return;
    _drag = Drag::Press;
    _start = _working = level().objects[(size_t)hit];
    Vector2 a = EditorShape::Anchor(_start);
    _grab = {a.x - p.x, a.y - p.y};
}

void LevelEditor::OnDrag(Vector2 p) {
    LevelObject next = _working;
    switch (_drag) {
        case Drag::Place:
            next = EditorShape::MovedTo(_working, EditorShape::Snapped(p, _snap));
            break;
        case Drag::Press:
            if (Vector2::Distance(p, _pressAt) < kMoveThreshold) return;
            _drag = Drag::Move;
            [[fallthrough]];
        case Drag::Move:
            next = EditorShape::MovedTo(_start, EditorShape::Snapped({p.x + _grab.x, p.y + _grab.y}, _snap));
            break;
        case Drag::Turn:
            next = EditorShape::Turned(_start, AngleOf(_pivot, p) - _angleAt, _snap);
            break;
        case Drag::Size: {
            // Factors along the object's own axes: how far the handle is from the centre now over how far it was.
            Vector2 now = _frameAt.ToLocal(p), was = _frameAt.ToLocal(_handleAt), c = _frameAt.ToLocal(_pivot);
            auto factor = [](float n, float w) { return std::fabs(w) < 1e-3f ? 1.0f : n / w; };
            next = EditorShape::Resized(_start, {factor(now.x - c.x, was.x - c.x), factor(now.y - c.y, was.y - c.y)},
                                        _snap);
            break;
        }
        case Drag::None:
            return;
    }
    if (next == _working) return;
    _working = next;
    if (_drag == Drag::Place) {
        if (_ghost) Destroy(_ghost.get());
        _ghost = Prefabs::BuildLevelObject(_working, levelRoot->transform());
        _lintFrame = Time::frameCount();
    } else {
        Rebuild((size_t)_selected, _working);
    }
}

void LevelEditor::OnRelease(Vector2 p) {
    Drag d = _drag;
    _drag = Drag::None;
    if (d == Drag::Place) {
        if (_ghost) Destroy(_ghost.get());
        _ghost = nullptr;
        // A tap on the palette places the kind in the middle of the play area; a drag where it is let go.
        LevelObject o = _working;
        if (EditorPalette::KindAt(p))
            o = EditorShape::MovedTo(o, {0, 0});
        else if (!InPlayArea(EditorShape::Anchor(o))) {
            _lintFrame = Time::frameCount();
            return;
        }
        size_t at = level().objects.size();
        Do(LevelEdit::Add(at, o));
        _built.push_back(Prefabs::BuildLevelObject(o, levelRoot->transform()));
        Select((int)at);
        return;
    }
    if (d == Drag::Move || d == Drag::Turn || d == Drag::Size) {
        // A drag out of the play area puts the object back where it was.
        LevelObject end = _working;
        if (d == Drag::Move && !InPlayArea(EditorShape::Anchor(end))) end = _start;
        Do(LevelEdit::Change((size_t)_selected, _start, end));
        Rebuild((size_t)_selected, end);
    }
}

void LevelEditor::UndoClick() {
    if (_drag != Drag::None || !_history().Undo()) return;
    RebuildAll();
}

void LevelEditor::RedoClick() {
    if (_drag != Drag::None || !_history().Redo()) return;
    RebuildAll();
}

void LevelEditor::DeleteClick() {
    if (_drag != Drag::None || _selected < 0 || _selected >= (int)level().objects.size()) return;
    size_t i = (size_t)_selected;
    Do(LevelEdit::Remove(i, level().objects[i]));
    if (_built[i]) Destroy(_built[i].get());
    _built.erase(_built.begin() + (std::ptrdiff_t)i);
    Select(-1);
}

void LevelEditor::SnapClick() {
    _snap = !_snap;
    ShowState();
}

void LevelEditor::WaterClick(int by) {
    if (_drag != Drag::None || _selected < 0 || _selected >= (int)level().objects.size()) return;
    size_t i = (size_t)_selected;
    LevelObject o = level().objects[i];
    if (!(LevelObjectKinds::Of(o.kind).fields & kWaterField)) return;
    o.amountOfWater = std::clamp(o.amountOfWater + by, kMinWater, kMaxWater);
    Do(LevelEdit::Change(i, level().objects[i], o));
    Rebuild(i, o);
}

void LevelEditor::StrengthClick(int step) {
    if (_drag != Drag::None || _selected < 0 || _selected >= (int)level().objects.size()) return;
    size_t i = (size_t)_selected;
    LevelObject o = level().objects[i];
    if (!(LevelObjectKinds::Of(o.kind).fields & kStrengthField)) return;
    float next = o.strength;
    if (step > 0) {
        for (float s : kStrengths)
            if (s > o.strength + 1e-4f) {
                next = s;
                break;
            }
    } else {
        for (float s : kStrengths)
            if (s < o.strength - 1e-4f) next = s;
    }
    if (next == o.strength) return;
    o.strength = next;
    Do(LevelEdit::Change(i, level().objects[i], o));
    Rebuild(i, o);
}

void LevelEditor::CreateNew() {
    EditorSession::Current().StartNew();
    SceneTransition::Instance()->LoadScene("Editor", TransitionType::WaterLogo);
}

void LevelEditor::HomeClick() {
    auto leave = [] { SceneTransition::Instance()->LoadScene("Menu", TransitionType::WaterLogo); };
    if (!EditorSession::Current().Unsaved()) {
        leave();
        return;
    }
    Alert::Show(kLeaveTitle, kLeaveDescription, 1, nullptr, {{"Yes", leave}, {"No", nullptr}}, AlertDirection::Left);
}

void LevelEditor::TestClick() {
    if (_drag != Drag::None) return;
    const LevelData& l = level();
    if (!PlayerLevel::Playable(l)) {
        Toast::ShowMessage(PlayerLevel::kUnplayable, Toast::Position::top, kNoteSeconds);
        return;
    }
    PlayedLevel::Request r;
    r.level = l;
    r.level.threeStarLength = kTestStarLength;
    r.title = PlayerLevel::CleanTitle(l.name);
    r.record = true;
    r.backScene = "Editor";
    r.homeGoesBack = true;
    EditorSession::Current().testing = l;
    PlayedLevel::Arm(std::move(r));
    SceneTransition::Instance()->LoadScene("MainGame", TransitionType::WaterLogo);
}

PlayerLevel LevelEditor::Record() const {
    const EditorSession& s = EditorSession::Current();
    PlayerLevel pl;
    pl.title = PlayerLevel::CleanTitle(level().name);
    pl.level = level();
    pl.level.number = 0;
    if (s.Proven())
        pl.SetProof(s.proof->strokes, s.proof->ink);
    else
        pl.ClearProof();
    return pl;
}

bool LevelEditor::Save(std::string& note) {
    EditorSession& s = EditorSession::Current();
    PlayerLevel pl = Record();
    std::string why;
    if (!PlayerLevelStore::Save(pl, s.id, why)) {
        note = "The level could not be saved: " + why;
        return false;
    }
    s.saved = level();
    s.savedProven = pl.proven;
    note = pl.proven ? "Saved" : "Saved as a draft: win a test to share it";
    return true;
}

void LevelEditor::SaveClick() {
    if (_drag != Drag::None) return;
    std::string note;
    Save(note);
    Toast::ShowMessage(note, Toast::Position::top, kNoteSeconds);
}

void LevelEditor::ShareClick() {
    if (_drag != Drag::None || !EditorSession::Current().Proven()) return;
    std::string note;
    if (!Save(note)) {
        Toast::ShowMessage(note, Toast::Position::top, kNoteSeconds);
        return;
    }
    Toast::ShowMessage(LevelSharer::Share(Record()), Toast::Position::top, kNoteSeconds);
}

void LevelEditor::Lint() {
    _lintFrame = -1;
    LevelData shown = Shown();
    std::vector<GameObject*> built;
    for (auto& g : _built) built.push_back(g.get());
    if (_drag == Drag::Place && _ghost && shown.objects.size() > built.size()) built.push_back(_ghost.get());
    std::vector<ShapeFrame> frames;
    for (GameObject* g : built) {
        if (!g) return;  // an object went missing: the next change lints again
        frames.push_back(EditorShape::FrameOf(g));
    }
    _findings = LevelLint::CheckData(shown);
    for (const LintFinding& f : LevelLint::CheckBuilt(shown, built)) _findings.push_back(f);
    if (marks) marks->ShowFindings(_findings, frames);
}

void LevelEditor::ShowState() {
    if (undoButton) undoButton->SetInteractable(_history().CanUndo());
    if (redoButton) redoButton->SetInteractable(_history().CanRedo());
    bool any = _selected >= 0 && _selected < (int)level().objects.size();
    if (deleteButton) deleteButton->SetInteractable(any);
    if (snapButton)
        if (auto* img = snapButton->GetComponent<UIImage>()) img->sprite = _snap ? snapOn : snapOff;
    const LevelObject* o = any ? &level().objects[(size_t)_selected] : nullptr;
    bool water = o && (LevelObjectKinds::Of(o->kind).fields & kWaterField);
    // A pump's own controls take the name's place: its outline already shows what is selected.
    if (selectionText) selectionText->text = o && !water ? KindName(*o) : "";
    if (waterControls) waterControls->SetActive(water);
    if (water && waterText) waterText->text = std::to_string(o->amountOfWater) + " drops";
    if (water && strengthText) strengthText->text = "push x" + HintFile::FormatFloat(o->strength);
    const EditorSession& s = EditorSession::Current();
    bool proven = s.Proven();
    // Sharing is offered only for a level whose win is of exactly what is on the bench.
    if (shareButton) shareButton->SetInteractable(proven);
    if (proofText) {
        char buf[96];
        if (proven)
            std::snprintf(buf, sizeof buf, "Proven: three stars up to %.1f ink", Solution::StarLengthFor(s.proof->ink));
        else
            std::snprintf(buf, sizeof buf, "Draft: win a test to prove it");
        proofText->text = buf;
    }
}
