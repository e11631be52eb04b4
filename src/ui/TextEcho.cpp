/*
 * Copies the source label's text every LateUpdate, writing only when it differs.
 */
#include "ui/TextEcho.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void TextEcho::LateUpdate() {
    Text* from = source.get();
    auto* to = GetComponent<Text>();
    if (from && to && to->text != from->text) to->text = from->text;
}
