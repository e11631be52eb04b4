/*
 * Sends each message through Write, which echoes it to stderr if allowed, stores it in a bounded
 * capture and then notifies the listeners. The other log calls only choose the severity. Echo
 * settings affect neither the capture nor the listeners.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>

namespace {
// A local static is built on first use, so code running during static initialization can already
// log or listen.
std::map<int, Debug::LogListener>& listeners() {
    static std::map<int, Debug::LogListener> l;
    return l;
}
std::vector<Debug::Entry>& captured() {
    static std::vector<Debug::Entry> c;
    return c;
}
bool g_echo = true, g_echoInfo = false;
int g_nextId = 1;
// Keeps a long headless run from growing the capture without bound.
constexpr size_t kMaxCaptured = 20000;
}  // namespace

namespace Debug {
void Write(LogType type, const std::string& message, const std::string& stackTrace) {
    if (g_echo && (g_echoInfo || type != LogType::Log)) {
        const char* tag = type == LogType::Error       ? "error"
                          : type == LogType::Warning   ? "warning"
                          : type == LogType::Exception ? "exception"
                          : type == LogType::Assert    ? "assert"
                                                       : "info";
        std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
    }
    auto& c = captured();
    // At 20000 entries the oldest 10000 go in one block, which spares shifting the vector on every
    // later message. Contains can no longer find those.
    if (c.size() >= kMaxCaptured) c.erase(c.begin(), c.begin() + kMaxCaptured / 2);
    c.push_back({type, message});
    // Copy so a listener may remove itself while being notified.
    auto copy = listeners();
    // Listeners run in order of registration, as ids rise. One removed by another during this loop
    // still gets this message, because the copy holds it.
    for (auto& [id, l] : copy) l(message, stackTrace, type);
}
void Log(const std::string& m) { Write(LogType::Log, m); }
void LogWarning(const std::string& m) { Write(LogType::Warning, m); }
void LogError(const std::string& m) { Write(LogType::Error, m); }
void LogException(const std::string& m, const std::string& st) { Write(LogType::Exception, m, st); }
int AddLogListener(LogListener l) {
    // Ids start at 1 and are not reused after removal, so an old id does not remove a newer
    // listener.
    int id = g_nextId++;
    listeners()[id] = std::move(l);
    return id;
}
void RemoveLogListener(int id) { listeners().erase(id); }
void SetEcho(bool e) { g_echo = e; }
void SetEchoInfo(bool e) { g_echoInfo = e; }
// This refers to the live list, so later messages change it and may invalidate iterators into it.
const std::vector<Entry>& Captured() { return captured(); }
void ClearCaptured() { captured().clear(); }
bool Contains(const std::string& f) {
    for (auto& e : captured())
        if (e.message.find(f) != std::string::npos) return true;
    return false;
}
}  // namespace Debug
