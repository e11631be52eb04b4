#include <gtest/gtest.h>
TEST(UiBuild, Compiles) {}
