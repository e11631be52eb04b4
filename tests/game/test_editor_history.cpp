#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/EditHistory.h"
#include "gameplay/LevelFormat.h"

namespace {
using Step = std::function<LevelEdit(const LevelData&)>;

LevelObject Object(LevelObjectKind kind, Vector2 pos) {
    LevelObject o;
    o.kind = kind;
    o.pos = pos;
    if (kind == LevelObjectKind::Polygon) o.points = {{pos.x, pos.y}, {pos.x + 1, pos.y}, {pos.x, pos.y + 1}};
    return o;
}

Step Add(size_t at, LevelObjectKind kind, Vector2 pos) {
    return [=](const LevelData&) { return LevelEdit::Add(at, Object(kind, pos)); };
}
Step Remove(size_t at) {
    return [=](const LevelData& l) { return LevelEdit::Remove(at, l.objects[at]); };
}
Step Change(size_t at, std::function<void(LevelObject&)> change) {
    return [=](const LevelData& l) {
        LevelObject o = l.objects[at];
        change(o);
        return LevelEdit::Change(at, l.objects[at], o);
    };
}
Step Title(std::string to) {
    return [=](const LevelData& l) { return LevelEdit::Title(l.name, to); };
}

LevelData Start() {
    LevelData l;
    l.name = "Start";
    l.threeStarLength = 4;
    l.objects = {Object(LevelObjectKind::Pump, {0, 5}), Object(LevelObjectKind::Cup, {2, -3}),
                 Object(LevelObjectKind::Wall, {0, 0})};
    return l;
}
}  // namespace

// Whatever the edits, undoing them all gives back the level byte for byte, and redoing them all the edited one.
TEST(EditHistoryTest, UndoAndRedoOverEverySequenceReturnTheExactLevel) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"place, move, turn and resize",
         {Add(3, LevelObjectKind::Peg, {1, 1}),
          Change(3,
                 [](LevelObject& o) {
                     o.pos = {1.25f, 0.75f};
                 }),
          Change(2, [](LevelObject& o) { o.rotation = 30; }),
          Change(2,
                 [](LevelObject& o) {
                     o.size = {2.5f, 0.2f};
                 }),
          Change(3, [](LevelObject& o) { o.radius = 0.4f; })}},
        {"delete from the front and the middle", {Remove(0), Remove(1), Add(0, LevelObjectKind::Heat, {-2, -1})}},
        {"a polygon moved point by point",
         {Add(1, LevelObjectKind::Polygon, {-3, -4}), Change(1,
                                                             [](LevelObject& o) {
                                                                 for (auto& p : o.points) p = {p.x + 0.5f, p.y - 0.25f};
                                                             })}},
        {"the pump's water and the cup's size",
         {Change(0, [](LevelObject& o) { o.amountOfWater = 90; }), Change(1, [](LevelObject& o) { o.scale = 1.5f; })}},
        {"the title among object edits",
         {Title("Sp"), Title("Spill"), Add(3, LevelObjectKind::Obstacle, {3, 3}), Title("Spill over"), Remove(3)}},
        {"everything deleted", {Remove(2), Remove(1), Remove(0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditHistory h(Start());
        for (const Step& s : c.steps) h.Do(s(h.level()));
        const LevelData edited = h.level();
        const std::string editedText = LevelFormat::Write(edited);
        while (h.Undo()) {
        }
        EXPECT_EQ(h.level(), Start());
        EXPECT_EQ(LevelFormat::Write(h.level()), LevelFormat::Write(Start()));
        EXPECT_FALSE(h.CanUndo());
        while (h.Redo()) {
        }
        EXPECT_EQ(h.level(), edited);
        EXPECT_EQ(LevelFormat::Write(h.level()), editedText);
        // Half back and forth again lands on the same level.
        h.Undo();
        h.Undo();
        h.Redo();
        h.Redo();
        EXPECT_EQ(h.level(), edited);
    }
}

// What the author sees as one step is one undo: a run of title typing; a change that changes nothing is none.
TEST(EditHistoryTest, OneUndoTakesBackOneStepOfTheAuthor) {
    EditHistory h(Start());
    h.Do(LevelEdit::Change(2, h.level().objects[2], h.level().objects[2]));
    EXPECT_FALSE(h.CanUndo()) << "a drag that ends where it began is no edit";
    h.Do(LevelEdit::Title("Start", "Starts"));
    h.Do(LevelEdit::Title("Starts", "Starts here"));
    h.Seal();
    h.Do(LevelEdit::Title("Starts here", "Starts here!"));
    ASSERT_TRUE(h.Undo());
    EXPECT_EQ(h.level().name, "Starts here");
    ASSERT_TRUE(h.Undo());
    EXPECT_EQ(h.level().name, "Start");
    EXPECT_FALSE(h.CanUndo());
    // A new edit after an undo drops what could have been redone.
    h.Do(LevelEdit::Remove(0, h.level().objects[0]));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.level().objects.size(), 2u);
}
