#pragma once
/// The editor scene's controller: the level on the bench built at the play scene's coordinates, the palette, and the
/// author's presses: drag a kind from the palette to place it, press an object to select it, drag it to move it, drag
/// its handles to turn and size it; delete, undo and redo, the grid snap, the title. The linter runs after every
/// change and its findings are shown on the objects they concern.
#include <vector>

#include "editor/EditHistory.h"
#include "editor/EditorShape.h"
#include "gameplay/LevelLint.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Button;
struct PlayerLevel;
class EditorMarks;
class Sprite;
class Text;
class TextField;
class UIImage;

class LevelEditor : public Component {
public:
    /// Where the level's objects are built.
    Ref<GameObject> levelRoot;
    Ref<EditorMarks> marks;
    Ref<TextField> titleField;
    Ref<Button> undoButton, redoButton, deleteButton, snapButton, testButton, saveButton, shareButton;
    /// Whether the level is proven or a draft, in words.
    Ref<Text> proofText;
    std::shared_ptr<Sprite> snapOn, snapOff;
    /// The selected object's name and, for a kind with water (a pump), its droplets and its strength with the buttons
    /// that change them in place of the name.
    Ref<Text> selectionText;
    Ref<GameObject> waterControls;
    Ref<Text> waterText, strengthText;

    /// Droplets one press of the water buttons adds or takes; the fewest and most a pump may hold.
    static constexpr int kWaterStep = 10, kMinWater = 10, kMaxWater = 300;
    /// The strengths the strength buttons step through, weakest first: the usual push, and jets up to the strongest a
    /// level file holds. A strength between two (read from a file) steps to the next one either way.
    static constexpr float kStrengths[] = {0.25f, 0.5f, 0.75f, 1, 1.5f, 2, 3, 4, 5, 6, 7, 8};
    /// The three-star length a test play runs with, world units: the ink meter holds three times it, room for any
    /// first solution; the win then sets the level's own from its ink.
    static constexpr float kTestStarLength = 20;
    /// Seconds a note of the editor stays.
    static constexpr float kNoteSeconds = 2.5f;
    /// The question before leaving a level with changes not saved.
    static constexpr const char* kLeaveTitle = "Leave the editor?";
    static constexpr const char* kLeaveDescription = "Changes since the last save will be lost.";
    /// How far a handle reaches for a press, world units (a finger's width).
    static constexpr float kHandleReach = 0.4f;
    /// How far a press must travel before it moves what it pressed, world units.
    static constexpr float kMoveThreshold = 0.08f;

    void Start() override;
    void Update() override;

    /// What the author has: undo and redo go back and forth through every edit.
    const LevelData& level() const { return _history().level(); }
    /// The level as it stands on screen, a drag under way included.
    LevelData Shown() const;
    /// The selected object's index; -1 for none.
    int selected() const { return _selected; }
    /// The last linter findings.
    const std::vector<LintFinding>& findings() const { return _findings; }
    bool snap() const { return _snap; }

    void UndoClick();
    void RedoClick();
    void DeleteClick();
    void SnapClick();
    /// Adds or takes droplets of the selected object.
    void WaterClick(int by);
    /// Steps the selected pump's strength one place up (+1) or down (-1) kStrengths.
    void StrengthClick(int step);
    void HomeClick();
    /// Plays the level as the play scene plays any level, recording the strokes; a win proves it.
    void TestClick();
    /// Keeps the level in the player's store: proven with its win, or as a draft.
    void SaveClick();
    /// Saves the proven level and shares its file.
    void ShareClick();
    /// "Create": a new empty level on the bench, and the editor.
    static void CreateNew();

private:
    enum class Drag { None, Place, Press, Move, Turn, Size };
    EditHistory& _history() const;
    void Do(const LevelEdit& edit);
    void RebuildAll();
    void Rebuild(size_t i, const LevelObject& o);
    void OnPress(Vector2 p);
    void OnDrag(Vector2 p);
    void OnRelease(Vector2 p);
    int ObjectAt(Vector2 p) const;
    void Lint();
    void ShowState();
    void Select(int i);
    /// After a test play: a win is kept as the level's proof.
    void TakeTestOutcome();
    /// The level as the store keeps it: proven with its win's strokes and three-star length, or a draft.
    PlayerLevel Record() const;
    /// Saves the level; false with a note for the player when it could not be.
    bool Save(std::string& note);

    std::vector<Ref<GameObject>> _built;
    Ref<GameObject> _ghost;  // the object being placed from the palette
    int _selected = -1;
    bool _snap = true;
    Drag _drag = Drag::None;
    LevelObject _start, _working;  // the dragged object as pressed and as it is now
    Vector2 _pressAt, _grab, _handleAt, _pivot;
    ShapeFrame _frameAt;  // the sized object's box as pressed
    float _angleAt = 0;
    int64_t _lintFrame = -1;  // the frame whose end leaves the level built as shown: lint after it
    std::vector<LintFinding> _findings;
};
