#pragma once
/// Boots the game in-process headless, steps frames, injects pointer and key events, finds objects, reads the log.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

class TestHost {
public:
    struct Options {
        std::string startScene = {};  // empty: the game's own first scene
        int width = 1080, height = 1920;
        unsigned seed = 1;
        bool debug = false;        // --debug: the console and its logging (always on in the debug build)
        bool freshData = true;     // a new empty data folder for this host
        std::string dataDir = {};  // this folder instead of a new one, kept after the host (a second run reads it)
        std::vector<std::pair<std::string, std::string>> prefs = {};  // written before the first scene
    };
    TestHost();
    explicit TestHost(const Options& o);
    ~TestHost();

    void Step(int frames = 1);
    /// Steps until pred holds or maxFrames pass; returns whether it held.
    template <class F>
    bool StepUntil(F pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }
    /// World point → screen pixels, origin top-left (through the main camera).
    static Vector2 ScreenOf(Vector2 world);
    /// Pointer events in screen pixels, origin top-left (like a screenshot), applied on the next frame.
    void Down(Vector2 p);
    void Move(Vector2 p);
    void Up(Vector2 p);
    /// Press and release at p over two frames.
    void Tap(Vector2 p);
    /// Draws through world points like a finger: pressed at the first, one point per frame, released after the last.
    void Stroke(const std::vector<Vector2>& worldPoints);
    /// Mouse wheel steps with the pointer at p (positive shows what lies above).
    void Wheel(Vector2 p, float steps);
    void Back();
    /// A key by its script name, modifiers first ("Ctrl+Shift+Z").
    void Key(const std::string& name);
    /// Text typed on the keyboard.
    void Type(const std::string& text);

    GameObject* Find(const std::string& name) const { return GameObject::Find(name); }
    GameObject* FindWithTag(const std::string& tag) const { return GameObject::FindWithTag(tag); }
    bool LogContains(const std::string& fragment) const { return Debug::Contains(fragment); }
    const std::string& dataDir() const { return _dataDir; }

private:
    std::string _dataDir;
    bool _keepData = false;
};
