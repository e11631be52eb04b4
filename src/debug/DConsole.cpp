#include "debug/DConsole.h"

#include "platform/core/Log.h"

namespace {
bool g_debug = false;
}

namespace DConsole {
void Log(const std::string& m) { if (g_debug) Debug::Log(m); }
void LogWarning(const std::string& m) { if (g_debug) Debug::LogWarning(m); }
void LogError(const std::string& m) { if (g_debug) Debug::LogError(m); }
void SetDebug(bool on) { g_debug = on; }
bool isDebug() { return g_debug; }
}  // namespace DConsole
