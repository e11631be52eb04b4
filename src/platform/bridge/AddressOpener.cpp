#include "platform/bridge/AddressOpener.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void AddressOpener::Open(const std::string& url) {
    if (url.empty()) {
        Debug::LogWarning("AddressOpener: no address to open");
        return;
    }
    Opened().push_back(url);
    // Headless runs (tests, scripted runs) only record the address.
    if (Engine::headless() || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (SDL_OpenURL(url.c_str()) != 0) Debug::LogWarning("AddressOpener: cannot open " + url + ": " + SDL_GetError());
}

const std::vector<std::string>& AddressOpener::opened() { return Opened(); }
void AddressOpener::ClearOpened() { Opened().clear(); }
