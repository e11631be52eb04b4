#pragma once
/// Tells the player when a change could not be stored: a win, a purchase, a hint or a gift made while the
/// store is held by another copy of the game, full or unreadable. Lives for the whole run.
#include <cstdint>

#include "platform/core/Component.h"

class SaveNotice : public Component {
public:
    /// The note shown; one covers every kind of change.
    static constexpr const char* kMessage = "Progress could not be saved";
    /// Seconds the note stays, and the least real time between two notes (a failing store fails every write).
    static constexpr float kSeconds = 2.5f;

    /// Builds the run's notice once (a second call does nothing).
    static void Create();
    /// The failures so far have been told to the player in another way; only later ones bring the note.
    static void Told();

    void Update() override;

private:
    static inline uint64_t _seen = 0;
    double _shownAt = -1e9;
};
