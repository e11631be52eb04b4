#include "platform/input/Input.h"

#include <cctype>
#include <map>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Time.h"

namespace {
// The pointer, keys and text as fed for this frame, and the files dropped and not yet taken; Reset starts it over
// by assignment.
struct PointerState {
    bool down = false, up = false, held = false;
    bool captured = false, captureEndsThisFrame = false;  // the UI has this press (to its release)
    bool pressOffFrame = false;  // the current press began on a bar: its moves and release are dropped too
    Vector2 pos{};
    std::vector<Vector2> framePositions;
    std::map<KeyCode, unsigned> keys;  // pressed this frame, with their modifiers
    std::string text;
    float scroll = 0;
    std::vector<std::string> dropped;  // files dropped on the window, until the game takes them
};
PointerState g_in;
const std::vector<Vector2> kNoPositions;
// What outlives a reset: the recorder, and the counters that name frames.
std::function<void(const ScriptEvent&)> g_recorder;
int64_t g_inputFrame = 1;  // the frame whose input is being fed
uint64_t g_serial = 0;
void Record(ScriptEvent::Kind k, Vector2 p, const std::string& key = "") {
    bool pointer = k == ScriptEvent::Down || k == ScriptEvent::Move || k == ScriptEvent::Up;
    if (g_recorder) g_recorder({g_inputFrame, k, pointer ? Letterbox::ScreenToOutput(p) : Vector2{}, key});
}
const char* kKeyNames[] = {"None",  "Escape", "Space",    "Return", "F1",  "F2",        "F3",    "F4",   "F5",
                           "F6",    "F7",     "F8",       "F9",     "F10", "F11",       "F12",   "A",    "B",
                           "C",     "D",      "E",        "F",      "G",   "H",         "I",     "J",    "K",
                           "L",     "M",      "N",        "O",      "P",   "Q",         "R",     "S",    "T",
                           "U",     "V",      "W",        "X",      "Y",   "Z",         "Up",    "Down", "Left",
                           "Right", "PageUp", "PageDown", "Home",   "End", "Backspace", "Delete"};
// Modifier names as they lead a key's name, in this order.
const std::pair<unsigned, const char*> kMods[] = {{kModCtrl, "Ctrl+"}, {kModShift, "Shift+"}};
}  // namespace

namespace Input {
bool GetMouseButtonDown(int b) { return b == 0 && g_in.down && !g_in.captured; }
bool GetMouseButtonUp(int b) { return b == 0 && g_in.up && !g_in.captured && !g_in.captureEndsThisFrame; }
bool GetMouseButton(int b) { return b == 0 && g_in.held && !g_in.captured; }
Vector3 mousePosition() { return {g_in.pos.x, g_in.pos.y, 0}; }
const std::vector<Vector2>& framePositions() { return g_in.captured ? kNoPositions : g_in.framePositions; }
bool GetKeyDown(KeyCode k) { return g_in.keys.count(k) > 0; }
bool GetKeyDown(KeyCode k, unsigned mods) {
    auto it = g_in.keys.find(k);
    return it != g_in.keys.end() && it->second == mods;
}
const std::string& inputString() { return g_in.text; }
uint64_t frameSerial() { return g_serial; }
float mouseScrollDelta() { return g_in.scroll; }
bool rawDown() { return g_in.down; }
bool rawUp() { return g_in.up; }
bool rawHeld() { return g_in.held; }
void CaptureByUI() { g_in.captured = true; }
void ConsumeFrame() {
    g_in.down = g_in.up = false;
    g_in.captured = g_in.held;
    g_in.captureEndsThisFrame = false;
    g_in.framePositions.clear();
    g_in.keys.clear();
    g_in.text.clear();
    g_in.scroll = 0;
}

void BeginFrame() {
    g_inputFrame = Time::frameCount() + 1;
    ++g_serial;
    if (!g_in.held) g_in.captured = false;  // a tap the UI took within one frame is over now
    g_in.down = g_in.up = false;
    g_in.captureEndsThisFrame = false;
    g_in.framePositions.clear();
    g_in.keys.clear();
    g_in.text.clear();
    g_in.scroll = 0;
}
void FeedDown(Vector2 p) {
    Record(ScriptEvent::Down, p);
    g_in.pos = p;
    g_in.framePositions.assign(1, p);
    g_in.down = true;
    g_in.held = true;
}
void FeedMove(Vector2 p) {
    Record(ScriptEvent::Move, p);
    g_in.pos = p;
    g_in.framePositions.push_back(p);
}
void FeedUp(Vector2 p) {
    Record(ScriptEvent::Up, p);
    g_in.pos = p;
    g_in.framePositions.push_back(p);
    g_in.up = true;
    g_in.held = false;
    // The release of a UI press is still the UI's in this frame; the next press is free again.
    if (g_in.captured) {
        g_in.captured = false;
        g_in.captureEndsThisFrame = true;
    }
}
void FeedKey(KeyCode k, unsigned mods) {
    Record(ScriptEvent::Key, {}, KeyName(k, mods));
    g_in.keys[k] = mods;
}
void FeedText(const std::string& utf8) {
    if (utf8.empty()) return;
    Record(ScriptEvent::Text, {}, utf8);
    g_in.text += utf8;
}
void FeedScroll(float s) { g_in.scroll += s; }
void FeedOutputDown(Vector2 o) {
    bool inside = false;
    Vector2 p = Letterbox::OutputToScreen(o, &inside);
    g_in.pressOffFrame = !inside;
    if (inside) FeedDown(p);
}
void FeedOutputMove(Vector2 o) {
    if (!g_in.pressOffFrame) FeedMove(Letterbox::OutputToScreen(o));
}
void FeedOutputUp(Vector2 o) {
    if (!g_in.pressOffFrame) FeedUp(Letterbox::OutputToScreen(o));
    g_in.pressOffFrame = false;
}
void FeedDroppedFile(const std::string& path) { g_in.dropped.push_back(path); }
std::vector<std::string> TakeDroppedFiles() { return std::exchange(g_in.dropped, {}); }
void SetRecorder(std::function<void(const ScriptEvent&)> r) { g_recorder = std::move(r); }
void Reset() {
    BeginFrame();
    g_in = PointerState{};
}

KeyCode KeyFromName(const std::string& name, unsigned* mods) {
    std::string n = name;
    if (mods) *mods = kModNone;
    for (bool more = true; more;) {
        more = false;
        for (auto& [bit, prefix] : kMods) {
            std::string p = prefix;
            if (n.size() > p.size() && std::equal(p.begin(), p.end(), n.begin(), [](char a, char b) {
                    return std::toupper((unsigned char)a) == std::toupper((unsigned char)b);
                })) {
                n = n.substr(p.size());
                if (mods) *mods |= bit;
                more = true;
            }
        }
    }
    std::string u;
    for (char c : n) u += (char)std::toupper((unsigned char)c);
    if (u == "BACK" || u == "ESC") return KeyCode::Escape;
    for (int i = 0; i < (int)(sizeof(kKeyNames) / sizeof(*kKeyNames)); ++i) {
        std::string k;
        for (const char* c = kKeyNames[i]; *c; ++c) k += (char)std::toupper((unsigned char)*c);
        if (k == u) return (KeyCode)i;
    }
    return KeyCode::None;
}
std::string KeyName(KeyCode k, unsigned mods) {
    std::string name;
    for (auto& [bit, prefix] : kMods)
        if (mods & bit) name += prefix;
    return name + kKeyNames[(int)k];
}
}  // namespace Input
