#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/EditorMarks.h"
#include "editor/EditorPalette.h"
#include "editor/EditorSession.h"
#include "editor/LevelEditor.h"
#include "gameplay/LevelFormat.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "playerlevels/PlayerLevel.h"
#include "playerlevels/PlayerLevelStore.h"
#include "support/TestHost.h"
#include "ui/Alert.h"

namespace {
constexpr int kSettle = 40;  // frames for the cover to lift

size_t KindIndex(LevelObjectKind k) { return (size_t)k; }

LevelEditor* Ed() {
    GameObject* g = GameObject::Find("LevelEditor");
    return g ? g->GetComponent<LevelEditor>() : nullptr;
}

Vector2 At(Vector2 world) { return TestHost::ScreenOf(world); }

// A drag through world points, one a frame, released at the last.
void Drag(TestHost& h, Vector2 from, Vector2 to, int steps = 8) {
    h.Down(At(from));
    h.Step();
    for (int i = 1; i <= steps; ++i) {
        float t = (float)i / steps;
        h.Move(At({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
        h.Step();
    }
    h.Up(At(to));
    h.Step(3);
}

void Press(TestHost& h, const char* button) {
    GameObject* g = GameObject::Find(button);
    ASSERT_TRUE(g) << button;
    h.Tap(UISystem::ScreenPointOf(RectTransform::Of(g)));
    h.Step(3);
}
}  // namespace

// The author's gestures, one after another, each checked on the level it leaves; then every edit undone and redone
// by the keys and the buttons.
TEST(LevelEditorTest, GesturesEditTheLevelAndUndoRedoWalkBackAndForth) {
    EditorSession::Current().StartNew();
    TestHost::Options o;
    o.startScene = "Editor";
    TestHost h(o);
    h.Step(kSettle);
    LevelEditor* ed = Ed();
    ASSERT_TRUE(ed);
    std::vector<std::string> states{LevelFormat::Write(ed->level())};
    auto kept = [&] { states.push_back(LevelFormat::Write(ed->level())); };

    // A wall dragged from the palette lands on the grid where it is let go.
    Drag(h, EditorPalette::CellCentre(KindIndex(LevelObjectKind::Wall)), {-1.1f, -2.06f});
    ASSERT_EQ(ed->level().objects.size(), 1u);
    EXPECT_EQ(ed->level().objects[0].kind, LevelObjectKind::Wall);
    EXPECT_EQ(ed->level().objects[0].pos, (Vector2{-1, -2}));
    EXPECT_EQ(ed->selected(), 0);
    kept();
    // A tap on the palette puts a cup in the middle; a drag from the palette let go above the play area places nothing.
    h.Tap(At(EditorPalette::CellCentre(KindIndex(LevelObjectKind::Cup))));
    h.Step(3);
    ASSERT_EQ(ed->level().objects.size(), 2u);
    EXPECT_EQ(ed->level().objects[1].pos, (Vector2{0, 0}));
    kept();
    Drag(h, EditorPalette::CellCentre(KindIndex(LevelObjectKind::Peg)), {0, 8.8f});
    EXPECT_EQ(ed->level().objects.size(), 2u);
    // The cup dragged by its side moves by the drag, on the grid.
    Drag(h, {0.3f, 0}, {2.3f, -1.1f});
    EXPECT_EQ(ed->level().objects[1].pos, (Vector2{2, -1}));
    kept();
    // Without the snap it moves exactly.
    Press(h, "SnapButton");
    EXPECT_FALSE(ed->snap());
    Drag(h, {2, -1}, {2.13f, -1.07f});
    EXPECT_NEAR(ed->level().objects[1].pos.x, 2.13f, 1e-3f);
    EXPECT_NEAR(ed->level().objects[1].pos.y, -1.07f, 1e-3f);
    kept();
    Press(h, "SnapButton");
    // The wall selected, its size handle (upper right corner) dragged out to twice its width.
    h.Tap(At({-1, -2}));
    h.Step(2);
    ASSERT_EQ(ed->selected(), 0);
    Drag(h, {0.2f, -1.85f}, {1.4f, -1.85f});
    EXPECT_NEAR(ed->level().objects[0].size.x, 4.8f, 0.06f);
    EXPECT_NEAR(ed->level().objects[0].size.y, 0.3f, 1e-3f);
    kept();
    // Its turn handle, above its middle, dragged round a quarter to the left turns it by 90 degrees.
    Drag(h, {-1, -1.85f + 0.6f}, {-2.2f, -2.0f}, 12);
    EXPECT_NEAR(ed->level().objects[0].rotation, 90, 1e-3f);
    kept();
    // The title typed, then the Delete key takes the selected wall.
    h.Tap(UISystem::ScreenPointOf(RectTransform::Of(GameObject::Find("TitleField"))));
    h.Step(2);
    for (int i = 0; i < 8; ++i) {
        h.Key("Backspace");
        h.Step();
    }
    h.Type("Spill");
    h.Step();
    h.Type(" over");
    h.Step();
    h.Key("Return");
    h.Step(2);
    EXPECT_EQ(ed->level().name, "Spill over");
    kept();
    h.Key("Delete");
    h.Step(3);
    ASSERT_EQ(ed->level().objects.size(), 1u);
    EXPECT_EQ(ed->level().objects[0].kind, LevelObjectKind::Cup);
    kept();

    // Back through every state with Ctrl+Z, and forward with Ctrl+Shift+Z, then the buttons.
    for (size_t i = states.size() - 1; i-- > 0;) {
        h.Key("Ctrl+Z");
        h.Step(2);
        ASSERT_EQ(LevelFormat::Write(ed->level()), states[i]) << "undo to state " << i;
    }
    for (size_t i = 1; i < states.size(); ++i) {
        h.Key("Ctrl+Shift+Z");
        h.Step(2);
        ASSERT_EQ(LevelFormat::Write(ed->level()), states[i]) << "redo to state " << i;
    }
    Press(h, "UndoButton");
    EXPECT_EQ(LevelFormat::Write(ed->level()), states[states.size() - 2]);
    Press(h, "RedoButton");
    EXPECT_EQ(LevelFormat::Write(ed->level()), states.back());
}

// A title too long for the field at its smallest glyphs stays inside the field: while typing its end shows (where
// the caret is), after it its start, each behind an ellipsis; the level keeps the whole title.
TEST(LevelEditorTest, ALongTitleStaysInsideItsField) {
    EditorSession::Current().Open(LevelData{}, "");
    TestHost::Options o;
    o.startScene = "Editor";
    TestHost h(o);
    h.Step(kSettle);
    LevelEditor* ed = Ed();
    ASSERT_TRUE(ed);
    GameObject* field = GameObject::Find("TitleField");
    ASSERT_TRUE(field);
    Text* label = field->GetComponentInChildren<Text>();
    const float room = RectTransform::Of(label->gameObject())->sizeDelta.x;
    h.Tap(UISystem::ScreenPointOf(RectTransform::Of(field)));
    h.Step(2);
    for (int i = 0; i < 8; ++i) {
        h.Key("Backspace");
        h.Step();
    }
    const std::string title = "Wide Water Over Wobbly Walls Way Up High";
    h.Type(title);
    h.Step();
    EXPECT_LE(label->PreferredSize().x, room);
    EXPECT_EQ(label->text.rfind("\xE2\x80\xA6", 0), 0u) << label->text;
    EXPECT_NE(label->text.find("Up High"), std::string::npos) << "the end shows while typing: " << label->text;
    h.Key("Return");
    h.Step(2);
    EXPECT_EQ(ed->level().name, title);
    EXPECT_LE(label->PreferredSize().x, room);
    EXPECT_EQ(label->text.rfind("Wide Water", 0), 0u) << "the start shows after: " << label->text;
    EXPECT_EQ(label->text.substr(label->text.size() - 3), "\xE2\x80\xA6");
}

// The linter's findings follow the level as it is edited and name the objects they concern.
TEST(LevelEditorTest, FindingsShowOnTheObjectsTheyConcern) {
    auto object = [](LevelObjectKind kind, Vector2 pos, std::function<void(LevelObject&)> set = nullptr) {
        LevelObject o;
        o.kind = kind;
        o.pos = pos;
        if (set) set(o);
        return o;
    };
    LevelData sound;
    sound.name = "Sound";
    sound.objects = {object(LevelObjectKind::Pump, {0, 5}), object(LevelObjectKind::Cup, {0, -3}),
                     object(LevelObjectKind::Wall, {0, -4.2f}, [](LevelObject& o) {
                         o.size = {2, 0.3f};
                     })};
    auto with = [&](std::function<void(LevelData&)> change) {
        LevelData l = sound;
        change(l);
        return l;
    };
    struct Case {
        const char* what;
        LevelData level;
        std::vector<std::pair<LintFinding::Kind, int>> expected;  // kind and object
    };
    const Case cases[] = {
        {"a pump over a cup on a wall", sound, {}},
        {"no cup",
         with([](LevelData& l) { l.objects.erase(l.objects.begin() + 1); }),
         {{LintFinding::Kind::NoCup, -1}}},
        {"a peg sunk in the wall",
         with([&](LevelData& l) {
             l.objects.push_back(object(LevelObjectKind::Peg, {0.8f, -4.2f}));
         }),
         {{LintFinding::Kind::Overlap, 2}}},
        {"a wall past the right edge",
         with([&](LevelData& l) {
             l.objects.push_back(object(LevelObjectKind::Wall, {5, 0}));
         }),
         {{LintFinding::Kind::OutOfView, 3}}},
        {"the cup on a shelf above the pump",
         with([](LevelData& l) {
             l.objects[0].pos = {0, 1};
             l.objects[1].pos = {3, 2.25f};
             l.objects[2].pos = {3, 1};
         }),
         {{LintFinding::Kind::NoWater, 1}}},
        {"a strong pump pointed up throws its water onto the shelf",
         with([](LevelData& l) {
             l.objects[0].pos = {0, 1.5f};
             l.objects[0].rotation = 180;
             l.objects[0].strength = 8;
             l.objects[1].pos = {3, 2.25f};
             l.objects[2].pos = {3, 1};
         }),
         {}},
        {"a cup in the air with nothing under it",
         with([](LevelData& l) { l.objects.pop_back(); }),
         {{LintFinding::Kind::Falls, 1}}},
        {"a cup over the end of a wall tips but stays", with([](LevelData& l) { l.objects[2].pos.x = -1.4f; }), {}},
        {"the usual pump pointed up does not",
         with([](LevelData& l) {
             l.objects[0].pos = {0, 1.5f};
             l.objects[0].rotation = 180;
             l.objects[1].pos = {3, 2.25f};
             l.objects[2].pos = {3, 1};
         }),
         {{LintFinding::Kind::NoWater, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorSession::Current().Open(c.level, "");
        TestHost::Options o;
        o.startScene = "Editor";
        TestHost h(o);
        h.Step(5);
        LevelEditor* ed = Ed();
        ASSERT_TRUE(ed);
        std::vector<std::pair<LintFinding::Kind, int>> got;
        for (const LintFinding& f : ed->findings()) got.push_back({f.kind, f.object});
        EXPECT_EQ(got, c.expected);
        // Each finding on an object is written beside it.
        int labels = 0;
        if (GameObject* root = GameObject::Find("FindingLabels")) labels = root->transform()->childCount();
        int onObjects = 0;
        for (auto& [kind, i] : c.expected) onObjects += i >= 0;
        EXPECT_EQ(labels, onObjects);
    }
}

// A finding's words stand on a plate the grid does not show through, and clear above the turn handle of the object
// when it is selected (the plate would hide the handle's dot).
TEST(LevelEditorTest, AFindingsWordsStandOnAPlateAboveTheTurnHandle) {
    LevelData l;
    l.objects.resize(2);
    l.objects[0].kind = LevelObjectKind::Pump;
    l.objects[0].pos = {0, 5};
    l.objects[1].kind = LevelObjectKind::Cup;
    l.objects[1].pos = {0, 0};
    EditorSession::Current().Open(l, "");
    TestHost::Options o;
    o.startScene = "Editor";
    TestHost h(o);
    h.Step(kSettle);
    h.Tap(At({0, -0.2f}));
    h.Step(2);
    ASSERT_EQ(Ed()->selected(), 1);
    ASSERT_EQ(Ed()->findings().size(), 1u);
    GameObject* labels = GameObject::Find("FindingLabels");
    ASSERT_TRUE(labels && labels->transform()->childCount() == 1);
    Transform* plate = labels->transform()->GetChild(0);
    Rect r = RectTransform::Of(plate->gameObject())->GetCanvasRect();
    Text* words = plate->gameObject()->GetComponentInChildren<Text>();
    ASSERT_TRUE(words);
    EXPECT_GE(r.width, words->PreferredSize().x);
    EXPECT_GE(r.height, words->PreferredSize().y);
    auto* turn = GameObject::Find("TurnHandle")->GetComponent<LineRenderer>();
    ASSERT_TRUE(turn && turn->gameObject()->activeSelf());
    const float dotTop = turn->GetPosition(0).y + EditorMarks::kHandleRadius;
    EXPECT_GT((r.y - 960) / 100, dotTop) << "the plate's foot, in world units, above the dot";
}

// A selected pump's buttons step its water and its strength (through the editor's strengths, from one between them
// too, no further than the ends) and every press is an edit undo takes back.
TEST(LevelEditorTest, APumpsButtonsStepItsWaterAndStrength) {
    LevelData l;
    l.objects.resize(1);
    l.objects[0].kind = LevelObjectKind::Pump;
    l.objects[0].pos = {0, 2};
    l.objects[0].strength = 2.7f;
    EditorSession::Current().Open(l, "");
    TestHost::Options o;
    o.startScene = "Editor";
    TestHost h(o);
    h.Step(kSettle);
    LevelEditor* ed = Ed();
    ASSERT_TRUE(ed);
    EXPECT_FALSE(GameObject::Find("WaterControls")) << "nothing selected: no pump's controls";
    h.Tap(At({0, 2.2f}));
    h.Step(2);
    ASSERT_EQ(ed->selected(), 0);
    EXPECT_TRUE(GameObject::Find("WaterControls"));
    const LevelObject& pump = ed->level().objects[0];
    struct Step {
        const char* button;
        float strength;
        int water;
    } steps[] = {
        {"MoreStrengthButton", 3, 60},    {"LessStrengthButton", 2, 60},     {"LessStrengthButton", 1.5f, 60},
        {"LessStrengthButton", 1, 60},    {"MoreWaterButton", 1, 70},        {"LessStrengthButton", 0.75f, 70},
        {"LessStrengthButton", 0.5f, 70}, {"LessStrengthButton", 0.25f, 70}, {"LessStrengthButton", 0.25f, 70}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        Press(h, s.button);
        EXPECT_FLOAT_EQ(ed->level().objects[0].strength, s.strength);
        EXPECT_EQ(ed->level().objects[0].amountOfWater, s.water);
    }
    EXPECT_EQ(GameObject::Find("StrengthText")->GetComponent<Text>()->text, "push x0.25");
    for (int i = 0; i < 8; ++i) Press(h, "UndoButton");
    EXPECT_FLOAT_EQ(ed->level().objects[0].strength, 2.7f) << "the press at the weakest end was no edit";
    EXPECT_EQ(pump.amountOfWater, 60);
    for (int i = 0; i < 12; ++i) Press(h, "MoreStrengthButton");
    EXPECT_FLOAT_EQ(ed->level().objects[0].strength, LevelFormat::kMaxStrength);
}

// A test play's win proves exactly the level it was played on: its strokes and its ink's three-star length go with
// the level when it is saved, a change to an object makes it a draft again (no sharing), undoing the change proves
// it again. Leaving with changes not saved asks first.
TEST(LevelEditorTest, AWonTestProvesTheLevelUntilItChanges) {
    auto object = [](LevelObjectKind kind, Vector2 pos) {
        LevelObject o;
        o.kind = kind;
        o.pos = pos;
        return o;
    };
    LevelData l;
    l.name = "Straight down";
    l.objects = {object(LevelObjectKind::Pump, {2.5f, 4.5f}), object(LevelObjectKind::Wall, {2.5f, -4.5f}),
                 object(LevelObjectKind::Cup, {2.5f, -3.25f})};
    l.objects[1].size = {2.4f, 0.3f};
    EditorSession::Current().Open(l, "");
    TestHost::Options o;
    o.startScene = "Editor";
    TestHost h(o);
    h.Step(kSettle);
    auto share = [] { return GameObject::Find("ShareButton")->GetComponent<Button>()->interactable(); };
    EXPECT_FALSE(share()) << "a draft is not shared";
    Press(h, "TestButton");
    ASSERT_TRUE(h.StepUntil([] { return GameObject::Find("GameManager") != nullptr; }, 200));
    h.Step(60);
    h.Stroke({{-4.5f, -6}, {-4.1f, -6}, {-3.7f, -6}, {-3.3f, -6}});
    ASSERT_TRUE(h.StepUntil([] { return Ed() != nullptr; }, 1500)) << "a win comes back to the editor";
    h.Step(kSettle);
    const EditorSession& s = EditorSession::Current();
    ASSERT_TRUE(s.Proven());
    ASSERT_EQ(s.proof->strokes.size(), 1u);
    EXPECT_NEAR(s.proof->strokes[0].front().pos.x, -4.5f, 0.05f);
    EXPECT_TRUE(share());

    LevelEditor* ed = Ed();
    Drag(h, {2.5f, -3.25f}, {1.5f, -3.25f});
    EXPECT_FALSE(s.Proven()) << "the cup moved: the win was of another level";
    EXPECT_FALSE(share());
    h.Key("Ctrl+Z");
    h.Step(3);
    EXPECT_TRUE(s.Proven()) << "back to what was won";
    EXPECT_TRUE(share());

    // The home button asks while the level is not saved; "No" stays.
    Press(h, "HomeButton");
    h.Step(40);
    EXPECT_TRUE(Alert::isAlertShown);
    Press(h, "NoButton");
    h.Step(30);
    ASSERT_EQ(Ed(), ed);
    Press(h, "SaveButton");
    auto stored = PlayerLevelStore::List();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0].proven);
    PlayerLevel kept;
    std::string why;
    ASSERT_TRUE(PlayerLevelStore::Load(stored[0].id, kept, why)) << why;
    EXPECT_EQ(kept.title, "Straight down");
    EXPECT_FLOAT_EQ(kept.level.threeStarLength, Solution::StarLengthFor(s.proof->ink));
    EXPECT_EQ(kept.solution.size(), 1u);
    // Saved: home goes at once.
    Press(h, "HomeButton");
    EXPECT_TRUE(h.StepUntil([] { return GameObject::Find("MenuManager") != nullptr; }, 200));
}
