/*
 * Owns the tweens and advances them once a frame. Create registers the system on first use and
 * stores the tween, in g_added if a pass is running; Step advances each tween, merges the added
 * ones and then erases those killed or done. Kill only sets flags, so a Tweener reference can
 * dangle after the next Step.
 */
#include "platform/anim/Tween.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
std::vector<std::unique_ptr<Tweener>> g_tweens;
bool g_stepping = false;
std::vector<std::unique_ptr<Tweener>> g_added;  // created while stepping; join after the pass

// Tweens advance after Update, once the routines have resumed.
class TweenSystem : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Tweens; }
    void AfterUpdate() override { Tweens::Step(Time::deltaTime(), Time::unscaledDeltaTime()); }
    void OnReset() override { Tweens::KillAll(); }
};

void JoinFrame() {
    static TweenSystem system;
    static bool joined = false;
    if (joined) return;
    joined = true;
    Engine::AddSystem(&system);
}

// A tween created without an owner has an empty life, so it counts as gone and is killed at its
// first Step.
bool Alive(const Tweener& t) {
    auto l = t.life.lock();
    return l && l->alive;
}

void Advance(Tweener& t, float dt) {
    if (t.killed || t.done) return;
    // Checked before any callback, since begin and apply may hold raw pointers into the owner.
    if (!Alive(t)) {
        t.killed = true;
        return;
    }
    t.elapsed += dt;
    if (!t.started) {
        if (t.elapsed < t.delay) return;
        t.started = true;
        if (t.begin) t.begin();
        // Time past the delay counts towards the tween: with a delay of 0.5 and steps of 0.2 it
        // starts at 0.6 and has already played 0.1.
        t.elapsed -= t.delay;
    }
    float p = t.duration <= 0 ? 1.0f : std::min(1.0f, t.elapsed / t.duration);
    if (t.apply) t.apply(Eases::Evaluate(t.ease, p));
    if (p >= 1.0f) {
        // Set before the callback, so a Kill with complete from inside it skips this tween instead
        // of completing it again.
        t.done = true;
        if (t.onComplete) t.onComplete();
    }
}
}  // namespace

namespace Tweens {
Tweener& Create(const void* target, const Object* owner, float duration, std::function<void()> begin,
                std::function<void(float)> apply) {
    JoinFrame();
    auto t = std::make_unique<Tweener>();
    t->target = target;
    if (owner) t->life = owner->life();
    t->duration = duration;
    t->begin = std::move(begin);
    t->apply = std::move(apply);
    // The Tweener itself is on the heap, so this reference survives growth of the vector and the
    // move out of g_added.
    Tweener& ref = *t;
    (g_stepping ? g_added : g_tweens).push_back(std::move(t));
    return ref;
}

void Step(float dt, float unscaledDt) {
    g_stepping = true;
    // A tween made before this pass with no delay and no duration lands on its end value here, in its first frame.
    for (size_t i = 0; i < g_tweens.size(); ++i) Advance(*g_tweens[i], g_tweens[i]->unscaled ? unscaledDt : dt);
    g_stepping = false;
    for (auto& t : g_added) g_tweens.push_back(std::move(t));
    g_added.clear();
    std::erase_if(g_tweens, [](const std::unique_ptr<Tweener>& t) { return t->killed || t->done; });
}

int Kill(const void* target, bool complete) {
    int n = 0;
    auto killIn = [&](std::vector<std::unique_ptr<Tweener>>& v) {
        for (auto& t : v) {
            if (t->target != target || t->killed || t->done) continue;
            if (complete && Alive(*t)) {
                // A tween still in its delay has not captured its start value, which apply reads.
                if (!t->started && t->begin) t->begin();
                if (t->apply) t->apply(1.0f);
                t->done = true;
                if (t->onComplete) t->onComplete();
            }
            t->killed = true;
            ++n;
        }
    };
    killIn(g_tweens);
    killIn(g_added);
    return n;
}

bool IsTweening(const void* target) {
    for (auto* v : {&g_tweens, &g_added})
        for (auto& t : *v)
            if (t->target == target && !t->killed && !t->done && Alive(*t)) return true;
    return false;
}

void KillAll() {
    for (auto& t : g_tweens) t->killed = true;
    for (auto& t : g_added) t->killed = true;
    // During a pass the flags must do: Step is still indexing g_tweens, and the running callback
    // belongs to one of its tweens. Step erases them at its end.
    if (!g_stepping) {
        g_tweens.clear();
        g_added.clear();
    }
}

// Includes tweens waiting out their delay, and those whose owner is gone until the next Step flags
// them.
int Count() {
    int n = 0;
    for (auto* v : {&g_tweens, &g_added})
        for (auto& t : *v) n += (!t->killed && !t->done) ? 1 : 0;
    return n;
}
}  // namespace Tweens
