#pragma once
/// How the simulated ad networks behave: fill rate, latency, failures, offline, the end of a rewarded video.
/// Keys are "KEY" for both networks or "first.KEY" / "second.KEY" for one; a network's own key wins.
#include <map>
#include <string>

namespace AdSimSettings {
/// Every key the simulation reads, with its built-in value.
///   fill          share of loads that fill, 0..1 (1; 0 in headless runs, so scripted roads meet no ads)
///   latency       milliseconds from a request to its answer (500)
///   offline       1: every load fails as a network error (0)
///   error         message of a load that does not fill ("No fill")
///   init          second network's initialisation: ok, fail or never (ok)
///   complete      end of a second-network video: auto (as watched), completed, skipped or other (auto)
///   callbacks     0: a shown rewarded video or interstitial never reports back (1)
///   video         seconds a rewarded video plays (5)
///   closeDelay    seconds before an interstitial can be closed (3)
///   delivery      lockstep: answers at frames fixed when asked, so runs replay; free: on the clock, while frames run
///                 (lockstep)
const std::map<std::string, std::string>& Defaults();

/// Back to the built-in values; headless runs start with no fill.
void Reset(bool headless);
/// Applies "KEY=VALUE" (blanks around either are ignored); false with a message for an unknown key or a malformed
/// value. A word value is exactly one word of its list.
bool Apply(const std::string& keyValue, std::string& error);
/// Applies KEY=VALUE lines ('#' starts a comment, blank lines are skipped); false with the first bad line's message,
/// prefixed with origin and the line's number. Lines before the bad one stay applied.
bool ApplyText(const std::string& text, const std::string& origin, std::string& error);
/// Applies a settings file as ApplyText does; a missing file, a folder, a device or a file over 64 KiB is refused
/// with a message saying which.
bool ApplyFile(const std::string& path, std::string& error);

/// A network's value of a key ("first" or "second").
std::string Get(const std::string& network, const std::string& key);
double GetNumber(const std::string& network, const std::string& key);
bool GetFlag(const std::string& network, const std::string& key);
}  // namespace AdSimSettings
