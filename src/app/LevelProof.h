#pragma once
/// The proof of a player's level: its solution replayed headless in a game of its own, from a fresh store, as the
/// stock levels are checked. A level is listed only when the replay as recorded wins within its three-star length
/// on every one of kSeeds seeds, and the replays drawn a little off (every point moved, drawn slower or faster) still
/// win four times in five.
#include <functional>
#include <string>

#include "playerlevels/PlayerLevel.h"

namespace LevelProof {
/// Seeds of the game's randomness (where the droplets appear) the recorded drawing is replayed on, each to win
/// within the three-star length; then replays drawn a little off, and how far off (screen pixels). The stock levels'
/// check uses the same.
inline constexpr int kSeeds = 12;
inline constexpr int kRobustRuns = 20;
inline constexpr float kJitterPixels = 4;
/// Game time a run goes on after its last stroke before it counts as lost.
inline constexpr float kSecondsAfterStrokes = 40;

struct RunOptions {
    unsigned seed = 1;        // the game's randomness (where the droplets appear)
    float jitterPixels = 0;   // each point moved by up to this many screen pixels (seeded)
    float speed = 1;          // each stroke drawn this many times as fast as it was recorded
    std::string keepDataDir;  // the run's data folder, left in place; empty: a temporary one
    bool record = false;      // keep the strokes the line drawer saw, with their frames
};

struct Result {
    bool won = false;
    int stars = 0;
    float ink = 0;                        // world units drawn
    std::string why;                      // for a lost run
    std::vector<SolutionStroke> strokes;  // with record
};

/// Plays the level once by replaying its solution: each stroke pressed at its recorded frame (later, when the
/// stroke before it is drawn slower and still going), its points at their frames, released at its last. Boots the
/// engine for the run and shuts it down after: nothing else may run in this process meanwhile.
Result Replay(const PlayerLevel& level, const RunOptions& o);
/// The drawing speed of robustness run k: 0.5 to 2, fixed by k.
float RunSpeed(unsigned k);
/// Wins a robustness test of runs replays needs: four in five.
int RobustNeeded(int runs);

struct Verdict {
    bool listed = false;
    std::string reason;  // in the player's words, for a level that is not listed
    float ink = 0;       // of the plain replay
    int wins = 0;        // of the kRobustRuns replays drawn a little off
};
/// The whole check; progress(done, total) after each replay.
Verdict Prove(const PlayerLevel& level, const std::function<void(int, int)>& progress = {});
/// Photographs the level as it starts, as the play scene does the first time it is played, into file (a JPEG);
/// boots the engine for it as Replay does. False when no picture was written.
bool StartPicture(const PlayerLevel& level, const std::string& file);
/// Reads a shared file and proves it; the verdict's reason is the file's when it does not read.
Verdict ProveFile(const std::string& path, PlayerLevel* level = nullptr,
                  const std::function<void(int, int)>& progress = {});
}  // namespace LevelProof
