#pragma once
/// Scripted input for headless runs, and the recorder that writes a run's input in the same format.
//
// One event per line, stamped with the frame (1 = the first frame) at whose start it applies:
//   <frame> down <x> <y>     pointer pressed at output pixel (x, y) of the window or picture, origin top-left
//   <frame> move <x> <y>
//   <frame> up <x> <y>
//   <frame> press <name>     pressed at the centre of the UI element so named, released a frame later
//   <frame> back             the back key
//   <frame> key <name>       another key (F5, S, Ctrl+Shift+Z, ...)
//   <frame> text <words>     typed text: the rest of the line, as it is
//   <frame> quit             ends the run
// Blank lines and lines starting with '#' are ignored.
#include <string>
#include <vector>

#include "platform/core/Math.h"

/// One line of a script: the frame it applies at and what happens.
struct ScriptEvent {
    enum Kind { Down, Move, Up, Key, Quit, Text, Press };
    int64_t frame = 0;
    Kind kind = Down;
    Vector2 pos{};    // output pixels (the window's or the picture's, letterbox bars included), origin top-left
    std::string key;  // Key: its name; Text: the text; Press: the element's name or path (ScriptTargets)
};

/// Reads scripts in the format above and writes one event as its line.
class InputScript {
public:
    /// Parses a script; bad lines are reported in error (with their line number) and the load fails.
    static bool Parse(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);
    static bool Load(const std::string& path, std::vector<ScriptEvent>& out, std::string& error);
    static std::string Format(const ScriptEvent& e);
};

/// Writes every pointer and key event of a run, in the script format.
class InputRecorder {
public:
    bool Open(const std::string& path);
    void Record(const ScriptEvent& e);
    /// Writes text as it is (comment lines, each starting with '#').
    void Comment(const std::string& text);
    void Close();
    bool isOpen() const { return _file != nullptr; }

private:
    FILE* _file = nullptr;
};
