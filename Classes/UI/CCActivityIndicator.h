#pragma once

#include <vector>

#include "Engine/core/Property.h"
#include "Engine/render/Sprite.h"

/// The spinner. It starts out at the window's centre.
class CCActivityIndicator : public engine::SpriteBatchNode {
public:
    static CCActivityIndicator* create();
    bool init() override;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    /// Moves the spinning picture; the node itself stays where it is.
    void setPosition(engine::Vec2 position) override;

    PROPERTY(bool, hidesWhenStopped, HidesWhenStopped, true);

protected:
    void setParent(engine::Node* parent) override;

private:
    void updateVisibility();

    std::vector<engine::SpriteFrame> frames_;
    engine::RefPtr<engine::Sprite> indicator_;
    bool animating_ = false;
};
