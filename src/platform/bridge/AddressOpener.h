#pragma once
/// The platform's address opener: hands web and store addresses to the system browser; headless runs only record them.
#include <functional>
#include <string>
#include <vector>

class AddressOpener {
public:
    /// Opens the address outside the game (in a window) and records it; an empty address fails (in any run).
    /// On the desktop the opener is xdg-open; when it is missing or reports an error a warning says so.
    static void Open(const std::string& url);
    /// Called (on the main thread) with each address that could not be opened; none by default.
    static void SetFailureHandler(std::function<void(const std::string&)> handler);
    /// Every non-empty address asked for since the start or the last ClearOpened, in order.
    static const std::vector<std::string>& opened();
    static void ClearOpened();
};
