#include "ui/Toast.h"

#include "platform/ads/sim/AdOverlay.h"
#include "platform/anim/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/PlayState.h"
#include "ui/UiFactory.h"
#include "ui/UiResources.h"

void Toast::ShowMessage(const std::string& message, Position position, float duration) {
    // The newest message takes the place of one still showing.
    if (GameObject* shown = PlayState::shownToast.get()) Destroy(shown);
    GameObject* copy = Instantiate(UiResources::Get("Message"));
    PlayState::shownToast = copy;
    Transform* boxT = copy->transform()->GetChild(0);
    if (!boxT) {
        Destroy(copy);
        return;
    }
    RectTransform* box = RectTransform::Of(boxT->gameObject());
    if (Transform* textT = boxT->GetChild(0))
        if (auto* text = textT->gameObject()->GetComponent<Text>()) {
            text->text = message;
            // A message of three lines steps its glyphs down to stay on the plate.
            UiFactory::FitInItsBox(text, kMinFontSize);
        }
    bool bottom = position == Position::bottom;
    Vector2 shown{0, kShownY};
    // A banner at the toast's edge covers that much of the screen: the box rests as far clear of it.
    if (AdOverlay::bannerShown() && AdOverlay::bannerTop() != bottom) shown.y -= UiFactory::kBannerBand;
    if (bottom) {
        // Mirrored: it rises from below the bottom edge and rests as far above it.
        box->anchorMin = box->anchorMax = {0.5f, 0};
        box->SetAnchoredPosition(box->anchoredPosition() * -1.0f);
        shown = shown * -1.0f;
    }
    DOAnchorPos(box, shown, kSlideSeconds);
    Destroy(copy, duration);
}
