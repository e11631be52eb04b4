/*
 * Holds the one bridge in use, creating the desktop one on demand; Install destroys the previous
 * bridge, so references from Current must not be kept across it.
 */
#include "platform/bridge/ShareBridge.h"

#include "platform/bridge/DesktopShareBridge.h"

namespace {
std::unique_ptr<ShareBridge>& Installed() {
    static std::unique_ptr<ShareBridge> bridge;
    return bridge;
}
}  // namespace

ShareBridge& ShareBridge::Current() {
    if (!Installed()) Installed() = std::make_unique<DesktopShareBridge>();
    return *Installed();
}

void ShareBridge::Install(std::unique_ptr<ShareBridge> bridge) { Installed() = std::move(bridge); }
