#include "gameplay/GiftBox.h"

#include <cmath>

#include "gameplay/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace {
constexpr Color kResting{0.75f, 0.75f, 0.75f, 0.8f};
}

void GiftBox::Start() {
    if (!_placed) _rest = RectTransform::Of(gameObject())->anchoredPosition();
}

void GiftBox::PlaceAt(Vector2 rest) {
    _placed = true;
    _rest = rest;
    RectTransform::Of(gameObject())->SetAnchoredPosition(rest);
}

void GiftBox::Open() {
    _opened = true;
    if (image && openSprite) image->sprite = openSprite;
    if (image) image->SetColor(Color::white());
    if (caption) {
        caption->text = "Pick a card!";
        caption->SetColor(Color::white());  // over the dark backdrop now
        caption->shadowColor = Color{0.05f, 0.08f, 0.14f, 0.8f};
    }
    RectTransform::Of(gameObject())->SetAnchoredPosition(_rest);
    transform()->SetLocalScale({1, 1, 1});
}

void GiftBox::Update() {
    if (_opened) return;  // from here on the cards' routines own the box
    RectTransform* r = RectTransform::Of(gameObject());
    ::GameStatus s = GameManager::GameStatus;
    if (s == ::GameStatus::PAUSE) return;  // the pause card over a shut box: it holds where it is
    if (s != ::GameStatus::WAITING) {
        // Once a line is down the box can no longer be opened in this level: it waits for the next start.
        if (image) {
            image->SetColor(kResting);
            image->raycastTarget = false;  // lines may be drawn across it now
        }
        if (caption) caption->SetColor(Color::clear());
        r->SetAnchoredPosition(_rest);
        transform()->SetLocalScale({1, 1, 1});
        return;
    }
    _t = std::fmod(_t + Time::deltaTime(), kHopSeconds);
    float phase = _t / kHopSeconds;                            // 0..1
    float hop = std::max(0.0f, std::sin(phase * 6.2831853f));  // up in the first half, resting in the second
    float squash = phase > 0.5f ? std::sin((phase - 0.5f) * 2 * 3.14159265f) * kSquash : 0;
    r->SetAnchoredPosition({_rest.x, _rest.y + hop * kHopHeight});
    transform()->SetLocalScale({1 + squash, 1 - squash, 1});
}
