#include "debug/DConsole.h"

#include "platform/core/Log.h"
#include "state/Config.h"

namespace DConsole {
void Log(const std::string& m) { if (Config::isDebug) Debug::Log(m); }
void LogWarning(const std::string& m) { if (Config::isDebug) Debug::LogWarning(m); }
void LogError(const std::string& m) { if (Config::isDebug) Debug::LogError(m); }
}  // namespace DConsole
