#include "debug/DConsole.h"

#include <cmath>

#include "debug/DebugSwitch.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
// Set while the console writes, so the platform log's echo of its own message does not come back through the
// exception hook, and the missing-instance warning of the first message does not recurse.
bool g_writing = false;

// Walks back one line break per line wanted. For "a\nb\nc\n" and 2 lines it skips the final break,
// passes the one before c, stops at the one before b and returns "b\nc\n". A text with fewer lines
// comes back whole.
std::string Tail(const std::string& text, int lines) {
    size_t pos = text.size();
    // The text ends with a line break: skip it, then count back.
    if (pos > 0 && text[pos - 1] == '\n') --pos;
    for (int n = 0; n < lines && pos > 0; ++n) {
        size_t nl = text.rfind('\n', pos - 1);
        if (nl == std::string::npos) return text;
        pos = nl;
    }
    return pos == 0 ? text : text.substr(pos + 1);
}
}  // namespace

// The single-instance bases report a missing instance through the console. Registered as the program starts,
// before any scene can ask for an instance.
const bool kWarningSinkRegistered = [] {
    SingletonNames::warningSink = [](const std::string& message) { DConsole::LogWarning(message); };
    return true;
}();

bool DConsole::Active() { return DebugSwitch::on; }

void DConsole::Write(Kind kind, const std::string& msg, const GameObject*) {
    if (!Active()) return;
    LogType type = kind == Kind::Error ? LogType::Error : kind == Kind::Warning ? LogType::Warning : LogType::Log;
    // A call made while another is being written goes to the platform log only, leaving the panel
    // and the flag to the outer call.
    if (g_writing) {
        Debug::Write(type, msg);
        return;
    }
    g_writing = true;
    // Fetched after the flag is set, because Instance can itself warn through
    // SingletonNames::Warn, which leads back into this function.
    DConsole* c = Instance();
    if (kind == Kind::Error)
        c->Append("<color=#ff0000>" + msg + "</color>\n");
    else if (kind == Kind::Warning)
        c->Append("<color=orange>" + msg + "</color>\n");
    else
        c->Append(msg + "\n");
    // Warnings and errors bring the panel up by themselves; plain messages do not.
    if (kind != Kind::Info) c->OpenConsole();
    Debug::Write(type, msg);
    g_writing = false;
}

void DConsole::Log(const std::string& m) { Write(Kind::Info, m, nullptr); }
void DConsole::Log(const std::string& m, const GameObject* ctx) { Write(Kind::Info, m, ctx); }
void DConsole::LogError(const std::string& m) { Write(Kind::Error, m, nullptr); }
void DConsole::LogError(const std::string& m, const GameObject* ctx) { Write(Kind::Error, m, ctx); }
void DConsole::LogWarning(const std::string& m) { Write(Kind::Warning, m, nullptr); }
void DConsole::LogWarning(const std::string& m, const GameObject* ctx) { Write(Kind::Warning, m, ctx); }

void DConsole::LogException(const std::exception& e) {
    if (!Active()) return;
    // Only the outermost call may clear the flag. If a nested call cleared it, the rest of the
    // outer write would lose its guard.
    bool outer = !g_writing;
    g_writing = true;
    if (outer) {
        DConsole* c = Instance();
        c->Append(std::string("<color=#ff0000>") + e.what() + "</color>\n");
        c->OpenConsole();
    }
    Debug::LogException(e.what());
    if (outer) g_writing = false;
}

// Goes over the format once, so braces inside an inserted argument are not expanded again. With
// the arguments 3 and 5, "{0}/{1} {{x}} {2}" becomes "3/5 {x} {2}": the last index has no argument
// and stays as text.
std::string DConsole::Format(const std::string& f, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        char ch = f[i];
        if ((ch == '{' || ch == '}') && i + 1 < f.size() && f[i + 1] == ch) {
            out += ch;
            ++i;
            continue;
        }
        if (ch == '{') {
            size_t close = f.find('}', i);
            std::string digits = close == std::string::npos ? "" : f.substr(i + 1, close - i - 1);
            // At most three digits are taken as an index, so stoi can neither fail nor overflow.
            bool number =
                !digits.empty() && digits.size() < 4 && digits.find_first_not_of("0123456789") == std::string::npos;
            if (number && (size_t)std::stoi(digits) < args.size()) {
                out += args[std::stoi(digits)];
                i = close;
                continue;
            }
        }
        out += ch;
    }
    return out;
}

void DConsole::SetupExceptionHandling() {
    // The flag is static, so another console's Awake does not add a second listener, which would
    // show each exception twice.
    if (isExceptionHandlingSetup) return;
    isExceptionHandlingSetup = true;
    Debug::AddLogListener([](const std::string& condition, const std::string& stackTrace, LogType type) {
        // Exceptions that the console is reporting itself are already in its text. The LogError
        // below is written with the type Error, so it does not trigger this listener again.
        if (type != LogType::Exception || g_writing) return;
        LogError(condition + "\n" + stackTrace);
    });
}

void DConsole::console(const std::string& text) {
    // The full log is kept, while the text view gets just the last kViewLines lines.
    _log = text;
    if (_text) _text->text = Tail(_log, kViewLines);
}

void DConsole::Append(const std::string& markup) { console(_log + markup); }

void DConsole::OpenConsole() {
    if (_panel) _panel->SetActive(true);
    _isShow = true;
}

void DConsole::ClearConsole() { console(""); }

void DConsole::ClearPrefsClick() {
    // One stray tap on the button must not erase a player's progress: it only ever asks.
    if (!askClearPrefs) {
        Debug::LogWarning("Clear Prefs has no question to ask; nothing erased");
        return;
    }
    askClearPrefs([] { PlayerPrefs::DeleteAll(); });
}

void DConsole::ChangeTimeScale(float value) {
    // In single precision, as the slider reports it: 0.35 lands on the half and goes to 0.4.
    float t = std::nearbyintf(value * 10.0f) / 10.0f;
    if (t == 0) t = 0.1f;
    Time::SetSpeed(t);
    ShowTimeScale();
}

void DConsole::ShowTimeScale() {
    if (!_textTimeScale) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "Time x%.1f", Time::speed());
    _textTimeScale->text = buf;
}

void DConsole::Awake() {
    if (!DebugSwitch::on) {
        Destroy(gameObject());
        return;
    }
    if (!InitSingleton()) return;
    if (_panel) _panel->SetActive(false);
    _isShow = false;
    console("");
    if (_buttonClearConsole) {
        _buttonClearConsole->onClick.RemoveAllListeners();
        _buttonClearConsole->onClick.AddListener([this] { ClearConsole(); });
    }
    if (_buttonClearPrefs) {
        _buttonClearPrefs->onClick.RemoveAllListeners();
        _buttonClearPrefs->onClick.AddListener([this] { ClearPrefsClick(); });
    }
    SetupExceptionHandling();
    if (_sliderTimeScale) {
        _sliderTimeScale->SetValue(1);
        _sliderTimeScale->onValueChanged.RemoveAllListeners();
        _sliderTimeScale->onValueChanged.AddListener([this](float v) { ChangeTimeScale(v); });
    }
    ShowTimeScale();
    Application::SetTargetFrameRate(_frameRate);
    Log("DConsole Initialized!");
}

void DConsole::Update() {
    if (!DebugSwitch::on || !Input::GetKeyDown(_openByKey)) return;
    if (!_isShow) {
        OpenConsole();
    } else {
        if (_panel) _panel->SetActive(false);
        _isShow = false;
    }
}
