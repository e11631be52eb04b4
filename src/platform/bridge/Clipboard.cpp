#include "platform/bridge/Clipboard.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Log.h"

bool Clipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Debug::LogWarning(std::string("the clipboard cannot take the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::GetText(size_t maxBytes) {
    char* t = SDL_GetClipboardText();
    if (!t) return "";
    std::string out;
    if (std::strlen(t) <= maxBytes) out = t;
    SDL_free(t);
    return out;
}
