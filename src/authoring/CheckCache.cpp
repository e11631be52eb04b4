#include "authoring/CheckCache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/storage/AssetPackage.h"
#include "platform/storage/Digest.h"
#include "platform/storage/FileIO.h"

extern char** environ;

namespace {
// Bumped when what an entry holds, or how a key is made, changes.
constexpr const char* kFormat = "brimly-level-check 1";

std::string EntryPath(const std::string& folder, const std::string& key) {
    return folder + "/" + key.substr(0, 2) + "/" + key;
}

// The processor's model and feature flags: the maths library and Box2D's callers may take other paths on
// another processor, and floating point gives other last bits.
std::string Processor() {
    std::ifstream in("/proc/cpuinfo");
    std::string line, model, flags;
    while (std::getline(in, line) && (model.empty() || flags.empty())) {
        if (model.empty() && line.rfind("model name", 0) == 0) model = line;
        if (flags.empty() && (line.rfind("flags", 0) == 0 || line.rfind("Features", 0) == 0)) flags = line;
    }
    return model + "\n" + flags;
}

// One asset in a key: its name and its bytes (or a mark that it could not be read).
void AddAsset(Digest& d, const std::string& name, std::vector<uint8_t>& bytes) {
    d.Add(name);
    if (AssetPackage::Read(name, bytes))
        d.Add(bytes.data(), bytes.size());
    else
        d.Add("unreadable");
}

bool Digits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

namespace CheckCache {
std::string Folder() {
    const char* set = std::getenv("BRIMLY_CHECK_CACHE");
    if (set && std::strcmp(set, "off") == 0) return "";
    if (set && *set) return set;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/brimly/level-checks";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/brimly/level-checks";
    return "";
}

std::vector<std::string> MappedLibraries() {
    std::ifstream in("/proc/self/maps");
    std::set<std::string> paths;
    std::string line;
    while (std::getline(in, line)) {
        size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos && path.find(" (deleted)") == std::string::npos) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

std::string SharedDigest(const std::string& program, const std::vector<std::string>& libraries) {
    Digest d;
    d.Add(kFormat);
    d.Add("program");
    d.AddFile(program);
    for (auto& lib : libraries) {
        d.Add(lib);
        d.AddFile(lib);
    }
    d.Add(Processor());
    // The other levels' files are parsed for the level list only; a check plays its own level.
    std::vector<std::string> names = AssetPackage::Names();
    std::sort(names.begin(), names.end());
    std::vector<uint8_t> bytes;
    for (auto& name : names)
        if (!OwnLevel(name)) AddAsset(d, name, bytes);
    return d.Hex();
}

int OwnLevel(const std::string& name) {
    auto number = [](const std::string& s) { return Digits(s) && s.size() < 6 ? std::atoi(s.c_str()) : 0; };
    auto between = [&](const std::string& prefix, const std::string& suffix) {
        if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            return 0;
        return number(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
    };
    if (int n = between("levels/level", ".json")) return n;
    if (int n = between("hint", ".txt")) return n;
    return between("", ".jpg");
}

std::vector<std::string> Environment() {
    std::vector<std::string> out;
    for (char** e = environ; e && *e; ++e) {
        std::string kv = *e;
        if (kv.rfind("BRIMLY_", 0) != 0 || kv.rfind("BRIMLY_JOBS=", 0) == 0 || kv.rfind("BRIMLY_CHECK_CACHE=", 0) == 0)
            continue;
        out.push_back(kv);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Key(const std::string& shared, int level, const std::vector<std::string>& args,
                const std::vector<std::string>& environment) {
    Digest d;
    d.Add(kFormat);
    d.Add(shared);
    d.Add("level " + std::to_string(level));
    d.Add("args " + std::to_string(args.size()));
    for (auto& a : args) d.Add(a);
    d.Add("environment " + std::to_string(environment.size()));
    for (auto& e : environment) d.Add(e);
    std::vector<uint8_t> bytes;
    for (auto& name : AssetPackage::Names())
        if (OwnLevel(name) == level) AddAsset(d, name, bytes);
    return d.Hex();
}

bool Find(const std::string& folder, const std::string& key, std::string& output, int& exitCode) {
    if (folder.empty() || key.size() < 8) return false;
    std::vector<uint8_t> bytes;
    if (!FileIO::ReadAllBytes(EntryPath(folder, key), bytes)) return false;
    std::string text(bytes.begin(), bytes.end());
    // format line, key line, status line, output length line, then the output: all of it or nothing.
    std::istringstream in(text);
    std::string format, storedKey, status, length;
    if (!std::getline(in, format) || format != kFormat || !std::getline(in, storedKey) || storedKey != key ||
        !std::getline(in, status) || !std::getline(in, length) || !Digits(status) || !Digits(length) ||
        length.size() > 9)
        return false;
    const size_t at = (size_t)in.tellg(), size = (size_t)std::stoul(length);
    if (at == (size_t)-1 || text.size() != at + size) return false;
    output = text.substr(at);
    exitCode = std::atoi(status.c_str());
    return true;
}

bool Store(const std::string& folder, const std::string& key, const std::string& output, int exitCode) {
    if (folder.empty() || key.size() < 8 || exitCode < 0) return false;
    std::error_code ec;
    const std::string path = EntryPath(folder, key);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string text = std::string(kFormat) + "\n" + key + "\n" + std::to_string(exitCode) + "\n" +
                       std::to_string(output.size()) + "\n" + output;
    // Several checks may keep results at once: each writes its own file and renames it into place.
    const std::string temp = path + ".tmp-" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), (std::streamsize)text.size());
        if (!out.good()) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}
}  // namespace CheckCache
