#pragma once

#include <string_view>

#include "UI/MyMenuItem.h"

/// The game's button: a picture with a title over it. Its position is its picture's centre as long as it is not scaled;
/// `setPositionRelative` places a scaled one.
///
/// The action's sender is the picture item, or the title item for a tap on the title. `CCButton::of` finds the button
/// from either, so tag the button rather than its item.
class CCButton : public engine::Menu {
public:
    /// The common button, which looks a little larger once pressed and faded while disabled. Pictures are files or else
    /// sheet frames; without the picture there is no button. The action is the whole callback: `target` is not used.
    static CCButton* createScalable(std::string_view picture, engine::Ref* target, engine::MenuCallback action,
                                    bool scrollable = false);
    static CCButton* create(std::string_view normalPicture, std::string_view selectedPicture, engine::Ref* target,
                            engine::MenuCallback action);
    /// The button whose action got this sender; null for any other object.
    static CCButton* of(engine::Ref* sender);

    /// White and outlined; squeezed when it would come too near the button's edges.
    void setText(std::string_view text, std::string_view font, float size);
    /// Replaces the normal and the selected picture, at their own size. A button that fades while disabled fades
    /// the new normal picture.
    void setPictures(std::string_view normalPicture, std::string_view selectedPicture);
    void setPicture(std::string_view picture) { setPictures(picture, picture); }
    engine::Node* getNormalImage() const { return menuItem->getNormalImage(); }

    /// Puts the picture's centre on the point, allowing for the button's present scale.
    void setPositionRelative(engine::Vec2 point);
    engine::Vec2 getPositionRelative() const { return relativePos; }

    void setEnabled(bool enabled) override;
    /// The box around the picture's centre that takes taps.
    void setTouchArea(engine::Size size);
    engine::Size getTouchArea() const { return menuItem->getContentSize(); }

    void onTouchesBegan(const engine::Touches&) override { touchMoved = false; }
    void onTouchesMoved(const engine::Touches&) override { touchMoved = true; }
    void onTouchesEnded(const engine::Touches&) override { touchMoved = false; }
    void onTouchesCancelled(const engine::Touches&) override { touchMoved = false; }

    REF_PROPERTY(engine::MenuItemLabel, buttonText, ButtonText);
    REF_PROPERTY(engine::Label, buttonTextLabelBlack, ButtonTextLabelBlack);  ///< Follows the title; never drawn.
    REF_PROPERTY(MyMenuItem, menuItem, MenuItem);
    PROPERTY(engine::Vec2, relativePos, RelativePos);
    PROPERTY(bool, scrollable, Scrollable, false);
    PROPERTY(bool, touchMoved, TouchMoved, false);  ///< Kept only while the layer's touch hooks are on.

private:
    bool initWithPictures(std::string_view normalPicture, std::string_view selectedPicture, float titleSize,
                          const engine::MenuCallback& action);
    void centrePictures();
};
