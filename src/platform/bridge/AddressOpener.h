#pragma once
/// The platform's address opener: hands web and store addresses to the system browser; headless runs only record them.
#include <string>
#include <vector>

class AddressOpener {
public:
    /// Opens the address outside the game (in a window) and records it; an empty address is logged and ignored.
    static void Open(const std::string& url);
    /// Every address asked for since the start or the last ClearOpened, in order.
    static const std::vector<std::string>& opened();
    static void ClearOpened();
};
