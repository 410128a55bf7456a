/*
 * Ties a stored on or off choice to a volume through function pointers. The switches hold no
 * changing state: isOn reads the volume and the store keeps the choice, so every method can be
 * const.
 */
#include "UI/SoundSwitch.h"

#include "Engine/audio/Audio.h"
#include "Engine/storage/Store.h"
#include "UI/CCButton.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

const SoundSwitch SoundSwitch::kMusic{keys::kMusicOn, res::kMusicon, res::kMusicoff, audio::musicVolume,
                                      audio::setMusicVolume};
const SoundSwitch SoundSwitch::kEffects{keys::kEffectsOn, res::kVolumeon, res::kVolumeoff, audio::effectsVolume,
                                        audio::setEffectsVolume};

void SoundSwitch::restore() const {
    setVolume(store::getBool(key, true) ? 1 : 0);
}

void SoundSwitch::save() const {
    store::set(key, isOn());
}

void SoundSwitch::toggle() const {
    setVolume(isOn() ? 0 : 1);
    // save reads the volume, so it must follow the change. The button's picture is left to showOn.
    save();
}

void SoundSwitch::showOn(CCButton* button) const {
    button->setPicture(isOn() ? onPicture : offPicture);
}
