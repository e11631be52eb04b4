/*
 * Shares by two routes: the text goes to the clipboard, and a mailto address built from the same
 * intent goes to AddressOpener. The outcome reflects the clipboard alone; the draft is opened even
 * when copying failed.
 */
#include "platform/bridge/DesktopShareBridge.h"

#include <SDL.h>

#include "platform/bridge/AddressOpener.h"
#include "platform/core/Log.h"

ShareBridge::Outcome DesktopShareBridge::StartChooser(const ShareIntent& intent) {
    Outcome outcome = Outcome::CopiedToClipboard;
    if (SDL_SetClipboardText(intent.Extra(kTextExtra).c_str()) != 0) {
        Debug::LogWarning(std::string("the share text cannot go to the clipboard: ") + SDL_GetError());
        outcome = Outcome::Failed;
    }
    AddressOpener::Open(MailDraft(intent));
    return outcome;
}

std::string DesktopShareBridge::MailDraft(const ShareIntent& intent) {
    return "mailto:?subject=" + PercentEncode(intent.Extra(kSubjectExtra)) +
           "&body=" + PercentEncode(intent.Extra(kTextExtra));
}

std::string DesktopShareBridge::PercentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = (unsigned char)text[i];
        // A lone LF becomes CR LF. In an existing CR LF pair the CR was already encoded, so the LF
        // falls through and adds just %0A.
        if (c == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out += "%0D%0A";
            continue;
        }
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += (char)c;
            continue;
        }
        // Writes the high and then the low four bits as hex digits: a space, 0x20, becomes %20.
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}
