#include "ui/Toast.h"

#include "platform/core/Log.h"

void Toast::ShowMessage(const std::string& message, Position, float) { Debug::Log("toast: " + message); }
