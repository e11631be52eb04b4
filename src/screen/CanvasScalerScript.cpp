#include "screen/CanvasScalerScript.h"

#include "platform/core/GameObject.h"
#include "screen/Helper.h"

void CanvasScalerScript::ChangeCanvasScaler() {
    if (!canvasScaler) canvasScaler = GetComponent<CanvasScaler>();
    if (CanvasScaler* s = canvasScaler.get()) s->matchWidthOrHeight = Helper::IsTablet(-1, -1, -1) ? 1.0f : 0.0f;
}
