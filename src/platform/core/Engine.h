#pragma once
/// The frame loop: the fixed order of work in one frame, and the services (systems) plugged into it.
#include <cstdint>
#include <string>
#include <vector>

/// A service with work at fixed points of the frame (input, physics, drawing...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Lower runs first within each phase.
    virtual int order() const { return 0; }
    /// Step 1: gather input for this frame.
    virtual void PollInput() {}
    /// Step 2: one fixed physics step of dt seconds of scaled time (deliver contacts after it).
    virtual void FixedStep(float) {}
    /// Step 6: draw the frame.
    virtual void Render() {}
    /// Step 7, after routines waiting for the end of the frame: present, write screenshots.
    virtual void EndOfFrame() {}
    /// After a scene's objects are gone and before the next is built.
    virtual void OnSceneUnloaded() {}
};

namespace Engine {
void AddSystem(EngineSystem* s);
void RemoveSystem(EngineSystem* s);
/// Runs one frame lasting realDt seconds (headless runs pass exactly 1/60).
void RunFrame(float realDt);
bool headless();
void SetHeadless(bool h);
/// Asks that this frame be drawn even when headless (screenshots, captures).
void RequestDraw();
/// True while step 6 of this frame draws.
bool drawingThisFrame();
/// Maximum fixed steps per frame.
constexpr int kMaxStepsPerFrame = 4;
/// Empties the world, the routines and the tweens, and starts time again (tests, app end); systems stay registered.
void Reset();
}  // namespace Engine
