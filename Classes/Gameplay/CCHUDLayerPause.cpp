// The pause menu, and the timer that opens it when nobody plays.

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/CCHUDLayer.h"
#include "UI/Look.h"
#include "UI/SoundSwitch.h"
#include "Utilities/CCGameUtils.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kInactiveSeconds = 120;

}  // namespace

// Does nothing while the menu is open. The frame picture is made before anything else changes, so
// if it is missing the level simply goes on without a menu.
void CCHUDLayer::pauseButtonCallback(Ref* /*sender*/) {
    if (pauseLayer) return;
    audio::playEffect(res::kSoundPopup);
    pauseBg = Sprite::createWithFrameName(res::kPausedFrame);
    if (!pauseBg) return;
    // A drag in progress is dropped here, or its picture and the board's highlight would stay
    // behind under the menu.
    endDrag();

    pauseLayer = add(LayerColor::create({0, 0, 0, 180}), {}, kPopupZ);
    look::catchTouches(pauseLayer);
    // The items have a clear layer of their own, so that the opening and closing animations scale
    // them while the dimmed backdrop keeps covering the whole screen.
    pauseItemsLayer = pauseLayer->add(LayerColor::create(kClear), {});
    pauseItemsLayer->add(pauseBg.get(), windowSize().center());

    // The position is given in fractions of the window: 0.5 and 0.4 put a button in the middle, 40
    // percent of the way up.
    const auto addButton = [this](const char* picture, void (CCHUDLayer::*action)(Ref*), float across, float up) {
        return pauseItemsLayer->add(CCButton::createScalable(picture, this, std::bind_front(action, this)),
                                    windowSize().at(across, up));
    };
    quitButton = addButton(res::kBtnQuit, &CCHUDLayer::ExitButtonCallback, 0.5f, 0.4f);
    restartButton = addButton(res::kBtnQuit, &CCHUDLayer::ResumeButtonCallback, 0.5f, 0.5f);
    musicButton = addButton(res::kMusicoff, &CCHUDLayer::MusicButtonCallback, 0.4f, 0.6f);
    sfxButton = addButton(res::kVolumeoff, &CCHUDLayer::SFXButtonCallback, 0.6f, 0.6f);
    quitButton->setText("Quit", res::kFont, 32);
    restartButton->setText("Resume", res::kFont, 32);

    pauseItemsLayer->runAction(sequence({scaleTo(0.2f, 1.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)}));
    UpdateVolumeSFX();
}

// Saves both switches even when the menu is closed. The buttons are redrawn only while it is open,
// since after closing these members refer to buttons of a removed menu.
void CCHUDLayer::UpdateVolumeSFX() {
    SoundSwitch::kMusic.save();
    SoundSwitch::kEffects.save();
    if (!pauseLayer) return;
    SoundSwitch::kMusic.showOn(musicButton);
    SoundSwitch::kEffects.showOn(sfxButton);
}

void CCHUDLayer::MusicButtonCallback(Ref* /*sender*/) {
    SoundSwitch::kMusic.toggle();
    UpdateVolumeSFX();
}

void CCHUDLayer::SFXButtonCallback(Ref* /*sender*/) {
    SoundSwitch::kEffects.toggle();
    UpdateVolumeSFX();
}

void CCHUDLayer::ResumeButtonCallback(Ref* sender) {
    CloseButtonCallback(sender);
}

void CCHUDLayer::CloseButtonCallback(Ref* /*sender*/) {
    // The layer outlives the press by the 0.7 seconds of the animation. Blocking its input marks
    // it as closing, so a second press does not start the animation again.
    if (!pauseLayer || pauseLayer->blocksInput()) return;
    pauseLayer->blockInput();
    pauseItemsLayer->runAction(
        sequence({scaleTo(0.2f, 1.2f), scaleTo(0.5f, 0), call([this] { RemovePauseLayer(pauseItemsLayer); })}));
}

void CCHUDLayer::RemovePauseLayer(Node* /*node*/) {
    // The member is cleared along with the removal, because a null `pauseLayer` is what lets
    // `pauseButtonCallback` open the menu again. The items go with their parent.
    if (pauseLayer) std::exchange(pauseLayer, nullptr)->removeFromParent();
}

// The board stops first. The scene changes 0.1 seconds later, which gives the loading screen time
// to appear.
void CCHUDLayer::ExitButtonCallback(Ref* /*sender*/) {
    if (CCGameLayer* board = gameLayer()) board->stopPlaying();
    audio::stopMusic();
    CCGameUtils::sharedManager()->showLoadingScreen();
    scheduleOnce("leave", 0.1f, [this] { LoadLevelScene(); });
}

void CCHUDLayer::LoadLevelScene() {
    CCGameLayer::LoadLevelScene();
}

// Stopping the old timer keeps a single one running. A touch at second 100 moves the menu from
// second 120 to second 220.
void CCHUDLayer::restartInactivityTimer() {
    stopAction(inactiveTimer);
    isInactive = false;
    inactiveTimer = runAfter(kInactiveSeconds, [this] { SetGameInactive(); });
}

void CCHUDLayer::SetGameInactive() {
    // Set even when a result keeps the menu closed. The next touch clears it through
    // `restartInactivityTimer`.
    isInactive = true;
    if (!gameLayer()->hasResult()) pauseButtonCallback();  // It would open under the result.
}
