#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/BackdropCache.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WaterDroplet.h"
#include "platform/render/WaterRenderer.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"

namespace {
constexpr Color kClear{0.1f, 0.2f, 0.3f};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0.1f, 0.3f, 0.9f};
constexpr Color kGreen{0, 0.8f, 0.2f};
constexpr Color kYellow{1, 0.9f, 0};

// The tolerance applies to each channel separately and includes its limit; alpha is not compared.
// 0.06 is about 15 steps of an 8-bit channel, which absorbs rounding while keeping the test
// colours apart: kRed and kYellow differ by 0.9 in green.
bool Near(Color a, Color b, float tol = 0.06f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}
std::string Describe(Color c) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", c.r, c.g, c.b);
    return text;
}

// A 180 × 320 frame (a 9 × 16 phone) with a camera at the origin showing 100 pixels per world unit: x in −0.9..0.9,
// y in −1.6..1.6.
class RenderTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body but still run TearDown. The camera
    // is set up only after Init succeeds, so test bodies can use the pointer without checking it.
    void SetUp() override {
        Engine::Reset();
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        ASSERT_TRUE(RenderSystem::Init(true, 180, 320, "render test"));
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 1.6f;
        camera->backgroundColor = kClear;
    }
    // The engine's objects go before the renderer is shut down, the reverse of the order in SetUp.
    // The water's sorting order is a static, so a value changed by one test would otherwise carry
    // over into the next.
    void TearDown() override {
        Engine::Reset();
        RenderSystem::Shutdown();
        WaterRenderer::sortingOrder = 0;
    }

    // The pivot is the middle of the image, so a sprite's position is its centre. The default 20
    // pixels span 0.2 world units, so a square at x = -0.5 reaches from -0.6 to -0.4.
    static std::shared_ptr<Sprite> Square(Color c, int px = 20) {
        Image image(px, px, c);
        return Sprite::FromImage(image, {0.5f, 0.5f});
    }
    SpriteRenderer* AddSprite(Color c, Vector2 at, int order = 0) {
        auto* go = GameObject::Create("sprite");
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Square(c);
        r->sortingOrder = order;
        return r;
    }
    // The layer decides whether the droplet counts as water, so it is a parameter: a test can pass
    // another layer to get a droplet that must stay invisible. Droplets given the same material
    // pointer change colour together when that material is edited.
    static WaterDroplet* AddDroplet(Vector2 at, const std::shared_ptr<Material>& m, const char* layer = "Liquid") {
        auto* go = GameObject::Create("drop");
        go->layer = LayerMask::NameToLayer(layer);
        go->transform()->SetPosition(at);
        auto* d = go->AddComponent<WaterDroplet>();
        d->material = m;
        return d;
    }
    // Requests the draw before running the frame, then reads the result. A fatal assertion cannot
    // be used in a function that returns a value, so a failed read is recorded and the test goes
    // on with whatever the image holds.
    static Image DrawFrame() {
        Engine::RequestDraw();
        Engine::RunFrame(1.0f / 60);
        Image frame;
        EXPECT_TRUE(RenderSystem::ReadPixels(frame));
        return frame;
    }
    // Screen pixel (bottom-left origin) of a world point.
    Color At(const Image& frame, Vector2 world) const {
        // The cast drops the fraction and so picks the pixel containing the point: in the default
        // frame (-0.5, 0.8) is (-0.5 + 0.9) × 100 = 40 across and (0.8 + 1.6) × 100 = 240 up. The
        // frame must have been drawn with the camera and screen size still in force.
        Vector3 s = camera->WorldToScreenPoint(world);
        return frame.GetPixel((int)s.x, (int)s.y);
    }

    Camera* camera = nullptr;
};
}  // namespace

TEST_F(RenderTest, FrameShowsClearColourSpritesByOrderAndOneBodyOfWater) {
    auto water = std::make_shared<Material>(Material{"water", kBlue});
    AddSprite(kRed, {-0.5f, 0.8f});
    // Created later but ordered lower: the yellow square stays under the red one where they overlap.
    AddSprite(kYellow, {-0.45f, 0.8f}, -1);
    // A pool of droplets a radius apart, and one sprite in front of the water by order.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j) AddDroplet({0.2f + i * 0.1f, -1.0f + j * 0.1f}, water);
    // Sits exactly on the last droplet of the pool, at 0.2 + 5 × 0.1 and -1.0 + 2 × 0.1, so red at
    // that point shows that order 1 beats the water's order 0.
    AddSprite(kRed, {0.7f, -0.8f}, 1);
    // A droplet that is not liquid is not drawn.
    AddDroplet({-0.5f, -0.8f}, water, "Default");

    Image frame = DrawFrame();
    ASSERT_EQ(frame.Width(), 180);
    ASSERT_EQ(frame.Height(), 320);
    const struct {
        const char* what;
        Vector2 world;
        Color want;
    } probes[] = {
        {"empty corner", {-0.87f, 1.57f}, kClear},
        {"red sprite centre", {-0.5f, 0.8f}, kRed},
        {"red over the later, lower-ordered yellow", {-0.42f, 0.8f}, kRed},
        {"yellow where only it lies", {-0.37f, 0.8f}, kYellow},
        {"water on a droplet", {0.2f, -1.0f}, kBlue},
        {"water between droplets", {0.45f, -0.95f}, kBlue},
        {"sprite ordered above the water", {0.7f, -0.8f}, kRed},
        {"nothing far above the pool", {0.45f, -0.2f}, kClear},
        {"nothing at the droplet off the liquid layer", {-0.5f, -0.8f}, kClear},
    };
    for (auto& p : probes) {
        Color got = At(frame, p.world);
        EXPECT_TRUE(Near(got, p.want)) << p.what << ": got " << Describe(got) << ", want " << Describe(p.want);
    }
    // Water's colour never shows far from the pool.
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            // Half a pixel is added to test the pixel's centre rather than its lower-left corner.
            Vector3 w = camera->ScreenToWorldPoint({x + 0.5f, y + 0.5f});
            // The top row of droplets is centred at y = -0.8, so -0.5 leaves 0.3 units for the
            // water's soft or rounded edge. The wider tolerance also catches slightly mixed water
            // colours, while the backdrop stays out because its blue is 0.6 lower.
            if (w.y > -0.5f && Near(frame.GetPixel(x, y), kBlue, 0.15f)) {
                ADD_FAILURE() << "water colour at pixel " << x << "," << y;
                // Stops at the first stray pixel; otherwise a large stain would report thousands
                // of failures.
                return;
            }
        }
}

// The water's drawing keeps per-material state between frames; a material that takes over another's place (water
// turned to smoke where it lay) is drawn in full from its first frame.
// A picture decoded ahead, while the window opens, draws as a plain load of it does; one the package lacks is told
// at once, and one that cannot be decoded is told where it is drawn, which then draws nothing.
TEST_F(RenderTest, APictureDecodedAheadDrawsAsALoadedOne) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("brimly-ahead-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Image twoColours(20, 20, kBlue);
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x) twoColours.SetPixel(x, y, kRed);
    std::vector<uint8_t> png = ImageCodec::EncodePNG(twoColours), bad = png;
    for (size_t i = 60; i < bad.size() - 20; ++i) bad[i] ^= 0x5A;  // the header reads, the pixels do not
    ASSERT_TRUE(FileIO::WriteAllBytes((dir / "sky.png").string(), png));
    ASSERT_TRUE(FileIO::WriteAllBytes((dir / "bad.png").string(), bad));
    const std::string package = (dir / "game.assets").string();
    ASSERT_TRUE(AssetPackage::Pack(package, {{"art/sky.png", (dir / "sky.png").string()},
                                             {"art/spare.png", (dir / "sky.png").string()},
                                             {"art/bad.png", (dir / "bad.png").string()}}));
    ASSERT_TRUE(AssetPackage::Open(package));

    EXPECT_TRUE(Texture::DecodeAhead("sky"));
    EXPECT_TRUE(Texture::DecodeAhead("bad"));
    EXPECT_TRUE(Texture::DecodeAhead("spare")) << "never loaded";
    EXPECT_FALSE(Texture::DecodeAhead("missing"));
    EXPECT_TRUE(Debug::Contains("art/missing.png"));
    auto draw = [](const char* name, Vector2 at) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<SpriteRenderer>()->sprite = Sprite::Load(name);
    };
    draw("sky", {-0.4f, 0});
    draw("bad", {0.4f, 0});
    Image frame = DrawFrame();
    const struct {
        const char* what;
        Vector2 world;
        Color want;
    } probes[] = {
        {"the picture's top half", {-0.4f, 0.05f}, kRed},
        {"its bottom half", {-0.4f, -0.05f}, kBlue},
        {"the undecodable picture", {0.4f, 0}, kClear},
    };
    for (auto& p : probes) {
        Color got = At(frame, p.world);
        EXPECT_TRUE(Near(got, p.want)) << p.what << ": got " << Describe(got) << ", want " << Describe(p.want);
    }
    EXPECT_TRUE(Texture::Load("sky")->opaque());
    EXPECT_TRUE(Debug::Contains("cannot decode art/bad.png"));
    Texture::ForgetAhead();
    EXPECT_TRUE(Debug::Contains("art/spare.png was decoded ahead")) << "a picture nothing showed is told";
    EXPECT_FALSE(Debug::Contains("art/sky.png was decoded ahead"));
    AssetPackage::Close();
    fs::remove_all(dir);
}

// The water's drawing keeps per-material state between frames; a material that takes over another's place (water
// turned to smoke where it lay) is drawn in full from its first frame.
TEST_F(RenderTest, AMaterialThatReplacesAnotherWhereItLayIsDrawnInFull) {
    auto water = std::make_shared<Material>(Material{"water", kBlue});
    auto smoke = std::make_shared<Material>(Material{"smoke", kGreen});
    std::vector<WaterDroplet*> pool;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j) pool.push_back(AddDroplet({0.2f + i * 0.1f, -1.0f + j * 0.1f}, water));
    // This frame is part of the setup as well as a check: water must have been drawn once before
    // the swap, or there would be no earlier state for the new material to replace.
    EXPECT_TRUE(Near(At(DrawFrame(), {0.45f, -0.95f}), kBlue));
    for (WaterDroplet* d : pool) d->material = smoke;
    Image frame = DrawFrame();
    // Probes the first droplet, a gap between four droplets and the last droplet, so a partial
    // redraw at either end or in the middle shows up.
    for (Vector2 at : {Vector2{0.2f, -1.0f}, Vector2{0.45f, -0.95f}, Vector2{0.7f, -0.8f}}) {
        Color got = At(frame, at);
        EXPECT_TRUE(Near(got, kGreen)) << "at " << at.x << "," << at.y << ": got " << Describe(got);
    }
}

TEST_F(RenderTest, ReadPixelsRegionCountsFromTheBottomLeft) {
    AddSprite(kRed, {-0.8f, -1.5f});  // covers pixels 0..19 × 0..19
    Image all = DrawFrame();
    Image corner;
    ASSERT_TRUE(RenderSystem::ReadPixels(0, 0, 30, 10, corner));
    ASSERT_EQ(corner.Width(), 30);
    ASSERT_EQ(corner.Height(), 10);
    EXPECT_TRUE(Near(corner.GetPixel(5, 5), kRed));
    // The sprite ends at column 19, so column 25 is backdrop; the region is wide enough to hold
    // both.
    EXPECT_TRUE(Near(corner.GetPixel(25, 5), kClear));
    // An odd number of rows turns over around its middle one: rows 15-19 are red, 20-23 clear.
    Image odd;
    // Nine rows from 15 cover frame rows 15 to 23, so row 0 here is frame row 15 and row 4, the
    // middle one, is frame row 19. Were the rows left upside down, row 0 would be frame row 23 and
    // show the backdrop.
    ASSERT_TRUE(RenderSystem::ReadPixels(0, 15, 30, 9, odd));
    EXPECT_TRUE(Near(odd.GetPixel(5, 0), kRed));
    EXPECT_TRUE(Near(odd.GetPixel(5, 4), kRed));
    EXPECT_TRUE(Near(odd.GetPixel(5, 5), kClear));
    EXPECT_TRUE(Near(odd.GetPixel(5, 8), kClear));
    Image none;
    // The region starts beyond the 180 × 320 frame, so nothing can be read: the call must report
    // failure and leave the image empty.
    EXPECT_FALSE(RenderSystem::ReadPixels(500, 500, 10, 10, none));
    EXPECT_TRUE(none.Empty());
}

TEST_F(RenderTest, AFrameSignatureFollowsWhatWouldBeDrawnAndNothingElse) {
    auto water = std::make_shared<Material>(Material{"water", kBlue});
    SpriteRenderer* red = AddSprite(kRed, {-0.5f, 0.8f});
    AddDroplet({0.2f, -1.0f}, water);
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetWidth(0.1f);
    line->SetPositions({{-0.5f, -0.5f}, {0.5f, -0.5f}});
    auto sign = [] {
        Graphics::BeginSignature();
        Engine::RenderSystems();
        return Graphics::EndSignature();
    };
    GameObject* drop = GameObject::Find("drop");
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool shows;
    };
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"a sprite moved a thousandth of a pixel",
         [&] {
             red->transform()->SetPosition({-0.50001f, 0.8f});
         },
         false},
        {"a sprite moved a pixel",
         [&] {
             red->transform()->SetPosition({-0.49f, 0.8f});
         },
         true},
        {"a sprite's tint",
         [&] {
             red->SetColor({1, 1, 1, 0.5f});
         },
         true},
        {"a droplet moved",
         [&] {
             drop->transform()->SetPosition({0.25f, -1.0f});
         },
         true},
        {"the water's colour", [&] { water->color = kGreen; }, true},
        {"a line's end",
         [&] {
             line->SetPosition(1, {0.6f, -0.5f, 0});
         },
         true},
        {"the backdrop", [&] { camera->backgroundColor = kYellow; }, true},
        // What lies wholly outside the frame is not drawn, so it does not count (a scrolled list's far rows).
        {"a sprite left the frame",
         [&] {
             red->transform()->SetPosition({40, 0.8f});
         },
         true},
        {"a sprite out of the frame moved",
         [&] {
             red->transform()->SetPosition({41, 0.8f});
         },
         false},
        {"a sprite out of the frame changed its tint",
         [&] {
             red->SetColor({0, 0, 1, 1});
         },
         false},
        {"a sprite came back",
         [&] {
             red->transform()->SetPosition({-0.5f, 0.8f});
         },
         true},
    };
    uint64_t last = sign();
    for (const Change& c : changes) {
        c.apply();
        uint64_t now = sign();
        EXPECT_EQ(now != last, c.shows) << c.what;
        last = now;
    }
    Image frame = DrawFrame();
    EXPECT_TRUE(Near(At(frame, {0.25f, -1.0f}), kGreen)) << "signing draws nothing and leaves the real frame alone";
}

// A window signs each frame before drawing it, and the first draws that signed the same for a few frames are then
// copied in from one picture: the frame must be exactly the one drawing everything gives, while they stay the same
// and on the frame one of them changes.
TEST_F(RenderTest, AFrameStartedFromThePictureOfItsSettledDrawsIsTheFrameDrawnInFull) {
    auto water = std::make_shared<Material>(Material{"water", kBlue});
    SpriteRenderer* backdrop = AddSprite(Color::white(), {0, 0}, -2);
    backdrop->transform()->SetLocalScale({8, 15, 1});
    AddSprite(kRed, {-0.5f, 0.8f}, -1);
    // Water (drawn after order 0) and a sprite over it move every frame, as in a pour.
    GameObject* drop = AddDroplet({0.2f, -1.0f}, water)->gameObject();
    SpriteRenderer* mover = AddSprite(kGreen, {0.5f, 0.5f}, 1);
    int frames = 0;
    auto compare = [&](const char* when) {
        ++frames;
        drop->transform()->SetPosition({0.2f + 0.01f * frames, -1.0f});
        mover->transform()->SetPosition({0.5f, 0.5f - 0.01f * frames});
        Graphics::BeginSignature();
        Engine::RenderSystems();
        Graphics::EndSignature();
        Image signedFrame = DrawFrame();
        Image full = DrawFrame();  // not signed: every draw is made
        EXPECT_TRUE(signedFrame.Data() == full.Data()) << when << " (frame " << frames << ")";
        return signedFrame;
    };
    for (int i = 0; i <= BackdropCache::kSettleFrames; ++i) compare("while the first draws settle");
    EXPECT_EQ(BackdropCache::held(), 2) << "the backdrop and the sprite under the water";
    compare("from the picture");
    backdrop->SetColor(kBlue);
    Image changed = compare("on the frame a settled draw changed");
    EXPECT_EQ(BackdropCache::held(), 0);
    EXPECT_TRUE(Near(At(changed, {0.5f, -0.5f}), kBlue)) << "the backdrop's new tint shows at once";
    for (int i = 0; i <= BackdropCache::kSettleFrames; ++i) compare("settling again");
    EXPECT_EQ(BackdropCache::held(), 2);
}

TEST_F(RenderTest, AnyWindowShowsAPortraitFrameWithBarsOfTheBackdropAndPointsMapBothWays) {
    struct Case {
        int w, h;
        PixelRect want;
    };
    // The expected sizes keep the height between 16/9 and about 21/9 of the width. At 900 × 500
    // the width is 500 × 9/16 = 281 and the left bar (900 - 281) / 2 = 309, fractions dropped; at
    // 400 × 1400 the height is 400 × 21/9 = 933 and the bar 233.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},  // a 9 × 16 phone fills it
        {1080, 2340, {0, 0, 1080, 2340}},  // so does a taller phone
        {900, 500, {309, 0, 281, 500}},    // wide: bars left and right
        {700, 900, {97, 0, 506, 900}},
        {400, 1400, {0, 233, 400, 933}},  // taller than any phone: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(Letterbox::Fit(c.w, c.h), c.want);
    }
    camera->backgroundColor = kYellow;
    AddSprite(kRed, {0, 0});
    RenderSystem::OnResize(900, 500);
    // Screen sizes describe the fitted frame, not the 900 × 500 window, so code that lays things
    // out by them never counts the bars.
    EXPECT_EQ(Screen::width(), 281);
    EXPECT_EQ(Screen::height(), 500);
    EXPECT_EQ(RenderSystem::frameWidth(), 281);
    // Output pixels (top-left origin) to frame pixels (bottom-left) and back; off the frame is off it.
    bool inside = false;
    // The left bar's 309 is taken off x, giving 10, and y is turned over within the frame's
    // height: 500 - 20 = 480.
    Vector2 s = Letterbox::OutputToScreen({309 + 10, 20}, &inside);
    EXPECT_TRUE(inside);
    EXPECT_EQ(s, (Vector2{10, 480}));
    EXPECT_EQ(Letterbox::ScreenToOutput(s), (Vector2{319, 20}));
    // x = 100 lies in the left bar, which ends at 309.
    Letterbox::OutputToScreen({100, 250}, &inside);
    EXPECT_FALSE(inside);

    std::string shot = testing::TempDir() + "/letterbox.png";
    // The request must come before the frame is drawn, as the file is read straight after
    // DrawFrame.
    RenderSystem::RequestScreenshot(shot);
    DrawFrame();
    std::vector<uint8_t> png;
    Image out;
    ASSERT_TRUE(FileIO::ReadAllBytes(shot, png));
    ASSERT_TRUE(ImageCodec::Decode(png, out));
    // The screenshot holds the whole window with its bars, so it is 900 wide although the frame is
    // 281.
    ASSERT_EQ(out.Width(), 900);
    ASSERT_EQ(out.Height(), 500);
    EXPECT_TRUE(Near(out.GetPixel(20, 250), kYellow)) << "bars take the backdrop colour";
    EXPECT_TRUE(Near(out.GetPixel(880, 250), kYellow));
    EXPECT_TRUE(Near(out.GetPixel(450, 250), kRed)) << "the frame sits in the middle";
    std::remove(shot.c_str());
}

TEST_F(RenderTest, ScreenAndWorldPointsRoundTripAtTwoScreenSizes) {
    camera->orthographicSize = 9.6f;
    camera->transform()->SetPosition({1.5f, -2});
    // Both sizes have shapes that fill the window without bars, as 1200 / 540 is about 2.22. The
    // width assertion below relies on this.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{540, 1200}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        RenderSystem::OnResize(w, h);
        ASSERT_EQ(Screen::width(), w);
        Vector3 centre = camera->ScreenToWorldPoint({w / 2.0f, h / 2.0f});
        EXPECT_NEAR(centre.x, 1.5f, 1e-4f);
        EXPECT_NEAR(centre.y, -2, 1e-4f);
        Vector3 topLeft = camera->ScreenToWorldPoint({0, (float)h});
        // The orthographic size is half the view's height, and the half width follows from the
        // aspect: 9.6 × 1080 / 1920 = 5.4 puts the left edge at -3.9, and 540 × 1200 gives 4.32
        // and -2.82.
        EXPECT_NEAR(topLeft.x, 1.5f - 9.6f * w / h, 1e-3f);
        EXPECT_NEAR(topLeft.y, -2 + 9.6f, 1e-3f);
        // The last point lies left of the view at both sizes, so the mapping must hold off screen
        // too and not clamp.
        for (Vector3 p : {Vector3{0, 0}, Vector3{3.25f, 7.5f}, Vector3{-4, -11}}) {
            Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            EXPECT_EQ(back.z, 0);
        }
    }
}

TEST_F(RenderTest, ALinesEdgeFadesOverItsFeatherInsteadOfStepping) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetWidth(0.2f);  // 20 pixels: the upper edge lies at screen row 160.3 + 10
    line->SetColor(kGreen);
    line->SetPositions({{-0.6f, 0.003f}, {0.6f, 0.003f}});
    // Row 170's centre lies a fifth of a pixel beyond the edge: a hard edge leaves it clear, a feathered one
    // covers part of it, and the row inside stays the line's own colour either way.
    const struct {
        const char* what;
        float feather;
        bool blended;
    } cases[] = {{"hard edge", 0, false}, {"feathered edge", 1.2f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        line->featherPixels = c.feather;
        Image frame = DrawFrame();
        Color inside = frame.GetPixel(90, 165), edge = frame.GetPixel(90, 170);
        EXPECT_TRUE(Near(inside, kGreen)) << Describe(inside);
        EXPECT_EQ(!Near(edge, kClear, 0.02f) && !Near(edge, kGreen, 0.02f), c.blended) << Describe(edge);
    }
}

TEST_F(RenderTest, AZigzagLineLeavesNoPixelOpenAlongItsPath) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetWidth(0.1f);
    line->SetColor(kGreen);
    // Sharp bends a pixel off a straight run: where a join met its bands edge to edge, a pixel stayed open.
    std::vector<Vector3> pts;
    for (int i = 0; i < 14; ++i)
        pts.push_back({-0.8f + i * 0.12f, -1.0f + i * 0.05f + 0.002f * (i % 3) + 0.07f * (i % 2)});
    line->SetPositions(pts);
    for (float feather : {0.0f, 1.2f}) {
        SCOPED_TRACE(feather);
        line->featherPixels = feather;
        Image frame = DrawFrame();
        int open = 0;
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            for (float t = 0; t <= 1; t += 0.02f)
                for (float o = -0.03f; o <= 0.031f; o += 0.01f) {
                    Vector3 p = pts[i] + (pts[i + 1] - pts[i]) * t;
                    if (!Near(At(frame, {p.x, p.y + o}), kGreen, 0.1f)) ++open;
                }
        EXPECT_EQ(open, 0);
    }
}

TEST_F(RenderTest, LineCoversItsPathWithRoundJoinsAndCaps) {
    auto* go = GameObject::Create("line");
    go->transform()->SetPosition({0.1f, 0.2f});
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;  // points follow the object: drawn shifted by (0.1, 0.2)
    line->SetWidth(0.2f);         // 20 pixels
    line->SetColor(kGreen);
    line->SetPositions({{-0.7f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.8f}});
    Image frame = DrawFrame();
    // Must equal the object's position, since the probes below are given in the line's own
    // coordinates.
    const Vector2 off{0.1f, 0.2f};
    const struct {
        const char* what;
        Vector2 local;
        bool green;
    } probes[] = {
        {"start", {-0.7f, -0.5f}, true},
        {"middle of the first segment", {-0.1f, -0.5f}, true},
        {"within the half width", {-0.1f, -0.42f}, true},
        {"outer corner of the bend (round join)", {0.56f, -0.56f}, true},
        {"up the second segment", {0.5f, 0.3f}, true},
        {"end cap beyond the last point", {0.5f, 0.87f}, true},
        {"start cap beyond the first point", {-0.77f, -0.5f}, true},
        {"beyond the half width", {-0.1f, -0.63f}, false},
        {"inside the bend", {0.3f, 0.0f}, false},
        {"square corner a round cap leaves empty", {-0.785f, -0.585f}, false},
        {"square corner a round join leaves empty", {0.585f, -0.585f}, false},
    };
    // The radius is 0.1. The join probe 0.06 out on both axes is about 0.085 from the corner and
    // so covered, while 0.085 out on both axes is about 0.12 away and so empty, though a square
    // corner would fill it.
    for (auto& p : probes) {
        Color got = At(frame, p.local + off);
        EXPECT_EQ(Near(got, kGreen), p.green) << p.what << ": got " << Describe(got);
    }
}

TEST_F(RenderTest, DashedLineLeavesGapsAndItsArrowheadPointsTheWayItRuns) {
    auto* line = GameObject::Create("hint")->AddComponent<LineRenderer>();
    line->SetWidth(0.1f);
    line->SetColor(kGreen);
    line->dashLength = 0.2f;
    line->gapLength = 0.2f;
    // The path is 1.6 long, far less than this spacing, so no second arrowhead fits along it.
    line->arrowSpacing = 10;  // one arrowhead, at the end
    line->arrowSize = 0.3f;
    line->SetPositions({{-0.8f, 0}, {0.8f, 0}});
    Image frame = DrawFrame();
    const struct {
        const char* what;
        Vector2 at;
        bool green;
    } probes[] = {
        {"first dash", {-0.7f, 0}, true},
        {"first gap", {-0.5f, 0}, false},
        {"second dash", {-0.3f, 0}, true},
        {"arrowhead, wider than the line", {0.62f, 0.08f}, true},
        {"arrowhead tip beyond the last point", {0.84f, 0}, true},
        {"beside the arrowhead", {0.62f, 0.14f}, false},
        {"no arrowhead at the start", {-0.7f, 0.08f}, false},
    };
    // Dashes start at -0.8, so the first covers -0.8 to -0.6, the gap runs to -0.4 and the second
    // dash to -0.2; the probes take their centres. The line reaches only 0.05 to the side, so
    // green at 0.08 can come only from the arrowhead.
    for (auto& p : probes) {
        Color got = At(frame, p.at);
        EXPECT_EQ(Near(got, kGreen), p.green) << p.what << ": got " << Describe(got);
    }
}

// A small line that stays the same (a cup's gauge ring) is drawn from a picture of itself once it has settled: the
// frame must look as it did while the line was drawn as triangles, and a change to the line shows at once.
TEST_F(RenderTest, ASettledSmallLineDrawnFromItsPictureLooksAsItsTrianglesDid) {
    AddSprite(kYellow, {0, 0}, -1)->transform()->SetLocalScale({8, 15, 1});
    auto* ring = GameObject::Create("ring")->AddComponent<LineRenderer>();
    ring->SetWidth(0.08f);
    ring->SetColor({1, 1, 1, 0.6f});
    std::vector<Vector3> circle;
    for (int i = 0; i <= 60; ++i) {
        float a = 2 * 3.14159265f * (float)i / 60;
        circle.push_back({0.36f * std::cos(a), 0.36f * std::sin(a), 0});
    }
    ring->SetPositions(circle);
    auto* long_ = GameObject::Create("long line")->AddComponent<LineRenderer>();
    long_->SetWidth(0.1f);
    long_->SetPositions({{-0.8f, -1.2f}, {0.8f, 1.2f}});
    const Image triangles = DrawFrame();
    ASSERT_FALSE(ring->drawnFromPicture());
    Image settled;
    for (int i = 0; i < LineRenderer::kSettleFrames; ++i) settled = DrawFrame();
    ASSERT_TRUE(ring->drawnFromPicture());
    EXPECT_FALSE(long_->drawnFromPicture()) << "a line whose box is larger than a picture stays triangles";
    int worst = 0;
    for (size_t i = 0; i < settled.Data().size(); ++i)
        worst = std::max(worst, std::abs((int)settled.Data()[i] - (int)triangles.Data()[i]));
    EXPECT_LE(worst, 4) << "channel levels between the picture and the triangles";
    // The ring's far side moves out: drawn from the new mesh, not the old picture.
    circle[30] = {-0.6f, 0, 0};
    ring->SetPositions(circle);
    Image moved = DrawFrame();
    EXPECT_FALSE(ring->drawnFromPicture());
    const Color over{1, 0.6f + 0.4f * kYellow.g, 0.6f};  // the ring's white at 0.6 over the yellow
    EXPECT_TRUE(Near(At(moved, {-0.6f, 0}), over)) << "got " << Describe(At(moved, {-0.6f, 0}));
}

TEST_F(RenderTest, BurstParticlesDieAfterTheirLifetime) {
    auto* go = GameObject::Create("burst");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->burstCount = 25;
    ps->lifetimeMin = 0.2f;
    ps->lifetimeMax = 0.4f;
    ps->gravity = 9.8f;
    // The burst goes off during the first frame, and even the shortest lifetime, 0.2 s, outlasts
    // that 1/60 s step, so all 25 are still alive.
    Engine::RunFrame(1.0f / 60);
    EXPECT_EQ(ps->aliveCount(), 25);
    // 30 steps of 1/60 s pass the longest lifetime of 0.4 s. A count of zero also shows that the
    // burst does not repeat by itself.
    for (int i = 0; i < 30; ++i) Engine::RunFrame(1.0f / 60);  // half a second
    EXPECT_EQ(ps->aliveCount(), 0);
    // Emitted particles count at once, with no frame in between, and a system whose burst has died
    // out can still emit.
    ps->Emit(3);
    EXPECT_EQ(ps->aliveCount(), 3);
}

TEST(RendererChoiceTest, SoftwareOpenGLDrawsInSoftwareARealGpuIsKeptAndASettingForcesEither) {
    const struct {
        const char* mode;
        bool gpuDevice;
        const char* gl;  // what OpenGL names itself; nullptr: it must not be asked
        bool software;
    } cases[] = {
        {"auto", false, nullptr, true},  // no device node: OpenGL can only be software, no context is made to ask
        {"auto", true, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"auto", true, "softpipe", true},
        {"auto", true, "Software Rasterizer", true},
        {"auto", true, "", true},  // no OpenGL at all
        {"auto", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"auto", true, "NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"software", true, nullptr, true},
        {"accelerated", false, nullptr, false},
        {"accelerated", true, nullptr, false},
    };
    for (auto& c : cases) {
        RendererMode mode;
        ASSERT_TRUE(RendererChoice::ParseMode(c.mode, mode));
        bool asked = false;
        RendererChoice r = RendererChoice::Choose(mode, c.gpuDevice, [&] {
            asked = true;
            return std::string(c.gl ? c.gl : "");
        });
        EXPECT_EQ(r.software, c.software) << c.mode << " " << (c.gl ? c.gl : "-");
        EXPECT_EQ(asked, c.gl != nullptr) << c.mode << " " << (c.gl ? c.gl : "-");
        EXPECT_FALSE(r.why.empty());
    }
    RendererMode mode;
    EXPECT_FALSE(RendererChoice::ParseMode("opengl", mode));
}
