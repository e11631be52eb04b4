#pragma once
/// The simulated ad networks' shared service: their worker threads, the frame clock their answers keep to,
/// work handed to the main thread, and the systems that poll and draw the shown ads.
#include <functional>
#include <string>

class SdkThread;

namespace AdSim {
/// Registers the systems with the engine and notes the main thread. Settings come from AdSimSettings.
void Init(bool headless);
/// Stops the workers (unanswered requests are dropped) and removes what is shown.
void Shutdown();
bool headless();
/// The worker of a network ("first", "second"), started at its first use, in the delivery the settings ask for.
SdkThread& Worker(const std::string& network);
/// Whether a network's answers run free of the frames ("delivery=free"): they come on the clock while frames run,
/// and a run no longer replays exactly.
bool FreeRunning(const std::string& network);
bool onMainThread();
/// Runs fn on the main thread: at once when called there, else at the start of the next frame.
void RunOnMain(std::function<void()> fn);
/// Frames from a request to its answer (the latency setting at 60 frames a second, at least one).
int LatencyFrames(const std::string& network);
/// Whether the next load of a network fills: a fixed sequence per network and run, so runs replay.
bool NextFills(const std::string& network);
/// Runs fn at every Shutdown (an SDK forgets its state for the next run).
void AddShutdownHook(std::function<void()> fn);
}  // namespace AdSim
