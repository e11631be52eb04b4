#pragma once
/// The gift box's look: it hops to invite a tap while it can be opened, rests greyed once play has begun, opens its
/// lid.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Sprite;
class Text;
class UIImage;

class GiftBox : public Component {
public:
    Ref<UIImage> image;
    std::shared_ptr<Sprite> openSprite;
    /// Says what to do: tap the box, then pick a card.
    Ref<Text> caption;
    /// Seconds of one hop.
    static constexpr float kHopSeconds = 1.1f;
    /// Height of a hop, canvas units.
    static constexpr float kHopHeight = 26;
    /// Squash at landing: the box grows this much wider.
    static constexpr float kSquash = 0.08f;

    void Start() override;
    void Update() override;
    /// The box has been opened: its lid, and the caption that asks for a pick.
    void Open();
    /// Where the box rests (and hops from), canvas units from its anchor.
    void PlaceAt(Vector2 rest);

private:
    Vector2 _rest;
    bool _placed = false;
    float _t = 0;
    bool _opened = false;
};
