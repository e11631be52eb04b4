#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/EditorPalette.h"
#include "editor/EditorSession.h"
#include "editor/LevelEditor.h"
#include "gameplay/LevelFormat.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "support/TestHost.h"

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
