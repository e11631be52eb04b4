#include "social/LinkHelper.h"

#include "platform/bridge/AddressOpener.h"
#include "platform/bridge/ShareBridge.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "state/Config.h"
#include "ui/Toast.h"

// Needs subject declared before body, since members are initialised in that order. The text is
// fixed here: changing subject or the store link later does not alter body, whereas RateApp builds
// its address at each click.
LinkHelper::LinkHelper() : body(subject + " " + Config::StoreDetails(Application::identifier())) {}

void LinkHelper::Openpanel() {
    if (panel) panel->SetActive(true);
}
void LinkHelper::Closepanel() {
    if (panel) panel->SetActive(false);
}

void LinkHelper::MoreGames() { AddressOpener::Open(Config::developerLink); }
void LinkHelper::RateApp() { AddressOpener::Open(Config::StoreDetails(Application::identifier())); }
void LinkHelper::Facebook() { AddressOpener::Open(Config::socialFacebook); }
void LinkHelper::Instagram() { AddressOpener::Open(Config::socialInstagram); }

void LinkHelper::OnAndroidTextSharingClick() { StartRoutine(TextSharing()); }

ShareIntent LinkHelper::TextShareIntent() const {
    ShareIntent intent;
    intent.className = "android.content.Intent";
    intent.action = "ACTION_SEND";
    intent.type = "text/plain";
    intent.PutExtra("EXTRA_SUBJECT", subject);
    intent.PutExtra("EXTRA_TITLE", "TITLE");
    intent.PutExtra("EXTRA_TEXT", body);
    intent.chooserTitle = "Share Via";
    return intent;
}

Routine LinkHelper::TextSharing() {
    co_await WaitForEndOfFrame();
    // A phone starts its share sheet; the desktop puts the text on the clipboard, and the player is told so.
    if (ShareBridge::Current().StartChooser(TextShareIntent()) == ShareBridge::Outcome::CopiedToClipboard)
        Toast::ShowMessage(kCopiedMessage, Toast::Position::top, kCopiedSeconds);
}
