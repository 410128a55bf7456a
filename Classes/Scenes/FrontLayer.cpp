/*
 * Answers the buttons and the quit question for the screens built on this layer. A sound button
 * flips its switch and is then redrawn, while the leaderboard and the store link go through
 * `Share`.
 */
#include "Scenes/FrontLayer.h"

#include "Engine/Engine.h"
#include "Platform/Share.h"
#include "UI/Look.h"
#include "UI/SoundSwitch.h"
#include "Utilities/Configured.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

void toggle(const SoundSwitch& sound, Ref* sender) {
    sound.toggle();
    // A sender that is no button still flips the switch; there is just no picture to update.
    if (CCButton* button = CCButton::of(sender)) sound.showOn(button);
}

}  // namespace

bool FrontLayer::init() {
    if (!Layer::init()) return false;
    addChild(look::background(res::kMainBg1));
    return true;
}

void FrontLayer::VolumeCallback(Ref* sender) {
    toggle(SoundSwitch::kMusic, sender);
}

void FrontLayer::SFXCallback(Ref* sender) {
    toggle(SoundSwitch::kEffects, sender);
}

void FrontLayer::GameCenterCallback(Ref* /*sender*/) {
    Share::showLeaderBoard();
}

void FrontLayer::RateButtonCallback(Ref* /*sender*/) {
    Share::OpenUrl(configured::storeLink());
    store::set("KeyOfRateButton", true);
}

void FrontLayer::popupOkCallBack(Ref* /*sender*/) {
    director::end();
    popup = nullptr;
}

void FrontLayer::popupCancelCallBack(Ref* /*sender*/) {
    popup = nullptr;
}

void FrontLayer::setOperationsEnabled(bool enabled) {
    // The flag starts as false, so operations count as disabled until `EnableOperations` is
    // called, with or without a progress layer.
    operationsEnabled_ = enabled;
    if (progressLayer) progressLayer->setVisible(!enabled);
}
