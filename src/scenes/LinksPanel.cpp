// The menu's links panel: a card over a dimmed menu with the maker's games, rating, the social page, sharing
// and the privacy policy. It stays hidden until the menu's "more" button opens it.
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "social/LinkHelper.h"
#include "social/ShareLib.h"
#include "ui/BackKeyPanel.h"
#include "ui/UiFactory.h"

namespace {
constexpr Vector2 kCard{900, 1240};
constexpr Vector2 kEntry{620, 140};
constexpr float kFirstEntryY = 330, kEntryGap = 168;
}  // namespace

LinkHelper* GameScenes::BuildLinksPanel(Transform* canvas, ShareLib* share) {
    using namespace UiFactory;
    GameObject* helperObj = MakeObject(canvas, "LinkHelper");
    auto* links = helperObj->AddComponent<LinkHelper>();

    GameObject* panel = MakeObject(canvas, "LinksPanel");
    Fill(panel);
    panel->AddComponent<BackKeyPanel>();  // the back key closes the open panel rather than asking to quit
    panel->SetActive(false);
    links->panel = panel;
    UIImage* dim = MakeImage(panel->transform(), "Dim", "", Center, {0, 0}, {0, 0}, Color{0.05f, 0.08f, 0.14f, 0.6f});
    Fill(dim->gameObject());
    dim->blocksWorldInput = true;
    Transform* card = MakeImage(panel->transform(), "Card", "links_panel", Center, {0, 0}, kCard)->transform();
    Text* head = MakeText(card, "Heading", "MORE FUN", 72, Color::white(), Top, {0, -92}, {800, 120});
    head->shadowColor = Color{0.1f, 0.3f, 0.5f, 0.6f};
    head->shadowOffset = {4, -5};
    MakeButton(card, "CloseButton", "btn_close", TopRight, {-20, -20}, {140, 140}, [links] { links->Closepanel(); });

    struct Entry {
        const char* name;
        const char* label;
        void (LinkHelper::*action)();
    };
    const Entry entries[] = {{"MoreGamesButton", "More Games", &LinkHelper::MoreGames},
                             {"RateButton", "Rate Us", &LinkHelper::RateApp},
                             {"FacebookButton", "Facebook", &LinkHelper::Facebook},
                             {"InstagramButton", "Instagram", &LinkHelper::Instagram}};
    float y = kFirstEntryY;
    for (const Entry& e : entries) {
        MakeLabelButton(card, e.name, e.label, Center, {0, y}, kEntry, [links, f = e.action] { (links->*f)(); });
        y -= kEntryGap;
    }
    // Sharing sends the text and keeps the share picture ready in the data folder. These two handlers play
    // the click themselves, so their buttons carry only the handler and the press clicks once.
    auto onlyHandler = [](Button* b, std::function<void()> handler) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(handler));
        return b;
    };
    onlyHandler(MakeLabelButton(card, "ShareButton", "Share", Center, {0, y}, kEntry, nullptr), [links, share] {
        share->DoShare("Menu");
        links->OnAndroidTextSharingClick();
    });
    Button* privacy =
        onlyHandler(MakeLabelButton(card, "PrivacyButton", "Privacy Policy", Bottom, {0, 110}, {420, 90}, nullptr),
                    [share] { share->PrivacyPolicy(); });
    privacy->GetComponent<UIImage>()->SetColor(Color{0.55f, 0.75f, 0.95f, 1});
    return links;
}
