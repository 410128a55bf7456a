#pragma once

// The labels, backgrounds and covers that every screen shares.

#include <string_view>

#include "Engine/render/Sprite.h"
#include "Engine/scene/Layer.h"
#include "Engine/text/Label.h"

class CCActivityIndicator;

namespace look {

inline constexpr engine::Color kModalBackdrop{0, 0, 0, 200};
inline constexpr engine::Color kBrown{75, 27, 1};  ///< Text on cream.
inline constexpr engine::Color kInkBlue{50, 80, 160};
inline constexpr engine::Color kCoverGrey{40, 40, 40, 160};

/// A centred text in the game's font.
engine::Label* label(std::string_view text, float size, engine::Color color = engine::kWhite);
/// The same with `outline`.
engine::Label* outlinedLabel(std::string_view text, float size, engine::Color color = engine::kWhite);
/// Gives the label a shadow of (3, 3) and a black stroke of 3.
void outline(engine::Label* label);

/// The picture at the window's centre, stretched over all of it. Null when there is no such picture.
engine::Sprite* background(std::string_view picture);

/// While the node is visible, every touch that none of its children takes ends at it, wherever the touch falls.
void catchTouches(engine::Node* node);

}  // namespace look

/// The dimmed cover with a spinner that stands over a screen while it waits. It starts out hidden.
class SpinnerCover : public engine::LayerColor {
public:
    static SpinnerCover* create();
    bool init() override;

    /// Each does nothing when the cover is that way already.
    void show();
    void hide();
    /// Null while the cover is hidden.
    CCActivityIndicator* getActivityIndicator() const { return spinner_; }

private:
    engine::RefPtr<CCActivityIndicator> spinner_;
};
