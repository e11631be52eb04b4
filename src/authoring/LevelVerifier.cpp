#include "authoring/LevelVerifier.h"

#include <cstdio>

int LevelVerifier::Main(const Boot::Options&, int, char**) {
    std::fprintf(stderr, "level verification is not available yet\n");
    return 1;
}
