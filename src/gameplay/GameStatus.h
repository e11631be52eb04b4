#pragma once
/// The play state moved to state/GameStatus.h with the other values of the run; this name still reaches it.
#include "state/GameStatus.h"
