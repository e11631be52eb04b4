#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "support/TestHost.h"

// Every scene finds each picture it asks for: a missing one is drawn as a grey square (the editor's delete button
// once was one).
TEST(SceneArtTest, EveryScenesPicturesAreInThePackage) {
    for (const char* scene :
         {"Menu", "ChooseLevel", "MainGame", "Victory", "Choose", "Editor", "Settings", "MyLevels"}) {
        SCOPED_TRACE(scene);
        Debug::ClearCaptured();
        TestHost host({.startScene = scene, .prefs = {{"LevelOpen", "101"}, {"curLevel", "100"}}});
        host.Step(2);
        for (const auto& e : Debug::Captured()) EXPECT_EQ(e.message.find("no asset"), std::string::npos) << e.message;
    }
}
