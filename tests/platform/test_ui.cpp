#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScriptTargets.h"
#include "platform/ui/ScrollKeys.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"

namespace {
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::SetHeadless(true);
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        Input::Reset();
        // At this size the scaler's factor is 1, so tests that leave the screen alone can treat
        // canvas units as pixels.
        Screen::Set(1080, 1920, 420);
        UISystem::Init();
    }
    void TearDown() override {
        Engine::Reset();
        UISystem::Shutdown();
        Input::Reset();
    }
    static void Frame() { Engine::RunFrame(1.0f / 60); }
    // Pointer steps in screen pixels, origin bottom-left; each is one frame.
    static void Down(Vector2 p) {
        // The press is fed after BeginFrame() and before the frame runs, so the UI handles it in
        // this frame and GetMouseButtonDown() still answers for it after the helper returns.
        Input::BeginFrame();
        Input::FeedDown(p);
        Frame();
    }
    static void Move(Vector2 p) {
        Input::BeginFrame();
        Input::FeedMove(p);
        Frame();
    }
    static void Up(Vector2 p) {
        Input::BeginFrame();
        Input::FeedUp(p);
        Frame();
    }
    static void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    // The centre of an element, origin bottom-left.
    static Vector2 Centre(RectTransform* rt) { return Screen::FlipY(UISystem::ScreenPointOf(rt)); }

    static Canvas* MakeCanvas(float match = 0) {
        auto* go = GameObject::Create("Canvas");
        auto* c = go->AddComponent<Canvas>();
        go->AddComponent<CanvasScaler>()->matchWidthOrHeight = match;
        return c;
    }
    static GameObject* Child(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
        auto* go = GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        // Anchor and pivot are the same point, so `pos` is the offset between matching points of
        // parent and child: anchor {1, 1} with {-40, -60} puts the child's top right corner 40
        // left of and 60 below the parent's.
        rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
        rt->SetAnchoredPosition(pos);
        rt->sizeDelta = size;
        return go;
    }
    static Button* MakeButton(GameObject* parent, int* clicks, Vector2 anchor = {0.5f, 0.5f}, Vector2 pos = {},
                              Vector2 size = {200, 100}) {
        auto* go = Child("Button", parent, anchor, pos, size);
        go->AddComponent<UIImage>();
        auto* b = go->AddComponent<Button>();
        // The listener keeps the raw pointer, so the counter has to outlive the clicks made on
        // this button.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};
}  // namespace

TEST_F(UiTest, TopRightButtonScalesWithTheScreenAndTakesItsPresses) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // A match of 0 scales by width against 1080 and 1 by height against 1920. A 1440x1920 screen
    // thus gives 1440 / 1080 = 1.33 in one case and 1920 / 1920 = 1 in the other.
    const Case cases[] = {{1080, 1920, 0, 1}, {540, 960, 0, 0.5f}, {1440, 1920, 0, 1440.0f / 1080}, {1440, 1920, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Engine::Reset();
        Screen::Set(c.w, c.h, 420);
        Canvas* canvas = MakeCanvas(c.match);
        int clicks = 0;
        Button* b = MakeButton(canvas->gameObject(), &clicks, {1, 1}, {-40, -60}, {200, 100});
        Frame();
        Rect r = b->GetComponent<RectTransform>()->GetWorldRect();
        // 240 is the 40 offset plus the 200 width, and 160 is 60 plus 100. At 540x960 the factor
        // 0.5 gives x = 540 - 120 = 420 and y = 960 - 80 = 880.
        EXPECT_NEAR(r.x, c.w - 240 * c.scale, 0.01f);
        EXPECT_NEAR(r.y, c.h - 160 * c.scale, 0.01f);
        EXPECT_NEAR(r.width, 200 * c.scale, 0.01f);
        EXPECT_NEAR(r.height, 100 * c.scale, 0.01f);

        Vector2 inside = Centre(b->GetComponent<RectTransform>());
        Down(inside);
        EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a press on a button is the UI's";
        EXPECT_EQ(b->GetComponent<RectTransform>()->feedbackScale(), 0.95f) << "held buttons shrink";
        Up(inside);
        EXPECT_EQ(clicks, 1);

        Vector2 outside{r.x - 5, r.y + r.height / 2};
        Down(outside);
        EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "a press on empty space reaches the world";
        Up(outside);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(UiTest, ClickNeedsAnInteractableButtonAndAReleaseOverIt) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* b = MakeButton(canvas->gameObject(), &clicks);
    Frame();
    Vector2 at = Centre(b->GetComponent<RectTransform>());

    b->SetInteractable(false);
    Tap(at);
    EXPECT_EQ(clicks, 0) << "not interactable";
    b->SetInteractable(true);

    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(at);
    EXPECT_EQ(clicks, 0) << "a canvas group above switches it off";
    group->interactable = true;

    Down(at);
    // The button is 200 wide, so 400 from its centre is well outside. The press started on it, yet
    // the release decides: no click, and the shrink is undone.
    Move({at.x + 400, at.y});
    Up({at.x + 400, at.y});
    EXPECT_EQ(clicks, 0) << "released off the button";
    EXPECT_EQ(b->GetComponent<RectTransform>()->feedbackScale(), 1.0f);

    Tap(at);
    EXPECT_EQ(clicks, 1);
    b->onClick.RemoveAllListeners();
    Tap(at);
    EXPECT_EQ(clicks, 1) << "listeners removed";
}

TEST_F(UiTest, OnlyControlsAndBlockingPanelsHidePressesFromTheWorld) {
    Canvas* canvas = MakeCanvas();
    auto* hud = Child("Hud", canvas->gameObject(), {0.5f, 0.5f}, {0, 300}, {400, 200});
    hud->AddComponent<UIImage>();
    auto* panel = Child("Panel", canvas->gameObject(), {0.5f, 0.5f}, {0, -300}, {400, 200});
    panel->AddComponent<UIImage>()->blocksWorldInput = true;
    Frame();
    Down(Centre(hud->GetComponent<RectTransform>()));
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "a plain HUD image lets strokes through";
    // Being hit and keeping the press are separate: HitTest() finds the image, but the world still
    // gets the press because blocksWorldInput is left off.
    EXPECT_EQ(UISystem::HitTest(Centre(hud->GetComponent<RectTransform>())), hud);
    Up(Centre(hud->GetComponent<RectTransform>()));
    Down(Centre(panel->GetComponent<RectTransform>()));
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a blocking panel keeps it";
    Up(Centre(panel->GetComponent<RectTransform>()));

    // With raycasts off the panel is no longer found at all, and as the canvas itself is no target
    // the result is null.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(UISystem::HitTest(Centre(panel->GetComponent<RectTransform>())), nullptr);
}

TEST_F(UiTest, FillAmountStaysWithinZeroAndOne) {
    const std::pair<float, float> cases[] = {{1.3f, 1}, {-0.2f, 0}, {0.4f, 0.4f}};
    auto* img = GameObject::Create("i")->AddComponent<UIImage>();
    for (auto [set, want] : cases) {
        img->fillAmount = set;
        EXPECT_FLOAT_EQ(img->fillAmount, want) << "set " << set;
    }
}

TEST_F(UiTest, DrawnAlphaFollowsCanvasGroupsAndFillCoversTheLeftPart) {
    ASSERT_TRUE(RenderSystem::Init(true, 108, 192, "ui"));
    Canvas* canvas = MakeCanvas();
    auto* go = Child("Full", canvas->gameObject(), {0, 0}, {}, {});
    auto* rt = go->GetComponent<RectTransform>();
    rt->Stretch();
    auto* img = go->AddComponent<UIImage>();
    auto* group = go->AddComponent<CanvasGroup>();
    // Red channel of the drawn white image over the black clear, at a quarter and three quarters of the width.
    auto redAt = [](int x) {
        // Reads one pixel from the middle row; in ARGB8888 red is bits 16 to 23.
        uint32_t px = 0;
        SDL_Rect r{x, 96, 1, 1};
        SDL_RenderReadPixels(RenderSystem::renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        return (int)((px >> 16) & 0xff);
    };
    struct Case {
        float alpha;
        UIImage::Type type;
        float fill;
        int left, right;
    };
    // White at alpha 0.5 over black gives about 127.5, hence 128 with a tolerance of 2. Filled to
    // 0.5 covers the left half, so the left sample is white and the right one stays black.
    const Case cases[] = {
        {1, UIImage::Type::Simple, 1, 255, 255},
        {0.5f, UIImage::Type::Simple, 1, 128, 128},
        {1, UIImage::Type::Filled, 0.5f, 255, 0},
    };
    for (const Case& c : cases) {
        group->SetAlpha(c.alpha);
        img->type = c.type;
        img->fillAmount = c.fill;
        Engine::RequestDraw();
        Frame();
        EXPECT_NEAR(redAt(27), c.left, 2) << "alpha " << c.alpha << " fill " << c.fill;
        EXPECT_NEAR(redAt(81), c.right, 2) << "alpha " << c.alpha << " fill " << c.fill;
    }
    RenderSystem::Shutdown();
}

// A reset starts the next run from nothing: a press held, a key, typed text or a file dropped and not taken in the
// last one never reaches it.
TEST_F(UiTest, AResetForgetsEverythingFed) {
    Input::BeginFrame();
    Input::FeedDown({100, 100});
    Input::FeedKey(KeyCode::Escape);
    Input::FeedText("a");
    Input::FeedScroll(1);
    Input::FeedDroppedFile("/tmp/left.brimlevel");
    Input::Reset();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), 0);
    EXPECT_TRUE(Input::TakeDroppedFiles().empty());
    Input::FeedDroppedFile("/tmp/a.brimlevel");
    Input::FeedDroppedFile("/tmp/b.brimlevel");
    Input::BeginFrame();
    EXPECT_EQ(Input::TakeDroppedFiles(), (std::vector<std::string>{"/tmp/a.brimlevel", "/tmp/b.brimlevel"}))
        << "a new frame keeps the files not yet taken, oldest first";
    EXPECT_TRUE(Input::TakeDroppedFiles().empty()) << "taken once";
}

TEST_F(UiTest, GridContentScrollsByDragAndTheDragCancelsTheClick) {
    Canvas* canvas = MakeCanvas();
    auto* view = Child("View", canvas->gameObject(), {0.5f, 0.5f}, {}, {840, 600});
    view->AddComponent<UIImage>();
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = Child("Content", view, {0.5f, 1}, {}, {840, 0});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {180, 180};
    grid->spacing = {20, 20};
    grid->padding = {10, 10, 10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content->GetComponent<RectTransform>();
    int clicks = 0;
    std::vector<Button*> cells;
    for (int i = 0; i < 20; ++i) cells.push_back(MakeButton(content, &clicks, {0.5f, 0.5f}, {}, {10, 10}));
    Frame();

    auto* crt = content->GetComponent<RectTransform>();
    // 20 cells in 4 columns make 5 rows: 10 + 900 + 80 + 10 = 1000, against a viewport of 600,
    // which leaves 400 to scroll.
    EXPECT_FLOAT_EQ(crt->rect().height, 10 + 5 * 180 + 4 * 20 + 10) << "five rows of four";
    Rect first = cells[0]->GetComponent<RectTransform>()->GetWorldRect(),
         v = view->GetComponent<RectTransform>()->GetWorldRect();
    // A row is 4 * 180 + 3 * 20 = 780 wide; the 820 inside the padding leaves 40, half on each
    // side, so the first cell starts 10 + 20 = 30 from the left.
    EXPECT_FLOAT_EQ(first.x, v.x + 10 + (840 - 20 - 780) / 2.0f) << "the grid is centred";
    EXPECT_FLOAT_EQ(first.y + first.height, v.y + v.height - 10);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f) << "starts at the top";

    // Cell 16 opens the fifth row, 10 + 4 * 200 = 810 below the content's top and so past the 600
    // viewport. It is still within the screen, so the miss comes from clipping.
    Rect hidden = cells[16]->GetComponent<RectTransform>()->GetWorldRect();
    ASSERT_LT(hidden.y + hidden.height, v.y) << "the last row lies below the viewport";
    EXPECT_EQ(UISystem::HitTest({hidden.x + 20, hidden.y + 20}), nullptr) << "clipped cells take no presses";

    Vector2 at = Centre(cells[5]->GetComponent<RectTransform>());
    float y0 = crt->anchoredPosition().y;
    Down(at);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // Four steps of 50 pixels add up to a drag of 200, one to one with the content at scale 1. The
    // press began on a cell, and the movement turns it into a scroll.
    for (int i = 1; i <= 4; ++i) Move({at.x, at.y + 50.0f * i});
    EXPECT_NEAR(crt->anchoredPosition().y - y0, 200, 0.5f) << "content follows the pointer";
    Up({at.x, at.y + 200});
    EXPECT_EQ(clicks, 0) << "a drag is no click";
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);

    for (int i = 0; i < 4; ++i) MakeButton(content, &clicks);
    // Four more buttons start a sixth row. No frame runs before the check, so the new height of 10
    // + 1080 + 100 + 10 = 1200 has to come from switching the fitter back on.
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    EXPECT_FLOAT_EQ(crt->rect().height, 10 + 6 * 180 + 5 * 20 + 10) << "re-measured on enable";

    // 180 frames are three seconds of game time, and the drag was moving at 50 pixels a frame when
    // it ended.
    for (int i = 0; i < 180; ++i) Frame();  // let it coast and spring back
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.01f) << "the fling ends at the bottom edge";
    // At the bottom, cell 5 is scrolled out above the viewport, where it takes no presses; back at
    // the top it is visible again and the tap counts.
    scroll->SetVerticalNormalizedPosition(1);
    Tap(Centre(cells[5]->GetComponent<RectTransform>()));
    EXPECT_EQ(clicks, 1) << "a tap without moving still clicks a cell";
}

// The keys page a list along its own axis: Home and End of a sideways list go to its left and right ends and leave
// the other axis alone.
TEST_F(UiTest, ScrollKeysMoveAListAlongItsOwnAxis) {
    struct Case {
        bool sideways;
        KeyCode key;
        float along;  // the normalized position along the list's axis after the key
    } cases[] = {
        {false, KeyCode::End, 0},
        {false, KeyCode::Home, 1},
        {true, KeyCode::End, 1},
        {true, KeyCode::Home, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sideways ? "sideways " : "up and down ") + Input::KeyName(c.key));
        Engine::Reset();
        Canvas* canvas = MakeCanvas();
        auto* view = Child("View", canvas->gameObject(), {0.5f, 0.5f}, {}, {600, 400});
        view->AddComponent<UIImage>();
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = c.sideways;
        scroll->vertical = !c.sideways;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        // Larger than the view both ways, so a move along the wrong axis shows.
        auto* content = Child("Content", view, {0, 1}, {}, {2000, 1500});
        content->GetComponent<RectTransform>()->pivot = {0, 1};
        scroll->content = content->GetComponent<RectTransform>();
        view->AddComponent<ScrollKeys>();
        Frame();
        scroll->SetHorizontalNormalizedPosition(0.5f);
        scroll->SetVerticalNormalizedPosition(0.5f);
        Input::BeginFrame();
        Input::FeedKey(c.key);
        Frame();
        float along = c.sideways ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
        float across = c.sideways ? scroll->verticalNormalizedPosition() : scroll->horizontalNormalizedPosition();
        EXPECT_NEAR(along, c.along, 1e-4f);
        EXPECT_NEAR(across, 0.5f, 1e-4f) << "the other axis stays";
    }
}

TEST_F(UiTest, SliderFollowsThePointerAndClampsItsValue) {
    Canvas* canvas = MakeCanvas();
    auto* go = Child("Slider", canvas->gameObject(), {0.5f, 0.5f}, {}, {400, 40});
    go->AddComponent<UIImage>();
    auto* s = go->AddComponent<Slider>();
    s->minValue = 10;
    s->maxValue = 20;
    auto* fill = Child("Fill", go, {0, 0}, {}, {});
    fill->AddComponent<UIImage>();
    s->fillRect = fill->GetComponent<RectTransform>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Frame();
    Rect r = go->GetComponent<RectTransform>()->GetWorldRect();
    Down({r.x + r.width * 0.25f, r.y + 20});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Move({r.x + r.width * 0.75f, r.y + 20});
    Up({r.x + r.width * 0.75f, r.y + 20});
    // A quarter of the way from 10 to 20 is 12.5 and three quarters is 17.5. Releasing at the last
    // position adds no third value, so listeners hear changes and not pointer events.
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 17.5f}));
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->GetWorldRect().width, r.width * 0.75f, 0.01f);
    s->SetValue(99);
    EXPECT_EQ(s->value(), 20);
    s->SetValue(-5);
    EXPECT_EQ(s->value(), 10);
}

TEST(RichTextTest, MarkupSplitsIntoColouredRuns) {
    const Color base = Color::white(), red{1, 0, 0}, green{0, 1, 0}, orange{1, 165 / 255.0f, 0};
    using Run = RichText::Run;
    struct Case {
        std::string in;
        std::vector<Run> want;
    };
    // Nested tags return to the outer colour when the inner one closes, and an unclosed tag runs
    // to the end of the text. Bold and size tags are dropped without splitting the run, while an
    // unknown colour or a lone < stays as literal text. `marked` tells tagged text from text in
    // the base colour.
    const Case cases[] = {
        {"plain", {{"plain", base, false}}},
        {"a<color=#ff0000>b</color>c", {{"a", base, false}, {"b", red, true}, {"c", base, false}}},
        {"<color=orange>go</color>", {{"go", orange, true}}},
        {"<color=\"red\">q</color>", {{"q", red, true}}},
        {"<color=red>a<color=#0f0>b</color>c</color>", {{"a", red, true}, {"b", green, true}, {"c", red, true}}},
        {"<color=red>open", {{"open", red, true}}},
        {"<b>bold</b> <size=40>big</size>", {{"bold big", base, false}}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", base, false}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", base, false}}},
        {"line\n<color=red>two</color>", {{"line\n", base, false}, {"two", red, true}}},
    };
    for (const Case& c : cases) {
        auto got = RichText::Parse(c.in, base);
        ASSERT_EQ(got.size(), c.want.size()) << c.in;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.want[i].text) << c.in;
            EXPECT_EQ(got[i].marked, c.want[i].marked) << c.in;
            EXPECT_NEAR(got[i].color.g, c.want[i].color.g, 1e-3f) << c.in;
            EXPECT_NEAR(got[i].color.r, c.want[i].color.r, 1e-3f) << c.in;
        }
    }
}

TEST_F(UiTest, TextWrapsToItsWidthOnlyWhenAskedTo) {
    Canvas* canvas = MakeCanvas();
    auto* go = Child("Label", canvas->gameObject(), {0.5f, 0.5f}, {}, {300, 100});
    auto* t = go->AddComponent<Text>();
    t->fontSize = 40;
    t->text = "one two three four five";
    // Measured before the mode is changed, so it shows that wrapping is the default.
    // PreferredSize() answers without a frame having run.
    Vector2 wrapped = t->PreferredSize();
    t->horizontalOverflow = Text::WrapMode::Overflow;
    Vector2 single = t->PreferredSize();
    ASSERT_GT(single.y, 0) << "the font loads";
    EXPECT_GT(single.x, 300);
    EXPECT_LE(wrapped.x, 300);
    EXPECT_GT(wrapped.y, 2 * single.y);
    // Overflow mode is still set: it ignores the width but keeps explicit line breaks.
    t->text = "one\ntwo";
    EXPECT_GT(t->PreferredSize().y, 1.5f * single.y) << "line breaks";
}

// A script's press names what it presses: one shown element of that name, or a path of names when it is shared;
// a hidden one, a missing one and a shared bare name press nothing; a registered target answers while it is shown.
TEST_F(UiTest, ScriptTargetsFindOneShownElementByNameOrPath) {
    Canvas* canvas = MakeCanvas();
    GameObject* left = Child("Left", canvas->gameObject(), {0, 0.5f}, {150, 0}, {300, 300});
    GameObject* right = Child("Right", canvas->gameObject(), {1, 0.5f}, {-150, 0}, {300, 300});
    Child("Twin", left, {0.5f, 0.5f}, {0, 0}, {100, 100});
    Child("Twin", right, {0.5f, 0.5f}, {0, 0}, {100, 100});
    Child("Hidden", right, {0.5f, 0.5f}, {0, 0}, {100, 100})->SetActive(false);
    static bool overlayShown;  // the registry outlives the test
    overlayShown = true;
    ScriptTargets::Register("Overlay", []() -> std::optional<Vector2> {
        if (!overlayShown) return std::nullopt;
        return Vector2{7, 9};
    });
    Frame();
    struct Case {
        const char* path;
        bool found;
        Vector2 at;       // when found, screen pixels from the bottom-left
        const char* why;  // when not
    };
    const Case cases[] = {
        {"Left/Twin", true, {300, 960}, ""},          // Left spans 150..450 (pivot on its left edge)
        {"Canvas/Right/Twin", true, {780, 960}, ""},  // Right spans 630..930
        {"Twin", false, {}, "2 UI elements are named 'Twin'"},
        {"Right/Left", false, {}, "no UI element named 'Right/Left'"},
        {"Hidden", false, {}, "no UI element named 'Hidden'"},
        {"Overlay", true, {7, 9}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Vector2 at;
        std::string why;
        ASSERT_EQ(ScriptTargets::Find(c.path, at, why), c.found) << why;
        if (c.found) {
            EXPECT_NEAR(at.x, c.at.x, 0.5f);
            EXPECT_NEAR(at.y, c.at.y, 0.5f);
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
    overlayShown = false;
    Vector2 at;
    std::string why;
    EXPECT_FALSE(ScriptTargets::Find("Overlay", at, why)) << "a target not shown is looked for among the elements";
}
