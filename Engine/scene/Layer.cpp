/*
 * Sizes scenes and layers to the window and ties a layer's virtual touch and key hooks to
 * listeners. The constructors read the design size once, so a later setDesignResolution does not
 * resize what already exists. Each input switch keeps its listener in a field that is null while
 * the input is off, which makes repeated calls harmless.
 */
#include "Engine/scene/Layer.h"

#include "Engine/render/DrawList.h"
#include "Engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    placeByCorner();
    setAnchorPoint({0.5, 0.5});
    Node::setContentSize(windowSize());
}

Scene* Scene::createWith(Node* layer) {
    Scene* scene = create();
    scene->addChild(layer);
    return scene;
}

Layer::Layer() {
    placeByCorner();
    setAnchorPoint({0.5, 0.5});
    Node::setContentSize(windowSize());
}

void Layer::setTouchEnabled(bool enabled) {
    // The field is cleared in the same step; if it was null already, removeListener finds nothing
    // and returns.
    if (!enabled) return removeListener(std::exchange(touchHooks_, nullptr));
    if (touchHooks_) return;
    touchHooks_ = listen(AllAtOnceTouches{
        .began = [this](const Touches& touches) { onTouchesBegan(touches); },
        .moved = [this](const Touches& touches) { onTouchesMoved(touches); },
        .ended = [this](const Touches& touches) { onTouchesEnded(touches); },
        .cancelled = [this](const Touches& touches) { onTouchesCancelled(touches); },
    });
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (!enabled) return removeListener(std::exchange(keyHooks_, nullptr));
    if (keyHooks_) return;
    keyHooks_ = listen(KeyHandlers{
        .pressed = [this](Key key, KeyEvent& event) { onKeyPressed(key, event); },
        .released = [this](Key key, KeyEvent& event) { onKeyReleased(key, event); },
    });
}

LayerColor* LayerColor::create(Color color) {
    return create(color, windowSize());
}

LayerColor* LayerColor::create(Color color, Size size) {
    auto* layer = make<LayerColor>();
    layer->setFill(color);
    layer->setContentSize(size);
    return layer;
}

// Node::setColor keeps the old alpha, so the colour's own alpha has to go in through setOpacity.
void LayerColor::setFill(Color color) {
    Node::setColor(color);
    Node::setOpacity(color.a);
}

void LayerColor::draw(DrawList& list, const Affine& toWindowSpace) {
    list.fill(toWindowSpace, getContentSize(), getColor());
}

}  // namespace engine
