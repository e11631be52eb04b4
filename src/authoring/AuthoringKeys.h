#pragma once
/// The play scene's level-authoring keys: F5 saves the drawn lines as the level's hint, F6 photographs the
/// play screen as its stock preview, both into the authoring assets folder.
namespace AuthoringKeys {
/// Registers the keys and the folder with the play scene.
void Register();
}  // namespace AuthoringKeys
