#pragma once

#include <string>

#include "Engine/scene/Layer.h"

/// One short line across the window for what a phone would show over the game (a purchase, a video, a link) and for
/// trouble with the save. A new notice replaces the one before.
class NoticeBar : public engine::Node {
public:
    static constexpr int kZOrder = 1000;
    static constexpr float kShortSeconds = 2.5f;
    static constexpr float kLongSeconds = 8;

    void show(const std::string& text, float seconds = kShortSeconds);
};
