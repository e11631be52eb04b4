// The frame's timed work: routine waits, tweens and the fixed physics step, all on scaled game time.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Time.h"

namespace {
// Headless mode is on so that a frame counts as drawn only when something asks for it, which the
// wait for the end of a frame does.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::SetHeadless(true);
        Debug::SetEcho(false);
    }
    void TearDown() override { Engine::Reset(); }
    // At time scale 1, n frames are n/60 seconds of game time: 15 frames make a quarter of a
    // second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::RunFrame(1.0f / 60);
    }
};

class Owner : public Component {};

// Records the frame each step of a routine ran in, and whether that frame was being drawn.
struct Trace {
    std::vector<int64_t> frames;
    bool drawn = false;
};

// The wait is taken by value, so the coroutine keeps its own copy while suspended. The trace is
// only referred to and must outlive the routine. One entry is written before the wait and one
// after, so the number of entries tells how far the routine got.
template <class Wait>
Routine Waiting(Wait wait, Trace& trace) {
    trace.frames.push_back(Time::frameCount());
    co_await wait;
    trace.frames.push_back(Time::frameCount());
    trace.drawn = Engine::drawingThisFrame();
}

// Writes nothing before its first wait, so an empty trace means it was never resumed.
Routine Twice(float seconds, Trace& trace) {
    for (int i = 0; i < 2; ++i) {
        co_await WaitForSeconds(seconds);
        trace.frames.push_back(Time::frameCount());
    }
}

// Counts the physics steps of each frame.
class StepCounter : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Physics; }
    // The step length must stay the same whatever the frame length or time scale; only the number
    // of steps changes.
    void FixedStep(float dt) override {
        ++steps;
        EXPECT_FLOAT_EQ(dt, Time::fixedDeltaTime);
    }
    int steps = 0;
};
}  // namespace

TEST_F(FrameTest, EachWaitResumesInItsFrame) {
    bool ready = false;
    struct Case {
        const char* what;
        // A maker and not a finished routine, because each one has to be created after the Reset
        // of its own case and bound to that case's trace.
        std::function<Routine(Trace&)> routine;
        int64_t resumesIn;
        bool drawn;  // whether the frame is drawn for it in a headless run
    } cases[] = {
        {"half a second", [](Trace& t) { return Waiting(WaitForSeconds(0.5f), t); }, 30, false},
        {"no time at all", [](Trace& t) { return Waiting(WaitForSeconds(0), t); }, 1, false},
        {"the next frame", [](Trace& t) { return Waiting(WaitForFrame(), t); }, 1, false},
        {"the end of the frame", [](Trace& t) { return Waiting(WaitForEndOfFrame(), t); }, 1, true},
        {"a condition set after frame 4", [&](Trace& t) { return Waiting(WaitUntil([&] { return ready; }), t); }, 5,
         false},
    };
    for (auto& c : cases) {
        // resumesIn is compared with the absolute frame count, so each case has to start again
        // from frame 0. Headless mode is not set again here and has to outlast the Reset.
        Engine::Reset();
        ready = false;
        auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
        Trace trace;
        owner->StartRoutine(c.routine(trace));
        ASSERT_EQ(trace.frames.size(), 1u) << c.what << ": a routine runs at once up to its first wait";
        // The limit of 40 turns a wait that never ends into a failed assertion below instead of an
        // endless loop.
        for (int f = 1; f <= 40 && trace.frames.size() < 2; ++f) {
            Frames(1);
            // Set once frame 4 is over, so the condition can first be seen as true in frame 5.
            if (f == 4) ready = true;
        }
        ASSERT_EQ(trace.frames.size(), 2u) << c.what;
        EXPECT_EQ(trace.frames[1], c.resumesIn) << c.what;
        EXPECT_EQ(trace.drawn, c.drawn) << c.what;
    }
}

TEST_F(FrameTest, WaitsStandStillWithTimeAndARoutineEndsWithItsOwner) {
    auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    Trace held;
    // A quarter of a second is 15 frames: 5 run before the stop and 10 after it. The frame count
    // goes on through the 60 stopped frames, so the first resume falls in frame 5 + 60 + 10 = 75,
    // with the second wait still open.
    owner->StartRoutine(Twice(0.25f, held));
    Frames(5);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(held.frames.empty()) << "a wait counts scaled time only";
    Time::SetTimeScale(1);
    Frames(10);
    ASSERT_EQ(held.frames.size(), 1u);
    EXPECT_EQ(held.frames[0], 75);

    // Deactivated and active again before the routines step: the routine is over all the same.
    Trace paused;
    owner->StartRoutine(Twice(0.1f, paused));
    owner->gameObject()->SetActive(false);
    owner->gameObject()->SetActive(true);
    // Each wait of 0.1 seconds takes about 6 frames, so 30 frames would have let both of them
    // finish.
    Frames(30);
    EXPECT_TRUE(paused.frames.empty());

    Trace destroyed;
    owner->StartRoutine(Twice(0.1f, destroyed));
    Destroy(owner->gameObject());
    Frames(30);
    EXPECT_TRUE(destroyed.frames.empty());
    // Also covers the first routine, which was still in its second wait when the owner was
    // deactivated.
    EXPECT_EQ(RoutineRunner::Count(), 0);
}

TEST_F(FrameTest, ATweenWaitsItsDelayLandsOnItsEndAndEndsWithItsTarget) {
    GameObject* g = GameObject::Create("Mover");
    int completed = 0;
    // Linear easing makes the halfway value easy to work out: 15 frames of delay, then 15 of the
    // 30 frames of movement, give 3 * 0.5 = 1.5.
    DOMove(g->transform(), {3, 0, 0}, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(15);
    EXPECT_FLOAT_EQ(g->transform()->position().x, 0) << "still in its delay";
    Frames(15);
    EXPECT_NEAR(g->transform()->position().x, 1.5f, 1e-3f) << "half way, linearly";
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(g->transform()->position().x, 1.5f, 1e-3f) << "stopped time holds it";
    Time::SetTimeScale(1);
    // Five frames more than the 15 that are left, so a tween that ran past its end would show.
    Frames(20);
    EXPECT_FLOAT_EQ(g->transform()->position().x, 3) << "exactly at its end";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(g->transform()));

    DOMove(g->transform(), {-1, 0, 0}, 1);
    Frames(1);
    EXPECT_EQ(DOKill(g->transform(), true), 1);
    EXPECT_FLOAT_EQ(g->transform()->position().x, -1) << "killed with complete: jumps to its end";

    DOMove(g->transform(), {5, 0, 0}, 1).OnComplete([&] { ++completed; });
    Destroy(g);
    // Longer than the 60 frames the tween would need, so its completion callback would have run
    // had it lived on.
    Frames(90);
    EXPECT_EQ(completed, 1) << "a tween of a destroyed object ends silently";
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(FrameTest, PhysicsStepsAtAFixedRateAndALongFrameDropsWhatItCannotCatchUp) {
    StepCounter counter;
    Engine::AddSystem(&counter);
    // The cases run in order on one clock with no reset, and time left over from one counts in the
    // next. At half speed a frame brings 1/120 of a second, half a step, so only the second such
    // frame makes a step.
    struct Case {
        const char* what;
        float frameSeconds, timeScale;
        int steps;
    } cases[] = {
        {"one frame", 1.0f / 60, 1, 1},
        {"a frame of two steps", 2.0f / 60, 1, 2},
        {"a second-long stall", 1.0f, 1, Engine::kMaxStepsPerFrame},
        {"the frame after it: the backlog was dropped", 1.0f / 60, 1, 1},
        {"stopped time", 1.0f / 60, 0, 0},
        {"half speed, first frame", 1.0f / 60, 0.5f, 0},
        {"half speed, second frame", 1.0f / 60, 0.5f, 1},
    };
    for (auto& c : cases) {
        Time::SetTimeScale(c.timeScale);
        counter.steps = 0;
        Engine::RunFrame(c.frameSeconds);
        EXPECT_EQ(counter.steps, c.steps) << c.what;
    }
    // The counter lives on this function's stack, so the engine has to let go of it before the
    // function returns. The loop uses EXPECT and not ASSERT, so a failed case still gets here.
    Engine::RemoveSystem(&counter);
}

TEST(FramePacerTest, ALateFrameStartsTheNextAtOnceAndTheScheduleGoesOnFromIt) {
    const double step = 1.0 / 60;
    FramePacer pacer(step);
    // Each row: when a frame's work ended, and when the next frame must begin (ms).
    const struct {
        double doneMs, nextMs;
    } frames[] = {
        {0, 0},                      // the first frame begins at once, and the schedule starts with it
        {5, 16.667},                 // on time: sleep to the next step
        {20, 33.333},   {60, 60},    // 10 ms past its step: the next begins at once...
        {65, 76.667},                // ...and the one after it a step later, not a whole frame after the late one ended
        {80, 93.333},   {200, 200},  // far behind: no burst of frames to catch up
        {201, 216.667},
    };
    for (auto& f : frames)
        EXPECT_NEAR(pacer.NextStart(f.doneMs / 1000) * 1000, f.nextMs, 0.01) << "done at " << f.doneMs;
}
