#include "audio/AudioManager.h"

// Silent until the sound manager holds its table of sounds.
void AudioManager::Click() {}
