#pragma once
/// The termination signals (SIGTERM, SIGINT, SIGHUP) as a quit request: the frame loop sees one at the next
/// frame and ends the run as the quit button does, so the store is left as after any quit.
namespace QuitSignals {
/// Catches the three signals from now on; a signal received before does not count.
void Install();
/// Gives the three signals back their default action.
void Uninstall();
/// The number of the first termination signal caught since Install, 0 when none.
int Received();
/// The conventional exit status of a run ended by `signo`: 128 + signo.
inline int ExitStatus(int signo) { return 128 + signo; }
}  // namespace QuitSignals
