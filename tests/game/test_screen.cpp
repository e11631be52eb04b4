#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/image/Image.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasScaler.h"
#include "screen/CanvasScalerScript.h"
#include "screen/FullScreen.h"
#include "screen/Helper.h"
#include "support/TestHost.h"

TEST(HelperTest, TabletsAreLargeScreensWithALongDiagonal) {
    const struct {
        float w, h, dpi;
        bool tablet;
    } cases[] = {
        {1080, 1920, 420, false},  // about 5.2 inches
        {1536, 2048, 264, true},   // about 9.7 inches
        {600, 1024, 100, true},    // larger side 1024, about 11.9 inches
        {480, 799, 50, false},     // below 800 pixels whatever the diagonal
        {800, 480, 0, true},       // no density reported: an endless diagonal
        {799, 480, 0, false},
    };
    for (auto c : cases) EXPECT_EQ(Helper::IsTablet(c.w, c.h, c.dpi), c.tablet) << c.w << "x" << c.h << "@" << c.dpi;

    TestHost host({.startScene = "Menu"});
    Screen::Set(1536, 2048, 264);
    EXPECT_TRUE(Helper::IsTablet(-1, -1, -1)) << "-1 takes the screen's own values";
    EXPECT_TRUE(Helper::IsTablet(-1, 2048, -1));
    EXPECT_FALSE(Helper::IsTablet(-1, -1, 1000));
}

TEST(HelperTest, NumbersShortenToThousandsAndMillionsWithHalvesToEven) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {999, "999"},    {1000, "1K"},      {1500, "1.5K"}, {1250, "1.2K"},  {2345678, "2.35M"},
        {1000000, "1M"}, {999999, "1000K"}, {0, "0"},       {12.5f, "12.5"}, {-40, "-40"},
    };
    for (auto c : cases) EXPECT_EQ(Helper::FormatNumber(c.value), c.text) << c.value;
    EXPECT_EQ(Helper::RoundUp(12.5, 0), 12);
    EXPECT_EQ(Helper::RoundUp(13.5, 0), 14);
    EXPECT_DOUBLE_EQ(Helper::RoundUp(2.345678, 2), 2.35);
}

TEST(HelperTest, ColoursParseFromHtmlTextAndFallBackToWhite) {
    Color c = Helper::SetColor("#28BEF3");
    EXPECT_NEAR(c.r, 0x28 / 255.0f, 1e-4f);
    EXPECT_NEAR(c.b, 0xF3 / 255.0f, 1e-4f);
    EXPECT_EQ(Helper::SetColor("not a colour"), Color::white());
}

TEST(ScreenTest, CanvasesMatchTheHeightOnTabletsAndTheWidthOnPhones) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    struct Case {
        int w, h;
        float dpi, match;
    };
    const Case cases[] = {
        {1536, 2048, 264, 1},  // a tablet
        {1080, 1920, 420, 0},  // a phone
        {1440, 3200, 515, 0},  // a large tall phone counts as a tablet, but the layout would lose its sides
        {760, 1773, 100, 0},   // a tall desktop window likewise
        {1080, 1920, 100, 1},  // a desktop window of the layout's own shape
    };
    std::vector<CanvasScaler*> scalers;
    for (const char* name : {"Canvas", "SceneTransition"}) {
        GameObject* g = host.Find(name);
        ASSERT_NE(g, nullptr) << name;
        ASSERT_NE(g->GetComponent<CanvasScalerScript>(), nullptr) << name;
        scalers.push_back(g->GetComponent<CanvasScaler>());
        EXPECT_EQ(scalers.back()->matchWidthOrHeight, 0) << name;
    }
    for (const Case& c : cases) {
        Screen::Set(c.w, c.h, c.dpi);
        host.Step();  // a screen of another size or density picks again
        for (CanvasScaler* scaler : scalers)
            EXPECT_EQ(scaler->matchWidthOrHeight, c.match)
                << scaler->gameObject()->name << " " << c.w << "x" << c.h << "@" << c.dpi;
    }
}

TEST(ScreenTest, FullScreenSpansTheViewHeightInPortraitAndTheWidthInLandscape) {
    const struct {
        int w, h;
        float factor;
    } cases[] = {
        {500, 1000, 2.5f},  // a view 10 units high with aspect 0.5, the sprite 4 units high
        {1000, 500, 10},    // landscape: 20 units wide over a sprite 2 units wide
    };
    TestHost host({.startScene = "Menu"});
    host.Step();
    for (auto c : cases) {
        Screen::Set(c.w, c.h, 420);  // the camera's aspect follows the screen
        Camera::main()->orthographicSize = 5;
        GameObject* g = GameObject::Create("Backdrop");
        g->transform()->SetPosition({3, 2, 1});
        g->transform()->SetLocalScale({1, 2, 1});
        g->AddComponent<SpriteRenderer>()->sprite =
            Sprite::FromImage(Image(200, 400, Color::white()), {0.5f, 0.5f}, 100);
        g->AddComponent<FullScreen>();
        EXPECT_EQ(g->transform()->position(), (Vector3{0, 0, 0}));
        EXPECT_FLOAT_EQ(g->transform()->localScale().x, c.factor) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(g->transform()->localScale().y, 2 * c.factor) << "the old scale is kept in proportion";
        EXPECT_EQ(g->transform()->localScale().z, 0);
        Camera::main()->orthographicSize = 10;  // the view doubles (a resized window): fitted again
        g->GetComponent<FullScreen>()->LateUpdate();
        EXPECT_FLOAT_EQ(g->transform()->localScale().x, 2 * c.factor);
        DestroyImmediate(g);
    }
}
