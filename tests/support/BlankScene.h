#pragma once
/// A host whose current scene is empty but for a camera and one canvas, for testing UI pieces on their own.
#include "support/TestHost.h"

class Transform;

class BlankScene {
public:
    BlankScene();
    TestHost host;
    /// The scene's canvas (sorting order 0).
    Transform* canvas = nullptr;
};
