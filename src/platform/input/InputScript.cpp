#include "platform/input/InputScript.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/storage/FileIO.h"

bool InputScript::Parse(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream ls(line);
        ScriptEvent e;
        std::string verb;
        if (!(ls >> e.frame >> verb) || e.frame < 1) {
            error = "line " + std::to_string(lineNo) + ": expected '<frame> <event>'";
            return false;
        }
        if (verb == "down" || verb == "move" || verb == "up") {
            e.kind = verb == "down" ? ScriptEvent::Down : verb == "move" ? ScriptEvent::Move : ScriptEvent::Up;
            if (!(ls >> e.pos.x >> e.pos.y)) {
                error = "line " + std::to_string(lineNo) + ": " + verb + " needs x and y";
                return false;
            }
        } else if (verb == "back") {
            e.kind = ScriptEvent::Key;
            e.key = "Escape";
        } else if (verb == "key" || verb == "press") {
            e.kind = verb == "key" ? ScriptEvent::Key : ScriptEvent::Press;
            if (!(ls >> e.key)) {
                error = "line " + std::to_string(lineNo) + ": " + verb + " needs a name";
                return false;
            }
            for (unsigned char c : e.key)
                if (c < 0x21 || c > 0x7e) {
                    error = "line " + std::to_string(lineNo) + ": a name is letters, digits and signs";
                    return false;
                }
        } else if (verb == "text") {
            // The text is the rest of the line after one space: no comment may follow it.
            e.kind = ScriptEvent::Text;
            size_t at = line.find("text", first) + 4;
            e.key = at < line.size() ? line.substr(at + 1) : "";
            if (e.key.empty()) {
                error = "line " + std::to_string(lineNo) + ": text needs something to type";
                return false;
            }
            out.push_back(e);
            continue;
        } else if (verb == "quit") {
            e.kind = ScriptEvent::Quit;
        } else {
            error = "line " + std::to_string(lineNo) + ": unknown event '" + verb + "'";
            return false;
        }
        // After the event only a comment may follow.
        std::string rest;
        if (ls >> rest && rest[0] != '#') {
            error = "line " + std::to_string(lineNo) + ": unexpected '" + rest + "' after the event";
            return false;
        }
        out.push_back(e);
    }
    return true;
}

bool InputScript::Load(const std::string& path, std::vector<ScriptEvent>& out, std::string& error) {
    std::string text;
    if (!FileIO::ReadAllText(path, text)) {
        error = "cannot read script " + path;
        return false;
    }
    return Parse(text, out, error);
}

std::string InputScript::Format(const ScriptEvent& e) {
    char buf[128];
    switch (e.kind) {
        case ScriptEvent::Down:
        case ScriptEvent::Move:
        case ScriptEvent::Up: {
            const char* v = e.kind == ScriptEvent::Down ? "down" : e.kind == ScriptEvent::Move ? "move" : "up";
            std::snprintf(buf, sizeof buf, "%lld %s %.9g %.9g", (long long)e.frame, v, e.pos.x, e.pos.y);
            break;
        }
        case ScriptEvent::Key:
            if (e.key == "Escape")
                std::snprintf(buf, sizeof buf, "%lld back", (long long)e.frame);
            else
                std::snprintf(buf, sizeof buf, "%lld key %s", (long long)e.frame, e.key.c_str());
            break;
        case ScriptEvent::Quit:
            std::snprintf(buf, sizeof buf, "%lld quit", (long long)e.frame);
            break;
        case ScriptEvent::Text:
            return std::to_string(e.frame) + " text " + e.key;
        case ScriptEvent::Press:
            return std::to_string(e.frame) + " press " + e.key;
    }
    return buf;
}

bool InputRecorder::Open(const std::string& path) {
    _file = std::fopen(path.c_str(), "w");
    if (_file) std::fputs("# recorded input: <frame> <event> [x y], screen pixels from the top-left\n", _file);
    return _file != nullptr;
}
void InputRecorder::Record(const ScriptEvent& e) {
    if (!_file) return;
    std::fputs((InputScript::Format(e) + "\n").c_str(), _file);
    std::fflush(_file);
}
void InputRecorder::Comment(const std::string& text) {
    if (!_file) return;
    std::fputs(text.c_str(), _file);
    std::fflush(_file);
}
void InputRecorder::Close() {
    if (_file) std::fclose(_file);
    _file = nullptr;
}
