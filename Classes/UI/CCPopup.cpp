// The pop-up's answers, its showing and its removal.

#include "UI/CCPopup.h"

#include "Engine/Engine.h"
#include "Social/FacebookManager.h"
#include "UI/Motion.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

void logInUnlessLoggedIn() {
    if (!plaza::facebook::Session::isActiveSessionOpened()) FacebookManager::sharedManager()->login();
}

}  // namespace

CCPopup* CCPopup::createPopupWithType(EPopupType type) {
    auto* popup = make<CCPopup>();
    // The kind must be set before init, which picks the frame and buttons by it.
    popup->popupType = type;
    return popup->init() ? popup : nullptr;
}

void CCPopup::SetTitle(std::string_view text) {
    title->setString(text);
}

void CCPopup::SetDescription(std::string_view text) {
    mDescription->setString(text);
}

void CCPopup::editBoxEditingDidEnd(std::string_view text) {
    log("Messsage {}", text);
}

void CCPopup::describe(ValueMap& facts) const {
    facts["popup"] = static_cast<int>(popupType);
}

void CCPopup::setVisible(bool visible) {
    // A result pop-up ignores hiding, so it stays up until it is removed.
    if (!visible && isResult()) return;
    audio::playEffect(res::kSoundPopup);
    if (visible) {
        SetGradientVisible();
        popupLayer->setScale(0.1f);
        popupLayer->runAction(motion::popIn());
    } else {
        // Swells for 0.1 seconds and shrinks for 0.2; the dimming goes only after that.
        popupLayer->runAction(
            sequence({scaleTo(0.1f, 1.2f), scaleTo(0.2f, 0), call([this] { SetGradientInVisible(); })}));
    }
}

void CCPopup::SetGradientVisible() {
    gradientLayer->setVisible(true);
}

void CCPopup::SetGradientInVisible() {
    gradientLayer->setVisible(false);
}

bool CCPopup::takeAnswer() {
    if (isAnswered || isRemoved) return false;
    isAnswered = true;
    // The close button is left out, because an opened gift or accepted level start can still be
    // closed.
    for (CCButton* button : {yesButton, noButton, okButton}) button->setEnabled(false);
    return true;
}

void CCPopup::OkButtonCallback(Ref* /*sender*/) {
    if (takeAnswer()) accept();
}

void CCPopup::accept() {
    isAccepted = true;
    if (popupType == EPopupGift) return showPendingReward();

    // Arranged before the delegate is called, since that branch returns at once. Level starts and
    // results are left for their owner to remove.
    if (popupScreen != EPopupScreenLevelStart && !isResult()) removeAfter(0);
    if (popupScreen == EPopupScreenFacebookLogin) logInUnlessLoggedIn();
    if (delegate) return delegate->popupOkCallBack(this);
    setVisible(false);
    RemovePopup();
}

void CCPopup::CancelOksOKButtonCallBack(Ref* /*sender*/) {
    if (!takeAnswer()) return;
    if (delegate) delegate->popupCancelCallBack(this);
    setVisible(false);
    removeAfter(0);
}

void CCPopup::CloseButtonCallback(Ref* /*sender*/) {
    // An opened gift and an accepted level start stay on screen, and may still be sent away.
    const bool lingers = isAccepted && (popupType == EPopupGift || popupScreen == EPopupScreenLevelStart);
    // A first close counts as the answer. After an accepted gift takeAnswer gives false, but
    // lingers lets the close through; an answered message stops here.
    if (isRemoved || (!takeAnswer() && !lingers)) return;
    setVisible(false);
    close->setEnabled(false);
    if (delegate) delegate->popupCancelCallBack(this);
    RemovePopup();
}

void CCPopup::PlayCallback(Ref* /*sender*/) {
    choose(EGameOverPlayNext);
}

void CCPopup::ReplayCallback(Ref* /*sender*/) {
    choose(EGameOverReplay);
}

void CCPopup::choose(EGameOverOption option) {
    if (isAnswered) return;
    // Stored before the delegate is called, so that it can read the choice. Without a delegate the
    // pop-up stays unanswered and a later press may change it.
    gameOverOption = option;
    if (delegate && takeAnswer()) delegate->popupOkCallBack(this);
}

void CCPopup::onKeyReleased(Key key, KeyEvent& event) {
    // The back key works only while the close button could be pressed; otherwise the event passes
    // on.
    if (key != Key::Back || !close->isVisible() || !close->isEnabled()) return;
    event.stopPropagation();
    CloseButtonCallback(close);
}

void CCPopup::removeAfter(float seconds) {
    popupLayer->runAfter(seconds, [this] { RemovePopup(); });
}

void CCPopup::RemovePopup() {
    // Marks the removal before anything else, because accept below may call this method again and
    // must then find it done.
    if (std::exchange(isRemoved, true)) return;
    if (isResult()) audio::stopMusic();
    // An unlock that goes away without OK is still accepted, so the delegate hears it.
    if (popupType == EPopupPowerUnlock && !isAccepted) accept();
    removeFromParent();
}
