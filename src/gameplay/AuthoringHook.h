#pragma once
/// The level-authoring build's way into the play scene: its keys and the folder its hints and previews go to.
/// Only that build registers one; the shipped game carries no authoring code.
#include <functional>
#include <string>

class GameManager;

namespace AuthoringHook {
struct Hook {
    std::function<std::string()> assetsDir;     // the authoring assets folder (hints/, previews/ below it)
    std::function<void(GameManager&)> onFrame;  // once a frame of the play scene, after the back key
};
/// Replaces the registered hook.
void Register(Hook hook);
void Clear();
/// Runs the hook's frame work; nothing without a hook.
void OnFrame(GameManager& gm);
/// The authoring assets folder; empty (with a logged error) without a hook.
std::string AssetsDir();
}  // namespace AuthoringHook
