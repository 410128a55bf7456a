#pragma once

// Music and sound effects, by file name. Without an open device everything is accepted, traced and silent.

#include <string_view>

namespace engine::audio {

/// For the host. False, with a one-line warning, when there is no sound device.
bool openDevice();
void closeDevice();

void preloadMusic(std::string_view file);
/// Replaces the music that is playing.
void playMusic(std::string_view file, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();

/// Names one playing effect; 0 names none.
using EffectId = unsigned;

void preloadEffect(std::string_view file);
EffectId playEffect(std::string_view file, bool loop = false);
void stopEffect(EffectId effect);
void stopAllEffects();

/// Volumes run from 0 to 1 and start at 1.
float musicVolume();
void setMusicVolume(float volume);
float effectsVolume();
void setEffectsVolume(float volume);

}  // namespace engine::audio
