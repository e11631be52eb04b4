// The platform tests build their scenes on the game's layers and data folder, named as the game names them at boot.
#include "app/GameIdentity.h"

namespace {
const bool g_applied = (GameIdentity::Apply(), true);
}  // namespace
