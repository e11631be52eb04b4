#pragma once
/// Turns the pointer's path into lines that become solid bodies; a pencil follows the finger.
#include <vector>

#include "gameplay/Pump.h"
#include "gameplay/Solution.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

class StarSlider;
class AudioSource;
class LineRenderer;
class RectTransform;

class LineCreator : public Component {
public:
    Template linePrefab;
    Ref<GameObject> Pencil;
    Ref<StarSlider> starSlider;
    /// Signed wobble step of the pencil, degrees.
    float pencilRotateStep = 3;
    /// Length of the line being drawn, world units.
    float lengthActiveLine = 0;
    Ref<GameObject> activeLine;
    Ref<AudioSource> audioSource;
    /// The HUD's band at the top of the screen: lines are not drawn under the ink meter and the buttons.
    Ref<RectTransform> hudBand;
    /// The ink of new lines: the chosen pencil's.
    Color lineColor{0.14f, 0.2f, 0.29f, 1};
    /// Every finished line of this attempt as it was drawn (world points), before it fell or moved.
    std::vector<std::vector<Vector3>> drawnStrokes;

    /// Whether a line may go straight from a to b (world points): no solid shape lies in the way and b is not
    /// deep inside a cup (the top of a cup's mouth is open, so a hook over a rim can dip in); droplets never count.
    static bool StrokeIsFree(Vector2 a, Vector2 b);
    /// Whether a world point lies deep inside a cup, below the open top of its mouth.
    static bool DeepInCup(Vector2 p);
    /// Shortest step a line takes, world units.
    static constexpr float kMinStep = 0.15f;
    /// A finished line that lies wholly below this height (the view's bottom is at -9.6) and can come no higher
    /// stops being simulated, as the pumps' fallen droplets do: nothing in the view can reach it any more.
    static constexpr float kStopBelowY = Pump::kParkBelowY;
    /// Whether a body in this world box, at this velocity (units, seconds) and under this downward pull (units per
    /// second squared; none: false), stays below kStopBelowY however it turns or flies.
    static bool CannotComeBack(Rect bounds, Vector2 velocity, float gravity);

    void Start() override;
    void Update() override;
    void UpdateLine(Vector2 point);
    void AddCollider();
    void PencilRotation(Vector2 point);
    /// Writes the lines of the current level as its hint file into the authoring assets folder.
    void SaveHintToPrefab();
    /// The preview segment: shows where a refused step would have gone.
    LineRenderer* preview() const;
    /// Whether a world point lies under the HUD band.
    bool InHudBand(Vector2 world) const;

private:
    /// The pointer's path while a line is drawn, one point a frame it moved, stamped with the play frame; the last
    /// point is where and when it was released. Handed to the play scene's controller at the release.
    SolutionStroke _stroke;
    void Track(Vector2 world, bool released);
    /// Stops simulating every finished line that fell where it can never matter again.
    void StopFallenLines();
};
