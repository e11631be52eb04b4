#include "gameplay/PlayedLevel.h"

#include <utility>

namespace {
std::shared_ptr<const PlayedLevel::Request> g_armed;
PlayedLevel::Outcome g_last;
}  // namespace

namespace PlayedLevel {
void Arm(Request r) {
    g_armed = std::make_shared<const Request>(std::move(r));
    g_last = Outcome();
}
void Arm(std::shared_ptr<const Request> r) {
    g_armed = std::move(r);
    g_last = Outcome();
}
std::shared_ptr<const Request> Take() { return std::exchange(g_armed, nullptr); }
void Disarm() { g_armed = nullptr; }
Outcome& Last() { return g_last; }
}  // namespace PlayedLevel
