/*
 * Shows a tutorial hand at most once per stored key, reports it and hides it.
 */
#include "Challenges/RewardHint.h"

#include "Engine/Engine.h"
#include "Gameplay/CCTutorialLayer.h"
#include "Platform/Android.h"

using namespace engine;

CCTutorialLayer* RewardHint::showOnce(Node* parent, Vec2 point) const {
    if (store::getBool(shownKey)) return nullptr;
    store::set(shownKey, true);
    CCTutorialLayer* hand = parent->add(CCTutorialLayer::create(parent, {}), {});
    hand->ShowClickSign(point);
    return hand;
}

void RewardHint::report() const {
    Android::SendEventFiredForFirebase(cloudEvent, cloudParameters);
    analytics::designEvent(designEvent);
}

bool RewardHint::dismiss(RefPtr<CCTutorialLayer>& hand) {
    if (!hand) return false;
    // Empties the caller's pointer, so a second call returns false. The hand is only hidden here
    // and remains its parent's child.
    std::exchange(hand, nullptr)->setVisible(false);
    return true;
}
