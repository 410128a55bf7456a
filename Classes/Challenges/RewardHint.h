#pragma once

#include "Engine/scene/Node.h"

class CCTutorialLayer;

/// The hand that points at a challenge's reward button, once in a player's life.
struct RewardHint {
    const char* shownKey;
    const char* cloudEvent;
    const char* cloudParameters;
    const char* designEvent;

    /// Adds the hand to `parent`, over the point. Null when it has been shown before.
    CCTutorialLayer* showOnce(engine::Node* parent, engine::Vec2 point) const;
    /// Tells analytics that it was shown.
    void report() const;
    /// Hides and forgets the hand, and tells whether there was one.
    static bool dismiss(engine::RefPtr<CCTutorialLayer>& hand);
};
