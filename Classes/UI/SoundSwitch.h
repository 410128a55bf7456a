#pragma once

class CCButton;

/// One of the player's two sound settings: a volume that is on or off, its stored choice and its button's pictures.
struct SoundSwitch {
    static const SoundSwitch kMusic;
    static const SoundSwitch kEffects;

    bool isOn() const { return volume() > 0; }
    /// Sets the volume from the stored choice, which is on until the player changes it.
    void restore() const;
    /// Stores whether the volume is on.
    void save() const;
    /// Silences the sound or brings it to full volume, and saves that.
    void toggle() const;
    /// Gives the button the picture of the present state.
    void showOn(CCButton* button) const;

    const char* key;
    const char* onPicture;
    const char* offPicture;
    float (*volume)();
    void (*setVolume)(float);
};
