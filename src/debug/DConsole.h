#pragma once
/// The in-game log console of debug runs and the managers' log front end: every operation is a no-op unless debug is
/// on.
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "platform/input/Input.h"

class Button;
class Slider;
class Text;

class DConsole : public SingletonDontDestroy<DConsole> {
public:
    /// The panel (hidden until opened), the log view, its two buttons and the time-scale slider with its label.
    Ref<GameObject> _panel;
    Ref<Text> _text;
    Ref<Button> _buttonClearConsole;
    Ref<Button> _buttonClearPrefs;
    Ref<Slider> _sliderTimeScale;
    Ref<Text> _textTimeScale;
    /// Frames per second applied at start-up; −1 is the platform's default.
    int _frameRate = -1;
    KeyCode _openByKey = KeyCode::Escape;
    bool _isShow = false;
    static inline bool isExceptionHandlingSetup = false;

    /// Lines of the log the panel shows: the newest ones.
    static constexpr int kViewLines = 24;
    /// The slider's range of time scales.
    static constexpr float kMinTimeScale = 0, kMaxTimeScale = 2;

    /// The whole log text with its colour markup.
    const std::string& console() const { return _log; }
    void console(const std::string& text);

    static void Log(const std::string& msg);
    static void Log(const std::string& msg, const GameObject* context);
    template <class... A>
    static void LogFormat(const std::string& format, const A&... args) {
        if (Active()) Log(Format(format, {ToText(args)...}));
    }
    static void LogError(const std::string& msg);
    static void LogError(const std::string& msg, const GameObject* context);
    template <class... A>
    static void LogErrorFormat(const std::string& format, const A&... args) {
        if (Active()) LogError(Format(format, {ToText(args)...}));
    }
    static void LogException(const std::exception& e);
    static void LogWarning(const std::string& msg);
    static void LogWarning(const std::string& msg, const GameObject* context);
    template <class... A>
    static void LogWarningFormat(const std::string& format, const A&... args) {
        if (Active()) LogWarning(Format(format, {ToText(args)...}));
    }
    /// Replaces "{0}", "{1}", ... with the arguments; "{{" and "}}" stand for braces; other text stays as it is.
    static std::string Format(const std::string& format, const std::vector<std::string>& args);

    /// Installs the exception hook once per run: exceptions reported to the platform log show in red.
    static void SetupExceptionHandling();
    void OpenConsole();
    void ClearConsole();
    /// The slider's handler: the time scale becomes the value to one decimal (halves to even), never 0.
    void ChangeTimeScale(float value);

    void Awake() override;
    void Update() override;

private:
    enum class Kind { Info, Warning, Error };
    static bool Active();
    static void Write(Kind kind, const std::string& msg, const GameObject* context);
    template <class V>
    static std::string ToText(const V& v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }
    void Append(const std::string& markup);
    void ShowTimeScale();
    std::string _log;
};
