#pragma once

#include "plaza/data/Data.h"

/// The hearts counter of the social screens. The count lives in the store, where the map and the shop change it too;
/// "settings.plist" only mirrors it.
class Settings : public engine::Ref {
public:
    static Settings* getInstance();

    int totalHeart();
    /// There is no upper bound: gifts add to a full set of hearts.
    void addHeart(int count);
    /// Takes nothing when the player has fewer.
    void consumeHeart(int count);

private:
    Settings();
    void saveMirror();

    static inline Settings* _instance = nullptr;
    plaza::data::Data data_;
};
