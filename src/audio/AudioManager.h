#pragma once
/// The app-wide sound player for the user-interface click.
class AudioManager {
public:
    /// Plays the user-interface click sound.
    static void Click();
};
