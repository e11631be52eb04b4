#include "audio/AudioManager.h"

#include "debug/DConsole.h"
#include "platform/storage/PlayerPrefs.h"
#include "settings/GameSettings.h"
#include "state/Config.h"
#include "state/KeyName.h"

std::string AudioTagName(AudioTag tag) {
    switch (tag) {
        case AudioTag::None:
            return "None";
        case AudioTag::Click:
            return "Click";
        case AudioTag::Drag:
            return "Drag";
        case AudioTag::Drop:
            return "Drop";
        case AudioTag::Background:
            return "Background";
    }
    return std::to_string((int)tag);
}

void AudioManager::Awake() {
    // A duplicate still reads the switches before its object goes at the end of the frame.
    InitSingleton();
    GameObject* fx = GameObject::Create("Audio Source", transform());
    _audioSource = fx->AddComponent<AudioSource>();
    _audioSource->playOnAwake = false;
    GameObject* music = GameObject::Create("Audio Source Background", transform());
    _audioSourceBackground = music->AddComponent<AudioSource>();
    _audioSourceBackground->playOnAwake = false;
    _audioSourceBackground->loop = true;
    // Only a stored 1 means on; any other stored number reads as off.
    _isSFX = PlayerPrefs::GetInt(KeyName::settingSFX, isSKFOnAwake ? 1 : 0) == 1;
    _isMusic = PlayerPrefs::GetInt(KeyName::settingMusic, isMusicOnAwake ? 1 : 0) == 1;
}

void AudioManager::Start() {
    if (Config::isFirstTime) FirstTimeInit();
    StartRoutine(MusicAfterTheFirstFrame());
}

Routine AudioManager::MusicAfterTheFirstFrame() {
    // Reading the minute of music held the first frame on screen back.
    co_await WaitForFrame();
    Background();
}

void AudioManager::FirstTimeInit() {
    AudioManager* m = Instance();
    PlayerPrefs::Transaction batch;  // one commit to the disk for both
    if (!PlayerPrefs::HasKey(KeyName::settingSFX)) PlayerPrefs::SetInt(KeyName::settingSFX, m->isSKFOnAwake ? 1 : 0);
    if (!PlayerPrefs::HasKey(KeyName::settingMusic))
        PlayerPrefs::SetInt(KeyName::settingMusic, m->isMusicOnAwake ? 1 : 0);
    batch.Commit();
}

void AudioManager::Background() {
    AudioManager* m = Instance();
    AudioSource* src = m->_audioSourceBackground.get();
    if (!src) {
        if (_isMusic) DConsole::LogWarning("Audio Background Source not found!");
        return;
    }
    const AudioClips* e = m->GetClip(AudioTag::Background);
    if (!e) return;
    src->clip = e->clip();
    src->volume = e->volume() * GameSettings::Current().musicVolume;
    if (_isMusic && src->clip) src->Play();
}

void AudioManager::Click() {
    if (_isSFX) Play(AudioTag::Click);
}

void AudioManager::Play(AudioTag tag) {
    if (!_isSFX) return;
    AudioManager* m = Instance();
    const AudioClips* e = m->GetClip(tag);
    AudioSource* src = m->_audioSource.get();
    if (!e || !src || !e->clip()) return;
    src->clip = e->clip();
    src->volume = e->volume() * GameSettings::Current().effectsVolume;
    src->Play();
}

void AudioManager::ToggleSFX(bool flag) { _isSFX = flag; }

void AudioManager::ApplyMusicVolume() {
    if (!HasInstance()) return;
    AudioManager* m = Instance();
    AudioSource* src = m->_audioSourceBackground.get();
    const AudioClips* e = m->GetClip(AudioTag::Background);
    if (src && e) src->volume = e->volume() * GameSettings::Current().musicVolume;
}

void AudioManager::ToggleMusic(bool flag) {
    // An unchanged switch returns early, so music already playing is not started again.
    if (flag == _isMusic) return;
    _isMusic = flag;
    AudioSource* src = _audioSourceBackground.get();
    if (!src) return;
    if (flag && src->clip)
        src->Play();
    else
        src->Stop();
}

const AudioClips* AudioManager::GetClip(AudioTag tag) const {
    for (const AudioClips& e : audioClips)
        if (e.audioTag() == tag) return &e;
    // A tag missing from the table is only logged; callers get null and play nothing.
    DConsole::LogWarning("Audio Clip not found! Clip: " + AudioTagName(tag));
    return nullptr;
}
