// Linked into the game only by the level-authoring build: the play scene gets its authoring keys at start-up.
#include "authoring/AuthoringKeys.h"

namespace {
const bool g_registered = (AuthoringKeys::Register(), true);
}  // namespace
