#pragma once
/// Small builders for the game's screens: canvases, pictures, labels and buttons laid out by anchor.
#include <functional>
#include <string>

#include "platform/ads/sim/AdOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

class RectTransform;
class Text;
class Button;
class UIImage;
class Slider;

namespace UiFactory {
/// Anchor points (both anchor corners at one point of the parent).
inline constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1}, Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f},
    BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

/// The dark blue of the screens' text and outlines, and the veil a popup's card lies on.
inline constexpr Color kInk{0.14f, 0.2f, 0.29f, 1}, kDim{0.05f, 0.08f, 0.14f, 0.6f};

/// The band at the bottom edge that the ad banner covers (canvas units): controls stay above it.
inline constexpr float kBannerBand = AdOverlay::kBannerHeight * 1080;

/// A screen canvas scaled against 1080 × 1920: with the width on phones, the height on tablets.
GameObject* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
/// Places an object's rect: anchored at a point of its parent, offset by pos, of the given size (canvas units).
RectTransform* Place(GameObject* g, Vector2 anchor, Vector2 pos, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
/// Stretches an object over its parent.
RectTransform* Fill(GameObject* g);
GameObject* MakeObject(Transform* parent, const std::string& name);
/// A picture from the packaged art (empty name: a flat colour).
UIImage* MakeImage(Transform* parent, const std::string& name, const std::string& art, Vector2 anchor, Vector2 pos,
                   Vector2 size, Color color = Color::white());
Text* MakeText(Transform* parent, const std::string& name, const std::string& text, int fontSize, Color color,
               Vector2 anchor, Vector2 pos, Vector2 size, TextAnchor align = TextAnchor::MiddleCenter);
/// A button showing packaged art that clicks when pressed; the click handler is its first listener.
Button* MakeButton(Transform* parent, const std::string& name, const std::string& art, Vector2 anchor, Vector2 pos,
                   Vector2 size, std::function<void()> onClick);
/// Steps a label's glyphs down, no lower than minFontSize, until its text fits on one line `width` wide (canvas
/// units); a text that does not fit even then keeps its size and wraps as before.
void FitOnOneLine(Text* label, float width, int minFontSize);
/// FitOnOneLine, and a text that does not fit even at minFontSize is cut at its end to what fits, an ellipsis after
/// it: one line however long the text.
void FitOnOneLineOrCut(Text* label, float width, int minFontSize);
/// Steps a wrapped label's glyphs down, no lower than minFontSize, until its lines fit the height of its rectangle.
void FitInItsBox(Text* label, int minFontSize);
/// The width a wide button of this size leaves its label between its rounded ends, canvas units.
float LabelRoom(Vector2 buttonSize);
/// A wide button with a label on it, the label fitted between the button's rounded ends.
Button* MakeLabelButton(Transform* parent, const std::string& name, const std::string& label, Vector2 anchor,
                        Vector2 pos, Vector2 size, std::function<void()> onClick);
/// How a slider looks: its track, the fill from the track's left end to the value, and the handle moved along it
/// (empty art: a flat colour). The handle takes presses for the slider, as it stands out past a thin track.
struct SliderLook {
    std::string trackArt, fillArt, handleArt;
    Color track, fill, handle;
    Vector2 handleSize;
};
/// A horizontal slider of the given track size (canvas units), its value 0..1 until the caller sets a range.
Slider* MakeSlider(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                   const SliderLook& look);
}  // namespace UiFactory
