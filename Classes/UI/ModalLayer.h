#pragma once

#include "Engine/scene/Layer.h"

/// The base of the panels that stand over a screen: a dark backdrop that lets no touch through, and the back key as a
/// second close button. A subclass calls `ModalLayer::init` first and then adds its content.
class ModalLayer : public engine::LayerColor {
public:
    bool init() override;

    /// The action of the close button and of the back key. An override adds its own steps around `slideOut`.
    virtual void closeButtonCallback(engine::Ref* sender = nullptr);
    /// Takes no more input, drops the backdrop, slides out and removes itself a second later.
    /// False, and nothing happens, when it is closing already.
    bool slideOut();
    bool isClosing() const { return blocksInput(); }

    void onKeyReleased(engine::Key key, engine::KeyEvent& event) override;
};
