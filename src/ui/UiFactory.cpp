#include "ui/UiFactory.h"

#include "audio/AudioManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "screen/CanvasScalerScript.h"

namespace UiFactory {
GameObject* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->layer = 5;  // UI
    g->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = g->AddComponent<CanvasScaler>();
    // Phones follow the width, tablets the height.
    g->AddComponent<CanvasScalerScript>()->canvasScaler = scaler;
    return g;
}

RectTransform* Place(GameObject* g, Vector2 anchor, Vector2 pos, Vector2 size, Vector2 pivot) {
    RectTransform* r = RectTransform::Of(g);
    // With both anchors at one point the rect doesn't stretch with its parent, so sizeDelta is its
    // actual size.
    r->anchorMin = r->anchorMax = anchor;
    r->pivot = pivot;
    r->sizeDelta = size;
    r->SetAnchoredPosition(pos);
    return r;
}

RectTransform* Fill(GameObject* g) {
    RectTransform* r = RectTransform::Of(g);
    r->Stretch();
    return r;
}

GameObject* MakeObject(Transform* parent, const std::string& name) {
    GameObject* g = GameObject::Create(name, parent);
    g->layer = 5;
    RectTransform::Of(g);
    return g;
}

UIImage* MakeImage(Transform* parent, const std::string& name, const std::string& art, Vector2 anchor, Vector2 pos,
                   Vector2 size, Color color) {
    GameObject* g = MakeObject(parent, name);
    Place(g, anchor, pos, size);
    auto* img = g->AddComponent<UIImage>();
    if (!art.empty()) img->sprite = Sprite::Load(art);
    img->SetColor(color);
    return img;
}

Text* MakeText(Transform* parent, const std::string& name, const std::string& text, int fontSize, Color color,
               Vector2 anchor, Vector2 pos, Vector2 size, TextAnchor align) {
    GameObject* g = MakeObject(parent, name);
    Place(g, anchor, pos, size);
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->SetColor(color);
    t->alignment = align;
    // Lets a press on the words reach what lies under them, such as the button of MakeLabelButton.
    t->raycastTarget = false;
    return t;
}

float LabelRoom(Vector2 buttonSize) { return buttonSize.x - 0.6f * buttonSize.y; }

Button* MakeButton(Transform* parent, const std::string& name, const std::string& art, Vector2 anchor, Vector2 pos,
                   Vector2 size, std::function<void()> onClick) {
    UIImage* img = MakeImage(parent, name, art, anchor, pos, size);
    img->preserveAspect = true;
    auto* b = img->gameObject()->AddComponent<Button>();
    // An empty std::function throws when called, so it is not added as a listener.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    // Added with or without a handler, so a button that does nothing else still makes the click
    // sound.
    b->onClick.AddListener([] { AudioManager::Click(); });
    return b;
}

void FitOnOneLine(Text* label, float width, int minFontSize) {
    if (!label) return;
    const int size = label->fontSize;
    const Text::WrapMode wrap = label->horizontalOverflow;
    label->horizontalOverflow = Text::WrapMode::Overflow;
    while (label->fontSize > minFontSize && label->PreferredSize().x > width) label->fontSize -= 2;
    if (label->PreferredSize().x > width) {
        label->fontSize = size;
        label->horizontalOverflow = wrap;
    }
}

void FitOnOneLineOrCut(Text* label, float width, int minFontSize) {
    FitOnOneLine(label, width, minFontSize);
    if (!label || label->PreferredSize().x <= width) return;
    label->fontSize = minFontSize;
    label->horizontalOverflow = Text::WrapMode::Overflow;
    std::string text = label->text;
    while (!text.empty() && label->PreferredSize().x > width) {
        // Whole characters go: a code point's continuation bytes with it.
        while (!text.empty() && ((unsigned char)text.back() & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        label->text = text + "\xE2\x80\xA6";
    }
}

void FitInItsBox(Text* label, int minFontSize) {
    if (!label || !label->rectTransform()) return;
    const float height = label->rectTransform()->rect().height;
    while (label->fontSize > minFontSize && label->PreferredSize().y > height) label->fontSize -= 2;
}

Button* MakeLabelButton(Transform* parent, const std::string& name, const std::string& label, Vector2 anchor,
                        Vector2 pos, Vector2 size, std::function<void()> onClick) {
    Button* b = MakeButton(parent, name, "btn_wide", anchor, pos, size, std::move(onClick));
    b->gameObject()->GetComponent<UIImage>()->preserveAspect = false;
    Text* t = MakeText(b->transform(), "Label", label, (int)(size.y * 0.38f), Color::white(), Center, {0, 6}, size);
    t->shadowColor = Color{0.1f, 0.25f, 0.1f, 0.6f};
    FitOnOneLine(t, LabelRoom(size), (int)(size.y * 0.2f));
    return b;
}
Slider* MakeSlider(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                   const SliderLook& look) {
    UIImage* track = MakeImage(parent, name, look.trackArt, anchor, pos, size, look.track);
    track->preserveAspect = false;
    auto* s = track->gameObject()->AddComponent<Slider>();
    UIImage* fill = MakeImage(track->transform(), "Fill", look.fillArt, Left, {0, 0}, {0, size.y}, look.fill);
    fill->preserveAspect = false;
    fill->raycastTarget = false;
    RectTransform* f = RectTransform::Of(fill->gameObject());
    f->anchorMin = {0, 0};
    f->anchorMax = {0, 1};
    f->pivot = {0, 0.5f};
    s->fillRect = f;
    UIImage* handle =
        MakeImage(track->transform(), "Handle", look.handleArt, Left, {0, 0}, look.handleSize, look.handle);
    s->handleRect = RectTransform::Of(handle->gameObject());
    return s;
}
}  // namespace UiFactory
