// The play scene's gift panel: a backdrop of rays, three reward cards laid out face up (1 star, 5 stars,
// 1 hint), and the gift box that opens them. Shown at scene start after every second improving win.
#include "audio/AudioManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GiftBox.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "ui/CardFlip.h"
#include "ui/UiFactory.h"

namespace {
using namespace UiFactory;
constexpr Vector2 kCardSize{260, 360};
// Card places, canvas units from the screen's centre: one row, a gap of 60 between cards.
constexpr float kCardX[3] = {-320, 0, 320}, kCardY = 120;
const char* const kFaces[3] = {"card_star1", "card_star5", "card_hint"};
const char* const kRewards[3] = {"+1", "+5", "+1"};
}  // namespace

GameObject* GameScenes::BuildGiftBoxPanel(Transform* hud, GameManager* gm) {
    GameObject* panel = MakeObject(hud, "GiftBoxPanel");
    Fill(panel);
    panel->SetActive(false);
    auto* backdrop = panel->AddComponent<UIImage>();
    backdrop->sprite = Sprite::Load("gift_rays");
    backdrop->SetColor(Color{1, 1, 1, 0});
    backdrop->raycastTarget = false;  // until the box is opened the level under it can be played
    backdrop->blocksWorldInput = true;

    auto back = Sprite::Load("card_back");
    for (int i = 0; i < 3; ++i) {
        UIImage* img = MakeImage(panel->transform(), "Card" + std::to_string(i), kFaces[i], Center, {kCardX[i], kCardY},
                                 kCardSize);
        GameObject* card = img->gameObject();
        auto* button = card->AddComponent<Button>();
        button->onClick.AddListener([gm, i] { gm->cardClick(i); });
        button->onClick.AddListener([] { AudioManager::Click(); });
        button->disabledColor = Color::white();                   // a card waiting its turn keeps its colours
        card->AddComponent<Animator>()->SetBool("isOpen", true);  // laid out face up
        card->AddComponent<CanvasGroup>();
        Text* reward =
            MakeText(card->transform(), "Reward", kRewards[i], 88, Color::white(), Bottom, {0, 52}, {240, 100});
        reward->shadowColor = Color{0.14f, 0.2f, 0.29f, 0.55f};
        auto* flip = card->AddComponent<CardFlip>();
        flip->image = img;
        flip->face = img->sprite;
        flip->back = back;
        flip->faceContent = reward->gameObject();
        card->SetActive(false);
    }

    Button* boxButton = MakeButton(panel->transform(), "GiftBox", "gift_box", Center, {0, -560}, {300, 300},
                                   [gm] { gm->giftBoxClick(); });
    boxButton->disabledColor = Color::white();
    auto* box = boxButton->gameObject()->AddComponent<GiftBox>();
    box->image = boxButton->gameObject()->GetComponent<UIImage>();
    box->openSprite = Sprite::Load("gift_box_open");
    box->caption = MakeText(boxButton->transform(), "Caption", "Tap to open!", 52, Color{0.14f, 0.2f, 0.29f, 1}, Bottom,
                            {0, -40}, {600, 70});
    box->caption->shadowColor = Color{1, 1, 1, 0.9f};
    return panel;
}
