// The level editor: the play scene's camera and paper, the level on the bench at the levels' own coordinates, the
// palette above the play area and the toolbar in the band the play scene's HUD takes.
#include <functional>

#include "editor/EditorMarks.h"
#include "editor/EditorPalette.h"
#include "editor/LevelEditor.h"
#include "gameplay/BackGround.h"
#include "gameplay/Prefabs.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "ui/TextField.h"
#include "ui/UiFactory.h"

namespace {
using UiFactory::kInk;
constexpr Color kFindingInk{0.9f, 0.15f, 0.15f, 1};
// The toolbar's two rows, canvas units below the top edge, and their buttons' sides.
constexpr float kRowA = -65, kRowB = -172, kBigButton = 110, kSmallButton = 96, kPumpButton = 72;

TextField* MakeTitleField(Transform* c) {
    using namespace UiFactory;
    UIImage* box = MakeImage(c, "TitleField", "pill", TopLeft, {335, kRowA}, {350, 96});
    box->preserveAspect = false;
    auto* field = box->gameObject()->AddComponent<TextField>();
    field->placeholder = "Title";
    Text* t = MakeText(box->transform(), "Label", "", 40, kInk, Center, {0, 0}, {320, 80});
    t->supportRichText = false;
    t->raycastTarget = false;
    field->label = t;
    return field;
}
}  // namespace

void GameScenes::BuildEditor() {
    using namespace UiFactory;
    MakeConfig();
    MakeMainCamera();
    GameObject* bg = GameObject::Create("Background");
    auto* bgSprite = bg->AddComponent<SpriteRenderer>();
    bgSprite->sprite = Sprite::LoadUncached("bg_play");
    bgSprite->sortingOrder = Prefabs::BackgroundOrder;
    bg->AddComponent<BackGround>()->backGround = bgSprite;

    GameObject* canvas = MakeCanvas("EditorUI", 10);
    Transform* c = canvas->transform();
    GameObject* labels = MakeObject(c, "FindingLabels");
    Fill(labels);
    GameObject* paletteLabels = MakeObject(c, "PaletteLabels");
    Fill(paletteLabels);

    GameObject* edObj = GameObject::Create("LevelEditor");
    edObj->SetActive(false);  // its fields are in place when it wakes
    auto* ed = edObj->AddComponent<LevelEditor>();
    ed->levelRoot = GameObject::Create("Level");
    GameObject* marksObj = GameObject::Create("Marks");
    auto* marks = marksObj->AddComponent<EditorMarks>();
    marks->labels = labels;
    // The level's own findings and whether it is proven, low over the play area, just above the banner.
    marks->levelText = MakeText(c, "LevelFindings", "", 36, kFindingInk, Bottom, {0, kBannerBand + 80}, {1000, 56});
    marks->levelText->raycastTarget = false;
    marks->levelText->outlineColor = Color::white();
    ed->marks = marks;
    EditorPalette::Build(nullptr, paletteLabels->transform());

    MakeButton(c, "HomeButton", "btn_home", TopLeft, {80, kRowA}, {kBigButton, kBigButton}, [ed] { ed->HomeClick(); });
    ed->titleField = MakeTitleField(c);
    ed->testButton =
        MakeLabelButton(c, "TestButton", "Test", TopLeft, {605, kRowA}, {190, 96}, [ed] { ed->TestClick(); });
    ed->saveButton =
        MakeLabelButton(c, "SaveButton", "Save", TopLeft, {800, kRowA}, {180, 96}, [ed] { ed->SaveClick(); });
    ed->shareButton =
        MakeLabelButton(c, "ShareButton", "Share", TopLeft, {985, kRowA}, {170, 96}, [ed] { ed->ShareClick(); });
    ed->proofText = MakeText(c, "ProofText", "", 30, kInk, Bottom, {0, kBannerBand + 30}, {1000, 50});
    ed->proofText->raycastTarget = false;
    ed->proofText->outlineColor = Color::white();

    ed->undoButton = MakeButton(c, "UndoButton", "btn_undo", TopLeft, {80, kRowB}, {kSmallButton, kSmallButton},
                                [ed] { ed->UndoClick(); });
    ed->redoButton = MakeButton(c, "RedoButton", "btn_redo", TopLeft, {190, kRowB}, {kSmallButton, kSmallButton},
                                [ed] { ed->RedoClick(); });
    ed->snapOn = Sprite::Load("btn_snap_on");
    ed->snapOff = Sprite::Load("btn_snap_off");
    ed->snapButton = MakeButton(c, "SnapButton", "btn_snap_on", TopLeft, {300, kRowB}, {kSmallButton, kSmallButton},
                                [ed] { ed->SnapClick(); });
    ed->deleteButton = MakeButton(c, "DeleteButton", "btn_erase", TopLeft, {410, kRowB}, {kSmallButton, kSmallButton},
                                  [ed] { ed->DeleteClick(); });
    ed->selectionText =
        MakeText(c, "SelectionName", "", 40, kInk, TopLeft, {570, kRowB}, {200, 80}, TextAnchor::MiddleLeft);
    ed->selectionText->raycastTarget = false;

    // A selected pump's water and strength, each fewer, the value, more.
    GameObject* water = MakeObject(c, "WaterControls");
    Fill(water);
    struct Control {
        const char *less, *label, *more;
        float x;  // the left button's centre; the value and the right button follow
        Ref<Text>* text;
        std::function<void(int)> click;
    };
    const Control controls[] = {
        {"LessWaterButton", "WaterText", "MoreWaterButton", 506, &ed->waterText,
         [ed](int by) { ed->WaterClick(by * LevelEditor::kWaterStep); }},
        {"LessStrengthButton", "StrengthText", "MoreStrengthButton", 806, &ed->strengthText,
         [ed](int by) { ed->StrengthClick(by); }},
    };
    for (const Control& k : controls) {
        auto click = k.click;
        MakeLabelButton(water->transform(), k.less, "-", TopLeft, {k.x, kRowB}, {kPumpButton, kPumpButton},
                        [click] { click(-1); });
        Text* t = MakeText(water->transform(), k.label, "", 27, kInk, TopLeft, {k.x + 105, kRowB}, {136, 80});
        t->raycastTarget = false;
        t->horizontalOverflow = Text::WrapMode::Overflow;
        *k.text = t;
        MakeButton(water->transform(), k.more, "btn_plus", TopLeft, {k.x + 210, kRowB}, {kPumpButton, kPumpButton},
                   [click] { click(1); });
    }
    ed->waterControls = water;
    edObj->SetActive(true);
}
