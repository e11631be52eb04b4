#pragma once
/// The sound manager's named sounds: the AudioTag identifiers and one entry of its table.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

enum class AudioTag { None = 0, Click = 1, Drag = 2, Drop = 3, Background = 4 };

/// The tag's name as the warnings write it ("Click").
std::string AudioTagName(AudioTag tag);

class AudioClips {
public:
    AudioClips() = default;
    AudioClips(AudioTag tag, std::shared_ptr<AudioClip> clip, float volume = 1)
        : _audioTag(tag), _clip(std::move(clip)), _volume(volume) {}

    AudioTag audioTag() const { return _audioTag; }
    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    /// Playback volume, 0 to 1.
    float volume() const { return _volume; }

    AudioTag _audioTag = AudioTag::None;
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
};
