#pragma once
/// The links panel's controller: the maker's games, the game's store page, the maker's social page, and sharing
/// a line about the game through the platform's share sheet.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/RoutineRunner.h"

class GameObject;
struct ShareIntent;

class LinkHelper : public Component {
public:
    std::string subject = "Hey I am playing this awesome new game called 'Brimly', Do give it try and enjoy.";
    /// The subject, a space, and the store's details page of this app.
    std::string body;
    /// The links panel.
    Ref<GameObject> panel;

    /// What the player reads when the shared text went to the clipboard, and for how long, seconds.
    static constexpr const char* kCopiedMessage = "Copied to clipboard \xE2\x80\x94 paste it anywhere";
    static constexpr float kCopiedSeconds = 2.5f;

    LinkHelper();

    void Openpanel();
    void Closepanel();
    void MoreGames();
    /// The store's details page of the app identifier the platform reports.
    void RateApp();
    /// The maker's page on the first social network (the configuration's "socialFacebook").
    void Facebook();
    /// The maker's page on the second social network (the configuration's "socialInstagram").
    void Instagram();
    void OnAndroidTextSharingClick();

    /// The text share request: ACTION_SEND of plain text with the subject, a title and the body, in a
    /// chooser titled "Share Via".
    ShareIntent TextShareIntent() const;

private:
    Routine TextSharing();
};
