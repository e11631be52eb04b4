#pragma once
/// Erasing all progress: the question first, then the private data folder and every key of the store go
/// together, and a note says what happened. The settings (volumes, window, motion) are not progress and stay.
#include <functional>

namespace EraseProgress {
/// The question's texts and the note after an erase (seconds on screen).
inline constexpr const char* kTitle = "Erase all progress?";
inline constexpr const char* kDescription = "Levels, stars, hints and the items you chose will be gone for good.";
inline constexpr const char* kErasedMessage = "All progress erased";
/// Said instead when the store could not be changed (another copy holds it, the disk refuses): nothing is lost.
inline constexpr const char* kEraseFailedMessage = "Could not erase: your progress is kept";
inline constexpr float kErasedSeconds = 2.5f;

/// Asks; only "Yes" erases, then the note shows and afterErase runs (the screen shows the fresh state). An
/// erase that failed changed nothing: its note says so, and afterErase does not run.
void Ask(std::function<void()> afterErase);
/// Deletes the private data folder and every key of the store together; false when nothing was erased.
bool EraseAll();
}  // namespace EraseProgress
