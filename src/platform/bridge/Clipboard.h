#pragma once
/// The system clipboard's text (headless runs keep it inside the process).
#include <string>

class Clipboard {
public:
    /// Puts text on the clipboard; false with a log line when the system refuses it.
    static bool SetText(const std::string& text);
    /// The clipboard's text, at most maxBytes of it (longer text reads as none); empty when there is none.
    static std::string GetText(size_t maxBytes);
};
