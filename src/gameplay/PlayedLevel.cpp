#include "gameplay/PlayedLevel.h"

#include <utility>

#include "state/PlayState.h"

namespace PlayedLevel {
void Arm(Request r) { Arm(std::make_shared<const Request>(std::move(r))); }
void Arm(std::shared_ptr<const Request> r) {
    PlayState::armedLevel = std::move(r);
    Last() = Outcome();
}
std::shared_ptr<const Request> Take() { return std::exchange(PlayState::armedLevel, nullptr); }
void Disarm() { PlayState::armedLevel = nullptr; }
Outcome& Last() {
    if (!PlayState::playedOutcome) PlayState::playedOutcome = std::make_shared<Outcome>();
    return *PlayState::playedOutcome;
}
}  // namespace PlayedLevel
