// The ways off the map: into a level, to the shop, and back to the title screen.

#include "Board/LevelFile.h"
#include "Engine/Engine.h"
#include "Gameplay/CCGameScene.h"
#include "Platform/Android.h"
#include "Scenes/CCLevelsScene.h"
#include "Scenes/CCMainMenuScene.h"
#include "Social/FacebookManager.h"
#include "Social/RequestScene.h"
#include "Store/ShopScene.h"
#include "Store/SlotMachine.h"
#include "UI/Look.h"
#include "UI/Motion.h"
#include "Utilities/Balances.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Hearts.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "plaza/facebook/Session.h"

using namespace engine;

namespace {

constexpr char kLevelStartsShown[] = "OfferAd";

void goToShop() {
    analytics::designEvent("ShopScreen");
    CCGameUtils::sharedManager()->goToScene(ShopScene::GetScene(false));
}

}  // namespace

void CCLevelsScene::PlayCallback(Ref* sender) {
    const CCButton* button = CCButton::of(sender);
    if (!button) return;
    const int level = button->getTag();

    // The file is read before any pop-up is made, so a level that cannot be loaded ends in a
    // message and never offers a Play button.
    const LevelFileResult file = LevelFile::read(level);
    if (!file.level) {
        warn("{}", file.error);
        return showMessage(CCLocalizedString("Oops"), CCLocalizedString("LevelUnavailable"));
    }

    popup = CCPopup::createPopupWithType(EPopupLevelStart);
    if (!popup) return;
    addChild(popup, kModalZ);
    // The tag carries the level number to popupOkCallBack, which copies it into
    // currentSelectedLevel. Without it the wrong level would be entered.
    popup->setTag(level);
    popup->setDelegate(this);
    popup->ShowTargetProgress(file.level->targets, level, true);
    popup->setPopupScreen(EPopupScreenLevelStart);
    balances::add(kLevelStartsShown, 1);
    analytics::designEvent("PlayTapped", level);
}

void CCLevelsScene::showMessage(std::string_view title, std::string_view text) {
    // Replaces whatever popup referred to. No delegate or screen is set here, as the message asks
    // for no decision.
    popup = CCPopup::createPopup();
    if (!popup) return;
    popup->SetTitle(title);
    popup->SetDescription(text);
    popup->okButton->setText("Ok", res::kFont, 26);
    addChild(popup, kModalZ);
}

void CCLevelsScene::popupOkCallBack(Ref* sender) {
    // The answer is read from the sender and not from the popup field, which may point to another
    // pop-up by now. Other kinds of sender are ignored.
    auto* answered = dynamic_cast<CCPopup*>(sender);
    if (!answered) return;

    switch (answered->getPopupScreen()) {
        case EPopupScreenQuit: return director::end();
        case EPopupScreenLevelStart:
            currentSelectedLevel = answered->getTag();
            if (hearts::count() > 0) return GotoCurrentSelectedLevel();
            answered->RemovePopup();  // Its Play button is spent, and would be of no use once a heart has come.
            return AddHeartsButton(sender);
        case EPopupScreenFacebookLogin:
            if (!plaza::facebook::Session::isActiveSessionOpened()) FacebookManager::sharedManager()->login();
            return;
        default: return;
    }
}

void CCLevelsScene::popupCancelCallBack(Ref* /*sender*/) {
    popup = nullptr;
}

void CCLevelsScene::GotoCurrentSelectedLevel() {
    // The heart is taken before the level is entered, and given back if entering fails: 3 hearts
    // become 2, then 3 again. followHearts runs in both cases, to bring the counter and its timer
    // up to date.
    if (!hearts::spend()) return;
    if (!CCGameScene::enterLevel(currentSelectedLevel)) balances::add(keys::kHearts, 1);
    followHearts();
}

void CCLevelsScene::AddHeartsButton(Ref* /*sender*/) {
    // Takes away an earlier hearts screen first, so that repeated taps do not stack them.
    if (appRequestsLayer) appRequestsLayer->removeFromParent();
    analytics::designEvent("HeartsScreen");
    appRequestsLayer = add(engine::create<RequestScene>(), {}, kModalZ);
    if (appRequestsLayer) motion::slideIn(appRequestsLayer->getHolderLayer(), 0.8f);
}

void CCLevelsScene::AddCoinsButton(Ref* /*sender*/) {
    goToShop();
}

void CCLevelsScene::SettingsCallback(Ref* /*sender*/) {
    Android::SendEventFiredForFirebase("tap_shop_btn", R"({"button":"shop_btn"})");
    goToShop();
}

void CCLevelsScene::backButtonCallback(Ref* /*sender*/) {
    Scene* title = CCMainMenuScene::GetScene();
    CCGameUtils::sharedManager()->goToScene(title);
    // Uses the title scene after the switch, and takes its first child, so
    // CCMainMenuScene::GetScene must return a scene that already has one.
    CCGameUtils::sharedManager()->ShowAdmobNative(title->getChildren().front());
}

void CCLevelsScene::onKeyReleased(Key key, KeyEvent& /*event*/) {
    // While the wheel turns, keys are ignored, so Back cannot leave the map in the middle of a
    // spin.
    if (slotMachineLayer && slotMachineLayer->getIsSpinning()) return;
    if (key == Key::Back) backButtonCallback(nullptr);
}

void CCLevelsScene::ShowGradientLoading() {
    gradientLayer->show();
}

void CCLevelsScene::HideGradientLoading() {
    gradientLayer->hide();
}
