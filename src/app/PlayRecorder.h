#pragma once
/// Records every play of a level (each start of the play scene) in a file of its own: the input from the
/// play's first frame on, with the level and the seed its randomness was set to, so that a play that went
/// wrong (a restart nobody asked for, a loss) can be played again on its own from a fresh start:
///
///     brimly --headless --start-scene MainGame --set-pref curLevel=L --seed S --script FILE
///
/// Debug runs record into plays/ of their data folder; the soak into a folder of its own.
#include <string>

#include "platform/input/InputScript.h"

class PlayRecorder {
public:
    /// Records the plays from now on into folder (made when missing), keeping its newest `keep` records
    /// (0: all). Play n of the run sets the game's randomness to firstSeed + n − 1 as it starts, so the first
    /// play of a run is exactly what the run's seed gives, and every later one can be given the same seed
    /// alone. False (with a log line) when the folder cannot be made.
    static bool Start(const std::string& folder, unsigned firstSeed, int keep);
    /// Ends the current play's record and stops recording.
    static void Stop();
    static bool active();
    /// A scene has been built: the play scene starts a new play (and ends the last), any other ends it.
    static void OnSceneLoaded(const std::string& scene);
    /// An input event of this frame (from the input recorder hook).
    static void OnInput(const ScriptEvent& e);
    /// Plays started since Start.
    static int plays();
    /// The record of the current (or last) play; empty before the first.
    static const std::string& playFile();
    /// The seed the current (or last) play started with.
    static unsigned playSeed();

    /// The scene a play is.
    static constexpr const char* kPlayScene = "MainGame";
};
