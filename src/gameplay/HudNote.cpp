#include "gameplay/HudNote.h"

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UiFactory.h"

void HudNote::Show(const std::string& text, float seconds) {
    CanvasGroup* g = group.get();
    if (!g || !label) return;
    label->text = text;
    if (!_fontSize) _fontSize = label->fontSize;
    label->fontSize = _fontSize;
    label->horizontalOverflow = Text::WrapMode::Wrap;
    UiFactory::FitOnOneLine(label.get(), label->rectTransform()->rect().width, _fontSize * 2 / 3);
    gameObject()->SetActive(true);
    DOKill(g);
    DOFade(g, 1.0f, kFadeSeconds).OnComplete([g, seconds] {
        DOFade(g, 0.0f, kFadeSeconds).SetDelay(seconds).OnComplete([g] { g->gameObject()->SetActive(false); });
    });
}

std::string HudNote::shown() const { return gameObject()->activeSelf() && label ? label->text : std::string(); }
