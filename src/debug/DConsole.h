#pragma once
/// The managers' log front end: writes to the platform log only while debug is on.
#include <string>

namespace DConsole {
void Log(const std::string& msg);
void LogWarning(const std::string& msg);
void LogError(const std::string& msg);
}  // namespace DConsole
