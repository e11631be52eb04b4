#pragma once
/// The sound manager's named sounds: the AudioTag identifiers and one entry of its table.
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/AudioClip.h"

enum class AudioTag { None = 0, Click = 1, Drag = 2, Drop = 3, Background = 4 };

/// The tag's name as the warnings write it ("Click").
std::string AudioTagName(AudioTag tag);

class AudioClips {
public:
    AudioClips() = default;
    AudioClips(AudioTag tag, std::shared_ptr<AudioClip> clip, float volume = 1)
        : _audioTag(tag), _clip(std::move(clip)), _volume(volume) {}
    /// A sound the package holds under `asset` ("sounds/music.wav"), read the first time it is wanted.
    AudioClips(AudioTag tag, std::string asset, float volume)
        : _audioTag(tag), _volume(volume), _asset(std::move(asset)) {}

    AudioTag audioTag() const { return _audioTag; }
    /// The sound; a named one is read here the first time (none, logged, when the package lacks it).
    const std::shared_ptr<AudioClip>& clip() const {
        if (!_asset.empty()) _clip = AudioClip::Load(std::exchange(_asset, std::string()));
        return _clip;
    }
    /// Playback volume, 0 to 1.
    float volume() const { return _volume; }

    AudioTag _audioTag = AudioTag::None;
    mutable std::shared_ptr<AudioClip> _clip;
    float _volume = 1;

private:
    mutable std::string _asset;  // not read yet
};
