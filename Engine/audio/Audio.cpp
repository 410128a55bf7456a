/*
 * Plays music and effects through SDL_mixer and keeps each loaded sound until the device closes.
 * `mixer` doubles as the sign that the device is open: without it the functions still trace,
 * report missing files and remember volumes, but touch no SDL playback. Music is loaded on the
 * calling thread, while effects sit behind futures so that preloading can decode them elsewhere.
 */
#include "Engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <future>
#include <map>
#include <memory>

#include "Engine/core/Log.h"
#include "Engine/storage/Files.h"

namespace engine::audio {
namespace {

// Sizes both the mixer's channels and the array indexed by channel number, so the two must stay
// equal.
constexpr int kChannels = 24;

using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

/// Exists while the device is open. Sounds are kept by their full paths.
struct Mixer {
    std::map<std::string, Music> music;
    std::map<std::string, std::shared_future<Effect>> effects;  ///< Preloaded ones are decoded off the frame's thread.
    // The id last started on each channel; it stays after the effect ends, until the channel is
    // used again.
    std::array<EffectId, kChannels> channels{};
};

std::unique_ptr<Mixer> mixer;
// Answers `isMusicPlaying` when no device is open.
bool musicStarted = false;
float musicLevel = 1;
float effectsLevel = 1;
EffectId lastEffect = 0;

// Drops the fraction: with MIX_MAX_VOLUME at 128, a level of 0.3 gives 38.
int mixerVolume(float level) {
    return static_cast<int>(level * MIX_MAX_VOLUME);
}

std::string locate(std::string_view file) {
    std::string path = files::fullPath(file);
    if (path.empty()) reportProblem("Missing sound", file);
    return path;
}

// A failed load is stored as null too, so the file is not tried again while the device is open.
// The path is looked up before the mixer is checked, so a missing file is reported even without a
// device.
Mix_Music* loadMusic(std::string_view file) {
    const std::string path = locate(file);
    if (!mixer || path.empty()) return nullptr;
    if (!mixer->music.contains(path)) mixer->music.emplace(path, Music(Mix_LoadMUS(path.c_str()), &Mix_FreeMusic));
    return mixer->music.at(path).get();
}

// The first caller's launch policy decides where decoding happens: `async` on another thread,
// `deferred` inside the first `get`. The returned pointer stays good as the map grows, because
// std::map does not move its entries.
const std::shared_future<Effect>* loadEffect(std::string_view file, std::launch when) {
    const std::string path = locate(file);
    if (!mixer || path.empty()) return nullptr;
    auto& effect = mixer->effects[path];
    if (!effect.valid())
        effect = std::async(when, [path] { return Effect(Mix_LoadWAV(path.c_str()), &Mix_FreeChunk); });
    return &effect;
}

/// Without a sound card the system's sound libraries print a page of their own, so they are not heard meanwhile.
bool openQuietly() {
    // Standard error is redirected for the whole process, so this copy is needed to restore it
    // before the caller prints its warning.
    const int errors = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    const bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    ::dup2(errors, STDERR_FILENO);
    ::close(errors);
    ::close(nowhere);
    return opened;
}

}  // namespace

bool openDevice() {
    if (!openQuietly()) {
        warn("No sound device ({}); playing silently.", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    mixer = std::make_unique<Mixer>();
    // Levels set before the device opened were only remembered, so they are applied now. The
    // channels must be allocated first, since Mix_Volume with -1 reaches only existing ones.
    setMusicVolume(musicLevel);
    setEffectsVolume(effectsLevel);
    return true;
}

void closeDevice() {
    if (!mixer) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Frees the sounds while the library is still open, and waits for preloads that are still
    // decoding.
    mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void preloadMusic(std::string_view file) {
    loadMusic(file);
}

void playMusic(std::string_view file, bool loop) {
    trace("sound", "playMusic", {file, loop});
    musicStarted = true;
    // Here 1 means play once, whereas Mix_PlayChannel counts extra repeats and takes 0 for that.
    if (Mix_Music* music = loadMusic(file)) Mix_PlayMusic(music, loop ? -1 : 1);
}

void stopMusic() {
    trace("sound", "stopMusic");
    musicStarted = false;
    if (mixer) Mix_HaltMusic();
}

void pauseMusic() {
    trace("sound", "pauseMusic");
    if (mixer) Mix_PauseMusic();
}

void resumeMusic() {
    trace("sound", "resumeMusic");
    if (mixer) Mix_ResumeMusic();
}

bool isMusicPlaying() {
    return mixer ? Mix_PlayingMusic() != 0 : musicStarted;
}

void preloadEffect(std::string_view file) {
    loadEffect(file, std::launch::async);
}

EffectId playEffect(std::string_view file, bool loop) {
    trace("sound", "playEffect", {file, loop});
    const auto* effect = loadEffect(file, std::launch::deferred);
    // Waits for a preload still in progress, or decodes now; a null chunk means that decoding
    // failed.
    if (!effect || !effect->get()) return 0;
    const int channel = Mix_PlayChannel(-1, effect->get().get(), loop ? -1 : 0);
    // With all 24 channels busy Mix_PlayChannel returns -1 and the caller gets 0. Ids are
    // incremented before use, so the first is 1.
    return channel < 0 ? 0 : mixer->channels[channel] = ++lastEffect;
}

void stopEffect(EffectId effect) {
    trace("sound", "stopEffect");
    // Unused channels hold 0, so without the test for 0 that id would match them.
    for (int channel = 0; mixer && effect != 0 && channel < kChannels; ++channel) {
        if (mixer->channels[channel] == effect) Mix_HaltChannel(channel);
    }
}

void stopAllEffects() {
    trace("sound", "stopAllEffects");
    if (mixer) Mix_HaltChannel(-1);
}

float musicVolume() {
    return musicLevel;
}

void setMusicVolume(float volume) {
    musicLevel = std::clamp(volume, 0.f, 1.f);
    if (mixer) Mix_VolumeMusic(mixerVolume(musicLevel));
}

float effectsVolume() {
    return effectsLevel;
}

void setEffectsVolume(float volume) {
    effectsLevel = std::clamp(volume, 0.f, 1.f);
    if (mixer) Mix_Volume(-1, mixerVolume(effectsLevel));
}

}  // namespace engine::audio
