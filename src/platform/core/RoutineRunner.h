#pragma once
/// The routine runner: starts, resumes and stops the routines of components, as one of the frame's systems.
#include <cstdint>

#include "platform/core/Routine.h"

/// The scheduler that resumes routines in a stable order (the order they were started).
namespace RoutineRunner {
RoutineHandle Start(Component* owner, Routine routine);
void Stop(RoutineHandle h);
void StopAllFor(const Component* owner);
/// Frame step: resumes routines whose waits (seconds, next frame, condition) are over.
void Step();
/// End of frame: resumes routines waiting for the end of the frame.
void StepEndOfFrame();
bool HasEndOfFrameWaiters();
int Count();
void Clear();
}  // namespace RoutineRunner
