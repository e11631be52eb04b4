#pragma once
/// The app's named view templates: "Alert" (the message box) and "Message" (the toast).
#include <string>

#include "platform/core/Template.h"

namespace UiResources {
/// Canvas orders: alerts above every scene's own canvases and popups, toasts above alerts, covers above all.
inline constexpr int kAlertOrder = 500;
inline constexpr int kToastOrder = 600;
/// Room for an alert's title on the box's band between its two corner drops, canvas units.
inline constexpr float kAlertTitleRoom = 660;

/// The template with this name; an empty template for a name the app does not have.
const Template& Get(const std::string& name);
}  // namespace UiResources
