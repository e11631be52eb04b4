#pragma once
/// Plays levels headless by drawing their hint lines and reports each result (--verify-levels).
#include "app/Boot.h"

namespace LevelVerifier {
int Main(const Boot::Options& o, int argc, char** argv);
}
