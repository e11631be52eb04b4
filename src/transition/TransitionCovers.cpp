#include "transition/TransitionCovers.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "transition/SceneTransition.h"
#include "ui/UiFactory.h"

namespace {
// One cover: a full-screen picture in a canvas group whose alpha the "in" and "out" triggers tween.
GameObject* MakeCover(Transform* parent, const char* name, const char* art, Color color, float startAlpha,
                      bool slides) {
    GameObject* g = UiFactory::MakeObject(parent, name);
    RectTransform* rt = UiFactory::Fill(g);
    auto* img = g->AddComponent<UIImage>();
    img->SetColor(color);
    img->raycastTarget = false;  // the old scene keeps working under a cover
    auto* group = g->AddComponent<CanvasGroup>();
    group->SetAlpha(startAlpha);
    group->blocksRaycasts = false;
    auto* anim = g->AddComponent<Animator>();
    // The picture is decoded when the cover first comes in, not while the game starts.
    anim->OnTrigger("in", [group, rt, slides, img, art] {
        if (art && !img->sprite) img->sprite = Sprite::Load(art);
        DOKill(group);
        DOFade(group, 1.0f, slides ? TransitionCovers::kLogoInSeconds : TransitionCovers::kInSeconds)
            .SetEase(Ease::OutQuad);
        if (slides) {
            // The logo cover drops in from above like a wave of water.
            DOKill(rt);
            rt->SetAnchoredPosition({0, 600});
            DOAnchorPos(rt, Vector2{0, 0}, TransitionCovers::kLogoInSeconds).SetEase(Ease::OutCubic);
        }
    });
    // The lift runs on real time: a board that stops game time right after a scene starts must not freeze it.
    anim->OnTrigger("out", [group, rt, slides] {
        DOKill(group);
        DOFade(group, 0.0f, TransitionCovers::kOutSeconds).SetEase(Ease::InQuad).SetUpdate(true);
        if (slides) {
            DOKill(rt);
            DOAnchorPos(rt, Vector2{0, -600}, TransitionCovers::kOutSeconds).SetEase(Ease::InCubic).SetUpdate(true);
        }
    });
    return g;
}
}  // namespace

GameObject* TransitionCovers::Build() {
    GameObject* root = UiFactory::MakeCanvas("SceneTransition", 1000);
    MakeCover(root->transform(), "WaterLogo", "logo_cover", Color::white(), 0, true);
    // The black fade covers the screen when the app opens, so the first scene fades in.
    MakeCover(root->transform(), "FadeToBlack", nullptr, Color{0, 0, 0, 1}, 1, false);
    MakeCover(root->transform(), "FadeToWhite", nullptr, Color{1, 1, 1, 1}, 0, false);
    root->AddComponent<SceneTransition>();
    return root;
}
