#pragma once
/// What a script's `press NAME` presses: a UI element found by its name, or a target a drawn overlay names.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace ScriptTargets {
/// Where a named target lies now, in screen pixels (origin bottom-left), or nothing while it is not shown.
using Where = std::function<std::optional<Vector2>()>;
/// Names a target that is no UI object (a button an overlay draws itself). A later registration of the same
/// name replaces the earlier one.
void Register(const std::string& name, Where where);

/// The centre of the element a script names, in screen pixels (origin bottom-left). The name is that of one
/// active UI object, or a path of names ("HintShop/CloseButton": an object and the parents right above it) when
/// the name alone is shared; registered targets are asked first. False, with the reason, when no element or
/// more than one answers to it.
bool Find(const std::string& path, Vector2& screen, std::string& why);
}  // namespace ScriptTargets
