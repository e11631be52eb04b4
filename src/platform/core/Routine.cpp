/*
 * Records in a suspended routine's promise what it waits for, and logs exceptions that escape its
 * body. Each await_suspend sets the wait kind and the data belonging to it, for whatever resumes
 * the routine to read.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception so the typed handlers can read its message. Neither
        // handler passes it on, so the routine ends at its final suspend point.
        throw;
    } catch (const std::exception& ex) {
        Debug::LogException(std::string("routine failed: ") + ex.what());
    } catch (...) {
        Debug::LogException("routine failed with an unknown exception");
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::WaitKind::Seconds;
    // An absolute time: waiting 2.5 seconds at time 10 stores 12.5.
    h.promise().resumeAt = Time::time() + seconds;
}
void WaitForFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::WaitKind::NextFrame;
    h.promise().suspendFrame = Time::frameCount();
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { h.promise().wait = Routine::WaitKind::EndOfFrame; }
void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::WaitKind::Until;
    // Copied into the promise, leaving the awaiter's own condition intact.
    h.promise().until = condition;
}
