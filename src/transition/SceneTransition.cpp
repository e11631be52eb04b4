#include "transition/SceneTransition.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "transition/TransitionCovers.h"

// Holds back every key and press of a frame while a cover comes in, before the canvas or any component
// sees them.
class CoverInputGate : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::InputGate; }
    void PollInput() override {
        if (SceneTransition::_coverComingIn) Input::ConsumeFrame();
    }
    void OnSceneUnloaded() override { SceneTransition::_coverComingIn = false; }
    void OnReset() override { SceneTransition::_coverComingIn = false; }
};

namespace {
CoverInputGate g_gate;
}

void SceneTransition::Awake() {
    if (_instance && _instance.get() != this) {
        // A second transition removes only itself; its object and covers stay in their scene.
        Destroy(this);
        return;
    }
    _instance = this;
    gameObject()->DontDestroyOnLoad();
    Engine::AddSystem(&g_gate);
}

void SceneTransition::LoadScene(const std::string& s, TransitionType transitionType) {
    if (isTransition) return;
    activeTransitionType = transitionType;
    StartRoutine(In(s));
}

Routine SceneTransition::In(std::string s) {
    isTransition = true;
    _coverComingIn = true;
    switch (activeTransitionType) {
        case TransitionType::WaterLogo:
            Trigger(0, "in");
            co_await WaitForSeconds(1.0f);
            break;
        case TransitionType::FadeToBlack:
            Trigger(1, "in");
            co_await WaitForSeconds(0.34f);
            break;
        case TransitionType::FadeToWhite:
            Trigger(2, "in");
            co_await WaitForSeconds(0.34f);
            break;
    }
    SceneManager::LoadScene(s);
    _coverComingIn = false;
}

void SceneTransition::Out() {
    if (!isTransition) return;
    Trigger((int)activeTransitionType, "out");
    isTransition = false;
}

void SceneTransition::Trigger(int child, const std::string& name) {
    Transform* c = transform()->GetChild(child);
    if (!c) return;
    if (auto* a = c->gameObject()->GetComponent<Animator>()) a->SetTrigger(name);
}

GameObject* SceneTransition::Create() { return TransitionCovers::Build(); }

SceneTransition* SceneTransition::Instance() {
    if (!_instance) Create();
    return _instance.get();
}
