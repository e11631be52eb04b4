#pragma once
/// The in-game log console of debug runs and the managers' log front end: every operation is a no-op unless debug is
/// on.
#include <exception>
#include <functional>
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
    /// Its own key, not the back key: a back press is the game's (pause, close, quit) and never also opens
    /// the console over it.
    KeyCode _openByKey = KeyCode::F12;
    bool _isShow = false;
    static inline bool isExceptionHandlingSetup = false;

    /// Lines of the log the panel shows: the newest ones.
    static constexpr int kViewLines = 24;
    /// Asks the player before Clear Prefs erases the store: called with the erase, which it runs on "Yes".
    /// Set by whoever builds the panel (the question is a popup of the game's); without it nothing is erased.
    std::function<void(std::function<void()> erase)> askClearPrefs;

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
    /// The Clear Prefs button: asks first, and erases every key of the store only on "Yes".
    void ClearPrefsClick();
    /// The slider's handler: the speed of game time becomes the value to one decimal (halves to even), never 0.
    /// It is a factor over the game's own time scale (Time::SetSpeed), so it neither stops drawing, which
    /// wants the game's scale at 1, nor starts time the pause card or the hint board stopped.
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
