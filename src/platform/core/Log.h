#pragma once
/// The platform log: severities, message notifications, and a capture for tests.
#include <functional>
#include <string>
#include <vector>

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

namespace Debug {
void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
void LogException(const std::string& message, const std::string& stackTrace = "");
void Write(LogType type, const std::string& message, const std::string& stackTrace = "");

/// Listeners receive (condition, stack trace, type) for every message, like the engine's log notification.
using LogListener = std::function<void(const std::string&, const std::string&, LogType)>;
int AddLogListener(LogListener listener);
void RemoveLogListener(int id);

/// Whether messages are echoed to stderr (on by default; tests may quiet it).
void SetEcho(bool echo);
/// Whether info lines (LogType::Log) are echoed too; warnings and worse always are. Off by default, so a
/// player's run prints only what is wrong; debug builds and --debug turn it on. Listeners get every line.
void SetEchoInfo(bool echo);

/// The messages since the last ClearCaptured (tests read these); past 20,000 the older half is dropped.
struct Entry {
    LogType type;
    std::string message;
};
const std::vector<Entry>& Captured();
void ClearCaptured();
bool Contains(const std::string& fragment);
}  // namespace Debug
