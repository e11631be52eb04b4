#pragma once
/// The frame loop: the fixed order of work in one frame, and the services (systems) plugged into it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Where a system runs within each step of the frame: a lower one runs first.
enum class SystemOrder : int {
    Routines = 0,  // resume before the tweens advance, and before anything else at the end of the frame
    Tweens = 10,
    Input = 20,      // window events
    InputGate = 25,  // after every event of the frame is in, before anything reads it: may hold it all back
    Physics = 30,
    Ads = 150,        // ad answers of this frame, then a shown ad takes the pointer before the canvas
    Render = 100,     // draws, then writes screenshots and presents at the end of the frame
    UI = 200,         // canvas input after the window's events; the canvas drawn over the world
    AdOverlay = 300,  // a shown ad drawn over the canvas
    Audio = 900,
};

/// A service with work at fixed points of the frame (input, physics, routines, drawing...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// A service without a place of its own runs with the window's input.
    virtual SystemOrder order() const { return SystemOrder::Input; }
    /// First in the frame: gather input for this frame.
    virtual void PollInput() {}
    /// Then, before Start and Update: one fixed physics step of dt seconds of scaled time (deliver contacts
    /// after it).
    virtual void FixedStep(float) {}
    /// After Update, before LateUpdate: resume what waited (routines), advance what moves over time (tweens).
    virtual void AfterUpdate() {}
    /// Whether this frame must be drawn even headless (something waits to read it).
    virtual bool WantsDraw() const { return false; }
    /// After LateUpdate: draw the frame.
    virtual void Render() {}
    /// At the end of the frame, before deferred destroys and scene loads: resume what waited for the drawn
    /// frame, present, write screenshots.
    virtual void EndOfFrame() {}
    /// After a scene's objects are gone and before the next is built.
    virtual void OnSceneUnloaded() {}
    /// Engine::Reset: drop everything running.
    virtual void OnReset() {}
};

namespace Engine {
/// Adds a system once (adding it again does nothing).
void AddSystem(EngineSystem* s);
void RemoveSystem(EngineSystem* s);
/// Runs one frame lasting realDt seconds (headless runs pass exactly 1/60).
void RunFrame(float realDt);
bool headless();
void SetHeadless(bool h);
/// Asks that this frame be drawn even when headless (screenshots, captures).
void RequestDraw();
/// True while this frame draws.
bool drawingThisFrame();
/// When the frame under way began its work (after any wait for its start), on the steady clock.
std::chrono::steady_clock::time_point frameStart();
/// The processor time this thread had used when the frame under way began, in seconds: the frame's own work
/// without the time the machine gave to others.
double frameStartThreadSeconds();
/// The processor time this thread has used so far, in seconds.
double ThreadSeconds();
/// In a window only: asked before a frame is drawn whether it would look just like the one on screen; such a
/// frame is neither drawn nor presented. Frames something reads (screenshots, captures) are always drawn.
void SetFrameUnchangedTest(std::function<bool()> test);
/// The drawing of a frame on its own: every system's Render.
void RenderSystems();
/// Maximum fixed steps per frame.
constexpr int kMaxStepsPerFrame = 4;
/// Empties the world and every system (routines, tweens...), and starts time again (tests, app end); systems
/// stay registered.
void Reset();
}  // namespace Engine
