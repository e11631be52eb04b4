#pragma once
/// The seam to the platform's share sheet: the game hands a ShareIntent over; a phone build starts its chooser,
/// the desktop build copies the text and offers a mail draft (DesktopShareBridge).
#include <memory>

#include "platform/bridge/ShareIntent.h"

class ShareBridge {
public:
    /// What became of a share request, so the game can tell the player when the text landed on the clipboard.
    enum class Outcome { ChooserStarted, CopiedToClipboard, Failed };

    virtual ~ShareBridge() = default;
    /// Starts the chooser for the intent (or what stands for it on this platform).
    virtual Outcome StartChooser(const ShareIntent& intent) = 0;

    /// The bridge of this build: the installed one, else the desktop bridge.
    static ShareBridge& Current();
    /// Replaces the bridge (a phone build at start-up, a test); none puts the desktop bridge back.
    static void Install(std::unique_ptr<ShareBridge> bridge);
};
