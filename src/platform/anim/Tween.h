#pragma once
/// Tweens on scaled time: fades, colours, moves, anchored moves, scales; delays, eases, completion callbacks.
#include <functional>
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

/// One running tween; configure it with the chainable setters right after creating it.
class Tweener {
public:
    Tweener& SetDelay(float seconds) {
        delay = seconds;
        return *this;
    }
    Tweener& SetEase(Ease e) {
        ease = e;
        return *this;
    }
    Tweener& SetEase(const std::string& name) {
        ease = Eases::FromName(name);
        return *this;
    }
    Tweener& OnComplete(std::function<void()> f) {
        onComplete = std::move(f);
        return *this;
    }
    /// True runs the tween on real time, so it plays while game time is stopped (a board over a paused level).
    Tweener& SetUpdate(bool ignoreTimeScale) {
        unscaled = ignoreTimeScale;
        return *this;
    }
    void Kill() { killed = true; }

    const void* target = nullptr;
    std::weak_ptr<Object::Life> life;  // the tween ends silently when its target's object is gone
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Eases::kDefault;
    bool started = false, killed = false, done = false;
    bool unscaled = false;
    std::function<void()> begin;       // captures the start value when the delay is over
    std::function<void(float)> apply;  // eased progress 0..1
    std::function<void()> onComplete;
};

namespace Tweens {
/// A tween of target over duration; begin runs when it starts, apply with the eased progress each frame.
Tweener& Create(const void* target, const Object* owner, float duration, std::function<void()> begin,
                std::function<void(float)> apply);
/// Advances every tween: by dt of scaled time, or by unscaledDt when it ignores the time scale.
void Step(float dt, float unscaledDt);
/// Stops the target's tweens; with complete, they jump to their end first.
int Kill(const void* target, bool complete = false);
bool IsTweening(const void* target);
void KillAll();
int Count();

template <class V>
V LerpValue(const V& a, const V& b, float t);
template <>
inline float LerpValue(const float& a, const float& b, float t) {
    return a + (b - a) * t;
}
template <>
inline Vector3 LerpValue(const Vector3& a, const Vector3& b, float t) {
    return Vector3::Lerp(a, b, t);
}
template <>
inline Vector2 LerpValue(const Vector2& a, const Vector2& b, float t) {
    return Vector2::Lerp(a, b, t);
}
template <>
inline Color LerpValue(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

/// Tweens any value from its value at the start to `to`.
template <class V>
Tweener& To(const void* target, const Object* owner, std::function<V()> get, std::function<void(V)> set, V to,
            float duration) {
    auto from = std::make_shared<V>();
    return Create(
        target, owner, duration, [get, from] { *from = get(); },
        [set, from, to](float t) { set(LerpValue(*from, to, t)); });
}
}  // namespace Tweens

// Typed helpers. T is anything with color()/SetColor() (sprites, images, texts, line renderers)
// or alpha()/SetAlpha() (canvas groups).
template <class T>
Tweener& DOFade(T* t, float alpha, float duration) {
    if constexpr (requires { t->alpha(); }) {
        return Tweens::To<float>(
            t, t, [t] { return t->alpha(); }, [t](float a) { t->SetAlpha(a); }, alpha, duration);
    } else {
        return Tweens::To<float>(
            t, t, [t] { return t->color().a; },
            [t](float a) {
                Color c = t->color();
                c.a = a;
                t->SetColor(c);
            },
            alpha, duration);
    }
}
template <class T>
Tweener& DOColor(T* t, Color to, float duration) {
    return Tweens::To<Color>(
        t, t, [t] { return t->color(); }, [t](Color c) { t->SetColor(c); }, to, duration);
}
inline Tweener& DOMove(Transform* t, Vector3 to, float duration) {
    return Tweens::To<Vector3>(
        t, t->gameObject(), [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, to, duration);
}
inline Tweener& DOLocalMove(Transform* t, Vector3 to, float duration) {
    return Tweens::To<Vector3>(
        t, t->gameObject(), [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, to,
        duration);
}
inline Tweener& DOScale(Transform* t, Vector3 to, float duration) {
    return Tweens::To<Vector3>(
        t, t->gameObject(), [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to, duration);
}
inline Tweener& DOScale(Transform* t, float to, float duration) { return DOScale(t, Vector3{to, to, to}, duration); }
/// Anchored move of a rect (anything with anchoredPosition()/SetAnchoredPosition()).
template <class R>
Tweener& DOAnchorPos(R* r, Vector2 to, float duration) {
    return Tweens::To<Vector2>(
        r, r, [r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, to, duration);
}
template <class T>
int DOKill(T* t, bool complete = false) {
    return Tweens::Kill(t, complete);
}
// The same through a weak reference (a field that points at another object); a gone target is none.
template <class T>
Tweener& DOFade(const Ref<T>& t, float alpha, float duration) {
    return DOFade(t.get(), alpha, duration);
}
template <class T>
Tweener& DOColor(const Ref<T>& t, Color to, float duration) {
    return DOColor(t.get(), to, duration);
}
template <class R>
Tweener& DOAnchorPos(const Ref<R>& r, Vector2 to, float duration) {
    return DOAnchorPos(r.get(), to, duration);
}
template <class T>
int DOKill(const Ref<T>& t, bool complete = false) {
    return Tweens::Kill(t.get(), complete);
}
