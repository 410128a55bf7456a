#pragma once

// The window-sized containers. They are placed by their lower-left corner and scale about their centre.

#include "Engine/scene/Node.h"

namespace engine {

/// The root of one screen.
class Scene : public Node {
public:
    static Scene* create() { return engine::create<Scene>(); }
    /// A new scene with the layer as its only child.
    static Scene* createWith(Node* layer);
    Scene();
};

/// A container with ready-made hooks for touches and keys.
class Layer : public Node {
public:
    static Layer* create() { return engine::create<Layer>(); }
    Layer();

    /// Switches the four touch hooks on or off. They hear all touches at once and swallow none.
    void setTouchEnabled(bool enabled);
    virtual void onTouchesBegan(const Touches& /*touches*/) {}
    virtual void onTouchesMoved(const Touches& /*touches*/) {}
    virtual void onTouchesEnded(const Touches& /*touches*/) {}
    virtual void onTouchesCancelled(const Touches& /*touches*/) {}

    /// Switches the two key hooks on or off.
    void setKeyboardEnabled(bool enabled);
    virtual void onKeyPressed(Key /*key*/, KeyEvent& /*event*/) {}
    virtual void onKeyReleased(Key /*key*/, KeyEvent& /*event*/) {}

private:
    Listener* touchHooks_ = nullptr;
    Listener* keyHooks_ = nullptr;
};

/// A layer filled with one colour, whose alpha is the layer's opacity. It starts out clear.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color color);
    static LayerColor* create(Color color, Size size);
    LayerColor() { setFill(kClear); }

    /// Colour and opacity together.
    void setFill(Color color);

    void draw(DrawList& list, const Affine& toWindowSpace) override;
};

}  // namespace engine
