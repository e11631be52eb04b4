#pragma once
/// The desktop's stand-in for the share sheet: the shared text goes to the clipboard, and a mail draft with the
/// subject and text is offered through the address opener.
#include <string>

#include "platform/bridge/ShareBridge.h"

class DesktopShareBridge : public ShareBridge {
public:
    /// The extras read from the intent: the mail's subject and the text that is copied and mailed.
    static constexpr const char* kSubjectExtra = "EXTRA_SUBJECT";
    static constexpr const char* kTextExtra = "EXTRA_TEXT";

    /// Copies the text extra to the clipboard, then opens the mail draft; CopiedToClipboard when the copy worked.
    Outcome StartChooser(const ShareIntent& intent) override;

    /// The "mailto:" address of a draft with the intent's subject and text, every reserved byte percent-encoded.
    static std::string MailDraft(const ShareIntent& intent);
    /// Percent-encodes everything but letters, digits and "-._~"; line breaks become CR LF as mail wants them.
    static std::string PercentEncode(const std::string& text);
};
