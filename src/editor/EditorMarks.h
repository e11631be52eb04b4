#pragma once
/// What the editor draws over the level: the selected object's box with its turn and size handles, and the linter's
/// findings as red boxes on the objects they concern with their words beside them.
#include <vector>

#include "editor/EditorShape.h"
#include "gameplay/LevelLint.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class LineRenderer;
class Text;

class EditorMarks : public Component {
public:
    /// The canvas object the findings' words go under.
    Ref<GameObject> labels;
    /// The level's own findings (no cup), in words.
    Ref<Text> levelText;

    /// Radius of a handle's dot, world units.
    static constexpr float kHandleRadius = 0.2f;
    /// How far the turn handle stands above the box, world units.
    static constexpr float kTurnReach = 0.6f;

    /// Where the turn handle of a box is: above its top edge.
    static Vector2 TurnHandle(const ShapeFrame& f);
    /// Where the size handle is: the box's upper right corner.
    static Vector2 SizeHandle(const ShapeFrame& f);

    void Awake() override;
    /// The selection's box and handles; none when f is null.
    void ShowSelection(const ShapeFrame* f, bool sizes);
    /// Replaces the shown findings; frames are the boxes of the built objects in the level's order.
    void ShowFindings(const std::vector<LintFinding>& findings, const std::vector<ShapeFrame>& frames);

private:
    LineRenderer* Line(const char* name, Color c, float width, int order);
    static void Outline(LineRenderer* lr, const ShapeFrame& f, float grow);
    Ref<LineRenderer> _box, _stem, _turn, _size;
    Ref<GameObject> _findingsRoot;
};
