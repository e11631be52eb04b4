#include "platform/core/RoutineRunner.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {
struct Entry {
    uint64_t id;
    Ref<Component> owner;
    Routine::Handle h;
    bool stopped = false;
    bool running = false;
};
std::vector<Entry> g_entries;
uint64_t g_nextRoutineId = 1;

// The runner's place in the frame: after Update, and first at the end of the frame.
class RoutineSystem : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Routines; }
    void AfterUpdate() override { RoutineRunner::Step(); }
    bool WantsDraw() const override { return RoutineRunner::HasEndOfFrameWaiters(); }
    void EndOfFrame() override { RoutineRunner::StepEndOfFrame(); }
    void OnReset() override { RoutineRunner::Clear(); }
};

// Joins the frame at the first routine; a component that stops (destroyed or deactivated) stops its routines.
void JoinRoutineFrame() {
    static RoutineSystem system;
    static bool joined = false;
    if (joined) return;
    joined = true;
    Engine::AddSystem(&system);
    Component::SetStopListener([](const Component* c) { RoutineRunner::StopAllFor(c); });
}

Entry* FindEntry(uint64_t id) {
    for (auto& e : g_entries)
        if (e.id == id) return &e;
    return nullptr;
}

bool OwnerGone(const Entry& e) {
    Component* c = e.owner.get();
    return !c || !c->gameObject() || !c->gameObject()->activeInHierarchy();
}

// Resumes one entry; once its routine is done the entry is marked stopped, for Sweep to drop.
void ResumeEntry(uint64_t id) {
    Entry* e = FindEntry(id);
    if (!e || e->stopped || OwnerGone(*e)) return;
    e->h.promise().wait = Routine::WaitKind::None;
    e->running = true;
    Routine::Handle h = e->h;
    h.resume();  // may start or stop other routines: g_entries can grow, so re-find afterwards
    e = FindEntry(id);
    if (e) {
        e->running = false;
        if (h.done()) e->stopped = true;
    }
}

void Sweep() {
    for (auto it = g_entries.begin(); it != g_entries.end();) {
        if ((it->stopped || OwnerGone(*it)) && !it->running) {
            it->h.destroy();
            it = g_entries.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

RoutineHandle Component::StartRoutine(Routine r) { return RoutineRunner::Start(this, std::move(r)); }
void Component::StopRoutine(RoutineHandle h) { RoutineRunner::Stop(h); }
void Component::StopAllRoutines() { RoutineRunner::StopAllFor(this); }

bool RoutineHandle::running() const {
    Entry* e = FindEntry(id);
    return e && !e->stopped && !OwnerGone(*e);
}

namespace RoutineRunner {
RoutineHandle Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    JoinRoutineFrame();
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("a routine cannot start on an inactive object");
        return {};
    }
    uint64_t id = g_nextRoutineId++;
    g_entries.push_back({id, Ref<Component>(owner), routine.Release()});
    ResumeEntry(id);
    Entry* e = FindEntry(id);
    if (e && e->stopped && !e->running) {
        e->h.destroy();
        g_entries.erase(g_entries.begin() + (e - g_entries.data()));
        return {id};
    }
    return {id};
}

void Stop(RoutineHandle h) {
    if (Entry* e = FindEntry(h.id)) e->stopped = true;
}

void StopAllFor(const Component* owner) {
    for (auto& e : g_entries)
        if (e.owner.get() == owner || !e.owner) e.stopped = true;
}

void Step() {
    double now = Time::time();
    int64_t frame = Time::frameCount();
    std::vector<uint64_t> due;
    for (auto& e : g_entries) {
        if (e.stopped || e.running) continue;
        auto& p = e.h.promise();
        bool ready = false;
        switch (p.wait) {
            case Routine::WaitKind::Seconds:
                ready = now >= p.resumeAt - 1e-9;
                break;
            case Routine::WaitKind::NextFrame:
                ready = frame > p.suspendFrame;
                break;
            case Routine::WaitKind::Until:
                ready = !p.until || p.until();
                break;
            default:
                break;
        }
        if (ready) due.push_back(e.id);
    }
    for (uint64_t id : due) ResumeEntry(id);
    Sweep();
}

void StepEndOfFrame() {
    std::vector<uint64_t> due;
    for (auto& e : g_entries)
        if (!e.stopped && !e.running && e.h.promise().wait == Routine::WaitKind::EndOfFrame) due.push_back(e.id);
    for (uint64_t id : due) ResumeEntry(id);
    Sweep();
}

bool HasEndOfFrameWaiters() {
    for (auto& e : g_entries)
        if (!e.stopped && e.h.promise().wait == Routine::WaitKind::EndOfFrame) return true;
    return false;
}

int Count() {
    int n = 0;
    for (auto& e : g_entries) n += (!e.stopped && !OwnerGone(e)) ? 1 : 0;
    return n;
}

void Clear() {
    for (auto& e : g_entries) e.stopped = true;
    Sweep();
}
}  // namespace RoutineRunner
