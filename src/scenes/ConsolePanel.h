#pragma once
/// Builds the debug console: a top canvas with the hidden log panel, its two buttons and the time-scale slider.
class GameObject;

namespace ConsolePanel {
/// The console object (it removes itself when debug is off); its panel starts hidden.
GameObject* Build();
}  // namespace ConsolePanel
