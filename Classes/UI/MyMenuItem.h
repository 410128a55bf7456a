#pragma once

#include "Engine/core/Property.h"
#include "Engine/widgets/Menu.h"

/// The picture of a button. Its first press clicks and shows the selected picture, which then stays; later presses are
/// silent. Every completed tap runs the action.
class MyMenuItem : public engine::MenuItemSprite {
public:
    /// The action is the whole callback: `target` is not used.
    static MyMenuItem* create(engine::Node* normal, engine::Node* selected, engine::Ref* target,
                              engine::MenuCallback action);

    void activate() override;
    void selected() override;
    void unselected() override;

    PROPERTY(engine::MenuCallback, touchBeginSelector, TouchBeginSelector);
    PROPERTY(engine::MenuCallback, touchEndSelector, TouchEndSelector);
    PROPERTY(bool, isMultipleEventButton, IsMultipleEventButton, false);  ///< A completed tap runs no action.
    PROPERTY(bool, isTouchEventButton, IsTouchEventButton, false);
    PROPERTY(bool, isTapped, IsTapped, false);
    PROPERTY(bool, isSingleTapButton, IsSingleTapButton, true);  ///< Only the first press is seen and heard.

private:
    bool isLatched() const { return isSingleTapButton && isTapped; }
};
