#pragma once
/// A short text that slides into view and goes by itself.
#include <string>

class Toast {
public:
    enum class Position { top = 0, bottom = 1 };
    /// Shows a toast for duration seconds.
    static void ShowMessage(const std::string& message, Position position, float duration);
};
