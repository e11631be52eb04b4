#pragma once
/// A level the play scene builds from its content instead of by number: a player's own level, or the editor's
/// level under test. The caller arms a request and loads "MainGame"; the scene takes it as it starts, plays it as
/// it plays the stock levels, and leaves what happened in the outcome. Restarting the level arms it again; any
/// other way into the play scene (the level selection) finds none and builds a stock level. Both live in the register
/// of process-wide values (PlayState::armedLevel, PlayState::playedOutcome).
#include <memory>
#include <string>
#include <vector>

#include "gameplay/LevelFormat.h"
#include "gameplay/Solution.h"

namespace PlayedLevel {
struct Request {
    LevelData level;                     // what is built (its ThreeStarLength sets the ink meter)
    std::string title;                   // shown in place of the level number
    std::string starsKey;                // store key of the best stars of the level; empty: the result is kept nowhere
    std::string previewPath;             // the start picture is written here as the level starts; empty: none is taken
    bool record = false;                 // keep the strokes with their frames in the outcome
    std::vector<HintFile::Line> hint;    // what the hint board draws (the level's solution); empty: no hint
    std::string backScene = "MyLevels";  // loaded after a win, and by the level-selection button
    bool homeGoesBack = false;           // the home button (and the pause card's) goes to backScene too
};

struct Outcome {
    bool played = false;  // the scene built the request
    bool won = false;
    int stars = 0;
    float ink = 0;                        // world units drawn in the play that ended
    std::vector<SolutionStroke> strokes;  // with record: every stroke drawn, frames from the scene's first frame
};

/// Arms a request for the next play scene (replacing one not yet taken) and clears the outcome.
void Arm(Request r);
/// Arms the same request again (the scene restarting its level).
void Arm(std::shared_ptr<const Request> r);
/// The armed request, taken by the play scene as it starts; none when nothing is armed.
std::shared_ptr<const Request> Take();
/// Drops an armed request (leaving for a stock level).
void Disarm();
/// What became of the last request the play scene took.
Outcome& Last();
}  // namespace PlayedLevel
