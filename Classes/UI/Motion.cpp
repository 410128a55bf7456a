/*
 * Builds the shared movements as actions for callers to run. The scale steps are absolute and end
 * at 1, so they suit nodes whose resting scale is 1, while moves by an offset start from wherever
 * the node is. popInSoon and slideIn also set the starting state and run the action themselves.
 */
#include "UI/Motion.h"

#include "Engine/scene/Director.h"

using namespace engine;
using namespace engine::actions;

Action* motion::popIn() {
    return sequence({scaleTo(0, 0.1f), scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1)});
}

void motion::popInSoon(Node* node) {
    node->setScale(0);
    node->runAction(sequence({delay(0.5f), popIn()}));
}

Action* motion::attentionPulse() {
    return repeatForever(
        sequence({delay(3), scaleTo(0, 0.7f), scaleTo(0.15f, 1.1f), scaleTo(0.1f, 0.85f), scaleTo(0.04f, 1)}));
}

Action* motion::breathe(float beat) {
    // One round lasts twice the beat plus 0.2 s: 1.8 s for a beat of 0.8.
    return repeatForever(sequence({scaleTo(beat, 1.4f), scaleTo(beat, 0.8f), scaleTo(0.2f, 1)}));
}

Action* motion::spin(float degreesPerSecond) {
    return repeatForever(rotateBy(1, degreesPerSecond));
}

Action* motion::bobArrow() {
    const auto stroke = [](float rise) { return ease(moveBy(0.5f, {0, rise}), easeIn(0.4f)); };
    return repeatForever(sequence({stroke(-40), stroke(40)}));
}

Vec2 motion::arrowPointAbove(Vec2 centre, float height, const Node* arrow) {
    // A control 100 high and an arrow 50 high give 50 + 35, so the arrow stands 85 above the
    // control's centre.
    return centre + Vec2{0, height / 2 + 0.7f * arrow->getHeight()};
}

void motion::slideIn(Node* layer, float seconds) {
    layer->setPosition({-windowSize().width, 0});
    layer->runAction(ease(moveTo(seconds, {}), elasticOut()));
}

Action* motion::slideOut() {
    return ease(moveBy(0.7f, {windowSize().width, 0}), elasticIn());
}
