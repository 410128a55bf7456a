#pragma once

// Things to tap: a menu takes the touches and tells its items.

#include "Engine/render/Sprite.h"
#include "Engine/scene/Layer.h"
#include "Engine/text/Label.h"

namespace engine {

/// Gets the item that was tapped.
using MenuCallback = std::function<void(Ref* sender)>;

/// A tappable box, standing on its centre.
class MenuItem : public Node {
public:
    static MenuItem* create(Size size, MenuCallback callback);
    MenuItem();

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// A tap was completed: runs the callback.
    virtual void activate();
    /// The finger came down on the item, or back onto it.
    virtual void selected();
    /// The finger was lifted or moved off.
    virtual void unselected();
    bool isSelected() const { return isSelected_; }

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;
};

/// An item that shows one of its pictures, which are its children with their lower-left corner at its own.
/// It takes the size of the normal picture, and its opacity and colour pass to all of them.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback);
    bool initWithImages(Node* normal, Node* selected, MenuCallback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showFittingImage();

    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
};

/// An item that is a text, and always as large as it.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Label* label, MenuCallback callback);
    void initWithLabel(Label* label, MenuCallback callback);

    Label* getLabel() const { return label_; }
    void setString(std::string_view text);

    Size getContentSize() const override { return label_ ? label_->getContentSize() : Size{}; }
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;

private:
    RefPtr<Label> label_;
};

/// A layer at (0, 0) whose children are items. It claims and swallows a touch that begins on a visible, enabled item,
/// the topmost where they overlap. Children that are no items are just drawn.
/// Inside a table view it shares the touch with the table, and a drag scrolls the table instead of pressing.
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items);
    Menu();

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// True while a finger that came down on an item is still down.
    bool isPressed() const { return isPressed_; }
    /// Lets go of that finger without activating anything.
    void cancelPress();

    void onExit() override;

private:
    void listenForPresses(bool insideTable);
    bool canPress(const MenuItem* item) const;
    MenuItem* itemAt(Vec2 windowPoint) const;
    bool press(const Touch& touch, bool insideTable);
    void follow(const Touch& touch);
    void lift(const Touch& touch);
    void highlight(MenuItem* item);

    bool enabled_ = true;
    bool isPressed_ = false;
    RefPtr<MenuItem> highlighted_;
};

}  // namespace engine
