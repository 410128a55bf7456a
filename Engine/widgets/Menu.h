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

    void setCallback(MenuCallback callback);
    virtual void setEnabled(bool enabled);
    bool isEnabled() const;

    /// A tap was completed: runs the callback.
    virtual void activate();
    /// The finger came down on the item, or back onto it.
    virtual void selected();
    /// The finger was lifted or moved off.
    virtual void unselected();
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
    Node* getNormalImage() const;
    Node* getSelectedImage() const;
    Node* getDisabledImage() const;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
};

/// An item that is a text, and always as large as it.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Label* label, MenuCallback callback);

    Label* getLabel() const;
    void setString(std::string_view text);
};

/// A layer at (0, 0) whose children are items. It claims and swallows a touch that begins on a visible, enabled item,
/// the topmost where they overlap. Children that are no items are just drawn.
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items);
    Menu();

    virtual void setEnabled(bool enabled);
    bool isEnabled() const;
};

}  // namespace engine
