#pragma once
/// Results of the level checks kept between runs, outside the source tree, under a key of everything a result
/// depends on: the check and its settings (seeds and runs included), the level's own files, every other asset,
/// the program and the libraries it runs on, and the processor. A level whose key is unchanged is not played again.
#include <string>
#include <vector>

namespace CheckCache {
/// The folder of kept results: $BRIMLY_CHECK_CACHE, else $XDG_CACHE_HOME/brimly/level-checks, else
/// ~/.cache/brimly/level-checks; "" when BRIMLY_CHECK_CACHE is "off" (or there is no home).
std::string Folder();
/// The shared libraries mapped into this process, by path (from /proc/self/maps).
std::vector<std::string> MappedLibraries();
/// What every level's check shares: the program's bytes, each library's bytes, the processor's model and
/// features (the maths library picks its code by them) and every asset of the open package but the levels'
/// own files.
std::string SharedDigest(const std::string& program, const std::vector<std::string>& libraries);
/// The level whose own file an asset is (its level file, hint or preview), else 0.
int OwnLevel(const std::string& assetName);
/// The game's settings from the environment that a check may read (BRIMLY_*, but the worker count and the
/// cache's own folder), as NAME=VALUE, sorted.
std::vector<std::string> Environment();
/// The key of one level's check: the shared digest, the worker's arguments, the environment's settings and
/// the level's own files in the open package.
std::string Key(const std::string& shared, int level, const std::vector<std::string>& args,
                const std::vector<std::string>& environment);
/// A kept result's output and exit status; false when there is none, or the entry does not hold this key whole.
bool Find(const std::string& folder, const std::string& key, std::string& output, int& exitCode);
/// Keeps a result (written beside and renamed, so a reader never sees half of one); false when it cannot.
bool Store(const std::string& folder, const std::string& key, const std::string& output, int exitCode);
}  // namespace CheckCache
