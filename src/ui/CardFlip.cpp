#include "ui/CardFlip.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIImage.h"
#include "settings/GameSettings.h"

void CardFlip::Awake() {
    auto* a = GetComponent<Animator>();
    if (!a) a = gameObject()->AddComponent<Animator>();
    a->OnBool("isOpen", [this](bool open) { Turn(open); });
}

void CardFlip::ShowSide(bool open) {
    if (image) image->sprite = open ? face : back;
    if (faceContent) faceContent->SetActive(open);
}

void CardFlip::Turn(bool open) {
    Transform* t = transform();
    DOKill(t);
    // Calmer motion: the card changes side where it stands.
    if (GameSettings::Current().reduceMotion) {
        ShowSide(open);
        return;
    }
    Vector3 s = t->localScale();
    DOScale(t, Vector3{0, s.y, s.z}, kTurnSeconds / 2).OnComplete([this, t, s, open] {
        ShowSide(open);
        DOScale(t, Vector3{1, s.y, s.z}, kTurnSeconds / 2);
    });
}
