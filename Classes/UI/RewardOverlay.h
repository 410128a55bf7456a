#pragma once

#include <optional>
#include <string_view>

#include "Board/EPowerItemType.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Layer.h"

/// A prize on show: its picture breathing over a turning glow, with its amount, on a dark window-sized layer.
/// It pays nothing and takes no touch. Its owner removes it, usually after `kSeconds`.
class RewardOverlay : public engine::LayerColor {
public:
    struct Tempo {
        float pictureBeat;  ///< Seconds.
        float amountBeat;   ///< Seconds.
        float glowSpeed;    ///< Degrees a second.
    };
    static constexpr Tempo kCalm{0.8f, 1, 180};      ///< Gifts and the wheel.
    static constexpr Tempo kBrisk{0.7f, 0.7f, 240};  ///< Challenges.
    static constexpr float kSeconds = 3;

    /// The prize stands at the window's centre; without an amount it has no label.
    static RewardOverlay* create(std::string_view picture, std::optional<int> amount, Tempo tempo = kCalm);
    bool init(std::string_view picture, std::optional<int> amount, Tempo tempo);
    /// The power-up's icon, and the coin for anything else.
    static const char* pictureOf(EPowerItemType kind);

    /// One more prize, without a glow. Returns its picture.
    engine::Sprite* addPrize(std::string_view picture, std::optional<int> amount, engine::Vec2 position);
    engine::Sprite* getPicture() const { return picture_; }
    engine::Sprite* getGlow() const { return glow_; }

private:
    using LayerColor::init;

    Tempo tempo_ = kCalm;
    engine::RefPtr<engine::Sprite> picture_;
    engine::RefPtr<engine::Sprite> glow_;
};
