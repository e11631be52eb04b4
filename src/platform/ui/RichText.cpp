/*
 * Splits a label with markup into runs of one colour each. Parse gathers plain characters in
 * pending and flushes them just before the colour stack changes, so text keeps the colour in force
 * where it stood. ReadTag decides what counts as a tag, and what it refuses stays as literal text.
 * Strip joins the runs of the same parser, so its text matches what Parse produces.
 */
#include "platform/ui/RichText.h"

#include "platform/image/ColorText.h"

namespace {
// A tag at text[i] ('<'): its name, its value after '=', and where it ends. False when it is no tag we know.
struct Tag {
    bool closing = false;
    std::string name, value;
    size_t end = 0;  // one past '>'
};

// Takes the body up to the next '>' and lowercases only the name: COLOR="Red" gives the name color
// and the value Red.
bool ReadTag(const std::string& s, size_t i, Tag& tag) {
    size_t close = s.find('>', i);
    if (close == std::string::npos) return false;
    std::string body = s.substr(i + 1, close - i - 1);
    if (body.empty()) return false;
    tag = {};
    if (body[0] == '/') {
        tag.closing = true;
        body.erase(0, 1);
    }
    size_t eq = body.find('=');
    // Without '=' eq is npos, and substr then takes the whole body.
    tag.name = body.substr(0, eq);
    for (auto& ch : tag.name) ch = (char)std::tolower((unsigned char)ch);
    if (eq != std::string::npos) {
        tag.value = body.substr(eq + 1);
        // Only a matching pair of quotes is removed; the size check keeps a lone quote from
        // counting as both ends.
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front())
            tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    tag.end = close + 1;
    if (tag.name != "color" && tag.name != "b" && tag.name != "i" && tag.name != "size") return false;
    if (!tag.closing && (tag.name == "color" || tag.name == "size") && tag.value.empty()) return false;
    if (tag.closing && !tag.value.empty()) return false;
    return true;
}

void Append(std::vector<RichText::Run>& runs, const std::string& text, Color c, bool marked) {
    if (text.empty()) return;
    // Joins neighbours that look the same, so a tag that changes nothing does not split a run. The
    // marked flag counts as well: text given the base colour by a tag stays apart from untagged
    // text.
    if (!runs.empty() && runs.back().color == c && runs.back().marked == marked)
        runs.back().text += text;
    else
        runs.push_back({text, c, marked});
}
}  // namespace

std::vector<RichText::Run> RichText::Parse(const std::string& s, Color base) {
    std::vector<Run> runs;
    std::vector<Color> stack;  // colours opened and not yet closed
    std::string pending;
    auto flush = [&] {
        // The innermost open colour wins, and marked records that a tag set it.
        Append(runs, pending, stack.empty() ? base : stack.back(), !stack.empty());
        pending.clear();
    };
    for (size_t i = 0; i < s.size();) {
        Tag tag;
        if (s[i] == '<' && ReadTag(s, i, tag)) {
            if (tag.name == "color") {
                Color c;
                if (!tag.closing) {
                    if (!ColorText::TryParseHtmlString(tag.value, c)) {
                        // For an unreadable colour only the '<' is taken as text; the loop then
                        // reads the rest of the tag as ordinary characters.
                        pending += s[i++];
                        continue;
                    }
                    // Must come before the push, or the text ahead of the tag would take the new
                    // colour.
                    flush();
                    stack.push_back(c);
                } else {
                    // A closing tag with nothing open is kept as text, which also avoids popping
                    // an empty stack.
                    if (stack.empty()) {
                        pending += s[i++];
                        continue;
                    }
                    flush();
                    stack.pop_back();
                }
            }
            i = tag.end;  // <b>, <i>, <size>: the game font has one face and one size per label
            continue;
        }
        pending += s[i++];
    }
    // Emits the text after the last tag; a colour left open runs to the end of the string.
    flush();
    return runs;
}

std::string RichText::Strip(const std::string& s) {
    std::string out;
    for (auto& r : Parse(s, Color::white())) out += r.text;
    return out;
}
