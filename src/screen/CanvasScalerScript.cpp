#include "screen/CanvasScalerScript.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "screen/Helper.h"

void CanvasScalerScript::ChangeCanvasScaler() {
    if (!canvasScaler) canvasScaler = GetComponent<CanvasScaler>();
    _width = Screen::width();
    _height = Screen::height();
    _dpi = Screen::dpi();
    CanvasScaler* s = canvasScaler.get();
    if (!s) return;
    // Following the height on a screen narrower than the layout would cut off its sides: large tall phones
    // and desktop windows (whose density makes them count as tablets) follow the width like any phone.
    Vector2 ref = s->referenceResolution;
    bool wideEnough = (float)_width * ref.y >= (float)_height * ref.x;
    s->matchWidthOrHeight = Helper::IsTablet(-1, -1, -1) && wideEnough ? 1.0f : 0.0f;
}

void CanvasScalerScript::Update() {
    if (Screen::width() != _width || Screen::height() != _height || Screen::dpi() != _dpi) ChangeCanvasScaler();
}
