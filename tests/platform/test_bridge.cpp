#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/bridge/AddressOpener.h"
#include "platform/bridge/DesktopShareBridge.h"
#include "platform/core/Engine.h"

namespace {
class DesktopShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Engine::SetHeadless(true);
        AddressOpener::ClearOpened();
    }
    void TearDown() override {
        AddressOpener::ClearOpened();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static std::string Clipboard() {
        char* t = SDL_GetClipboardText();
        std::string s = t ? t : "";
        SDL_free(t);
        return s;
    }
};
}  // namespace

// The text lands on the clipboard as it is, and the mail draft carries subject and text with every character
// that means something in an address (quotes, &, ?, =, #, %, +, /, :, spaces, line breaks, non-ASCII) escaped.
TEST_F(DesktopShareTest, TextGoesToTheClipboardAndAnEscapedMailDraftIsOffered) {
    ShareIntent intent;
    intent.PutExtra("EXTRA_SUBJECT", "It's 'Brimly' & more?");
    intent.PutExtra("EXTRA_TITLE", "TITLE");
    intent.PutExtra("EXTRA_TEXT", "a+b=c #1 50%\n\xC3\xA9 x\r\ny https://s.example/details?id=com.b");
    DesktopShareBridge bridge;
    EXPECT_EQ(bridge.StartChooser(intent), ShareBridge::Outcome::CopiedToClipboard);
    EXPECT_EQ(Clipboard(), intent.Extra("EXTRA_TEXT"));
    ASSERT_EQ(AddressOpener::opened().size(), 1u);
    EXPECT_EQ(AddressOpener::opened()[0],
              "mailto:?subject=It%27s%20%27Brimly%27%20%26%20more%3F"
              "&body=a%2Bb%3Dc%20%231%2050%25%0D%0A%C3%A9%20x%0D%0Ay%20https%3A%2F%2Fs.example%2Fdetails%3Fid%3Dcom.b");
}
