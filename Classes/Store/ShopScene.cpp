/*
 * Runs the shop screen: three layers share the same space, and showTab makes one visible while the
 * others stay loaded but hidden. The tab buttons and the coin counter are built first, then the
 * layers, then the opening tab is chosen. Leaving depends on isPushScene, which either pops back
 * to the level below or builds a new map. A hidden gift is tied to the coin counter and is settled
 * by DelayChecker once the tapping has paused.
 */
#include "Store/ShopScene.h"

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Scenes/CCLevelsScene.h"
#include "Store/ShopTabs.h"
#include "UI/CCPopup.h"
#include "UI/Look.h"
#include "Utilities/Balances.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr char kSecretGiftWaits[] = "KeyOfSecretCoins";

/// The shop front, and the unlit tabs that cover the lit ones painted on it.
struct Front {
    const char* strip;
    const char* packages;
    const char* powerUps;
};
constexpr Front kFront{res::kShopTab, res::kBtnPackageActive, res::kBtnBoosterActive};
constexpr Front kContestFront{res::kShopTabContest, res::kBtnPackageContest, res::kBtnBoosterContest};

// Only exact counts pay: 5 or 15 taps give 15000, 10 taps give 10000, and 6 or 11 give nothing.
int secretGiftFor(int taps) {
    if (taps == 5 || taps == 15) return 15000;
    return taps == 10 ? 10000 : 0;
}

}  // namespace

Scene* ShopScene::GetScene(bool push) {
    ShopScene* shop = engine::create<ShopScene>();
    if (push) {
        // init has already run inside create and picked the opening tab without knowing of the
        // push, so the power-up tab is chosen afterwards.
        shop->setIsPushScene(true);
        shop->ShowPowerUpScreen();
    }
    return Scene::createWith(shop);
}

bool ShopScene::init() {
    if (!Layer::init()) return false;
    const Size window = windowSize();
    // Read once, before the tabs are built, so that the front, the button positions and the
    // opening tab agree for the life of the scene.
    contest_ = store::getBool(keys::kContestMode);

    background = add(Sprite::create(res::kBgCommon), window.center());
    addTabButtons();
    addCoinCounter();
    shopCoinLayer = add(ShopCoins::create(), {});
    shopPackageLayer = add(ShopPackages::create(), {});
    shopPowerUpLayer = add(ShopPowerUp::create(), {});
    // showTab touches all three layers and all three buttons, so this has to wait until they
    // exist.
    contest_ ? ShowPowerUpScreen() : ShowCoinsScreen();
    Android::SendScreenEntered("Shop Scene");

    add(CCButton::createScalable(res::kBtnBack, this, [this](Ref*) { BackButtonCallBack(); }), window.at(0.1f, 0.92f));
    // Picks up coins that were credited without a call to UpdateValues, such as the secret gift.
    runAction(every(1, [this] { UpdateValues(); }));
    setKeyboardEnabled(true);
    return true;
}

void ShopScene::addTabButtons() {
    const Size window = windowSize();
    const Front& front = contest_ ? kContestFront : kFront;
    shopTab = add(Sprite::create(front.strip), window.at(0.5f, 0.75f));

    const float y = shopTab->getPositionY();
    // On the normal front the buttons are placed relative to the strip, so they stay over its
    // painted tabs if it moves. The contest front uses window fractions for the two buttons that
    // remain.
    coinButton = add(CCButton::createScalable(res::kBtnCoinActive, this, [this](Ref*) { ShowCoinsScreen(); }),
                     {window.width * 0.755, y - 10});
    packageButton = add(CCButton::createScalable(front.packages, this, [this](Ref*) { ShowPackageScreen(); }),
                        contest_ ? window.at(0.3f, 0.74f) : Vec2{window.width * 0.26, y + 2});
    powerUpButton = add(CCButton::createScalable(front.powerUps, this, [this](Ref*) { ShowPowerUpScreen(); }),
                        contest_ ? window.at(0.7f, 0.74f) : Vec2{window.width * 0.525, y + 20});
    // The button is hidden rather than left out, because showTab still sets its pictures.
    coinButton->setVisible(!contest_);

    // A button that stayed pressed would go on showing the opposite of its tab's state.
    for (const CCButton* button : {coinButton, packageButton, powerUpButton}) {
        button->getMenuItem()->setIsSingleTapButton(false);
    }
}

void ShopScene::addCoinCounter() {
    const Vec2 centre = windowSize().at(0.87f, 0.92f);
    coinImage = add(CCButton::createScalable(res::kFrameUnit, this, [this](Ref*) { TapSecretCoins(); }), centre);
    const float frameWidth = coinImage->getNormalImage()->getWidth();
    mCoinImage = add(Sprite::createWithFrameName(res::kIcoCoin), centre - Vec2{frameWidth / 2, 0});
    coins = add(look::label("", 26), centre);
    // The text may take the frame's width less that of the coin, so a long balance shrinks instead
    // of running over the icon.
    coins->shrinkToFit({frameWidth - mCoinImage->getWidth(), 0});
    UpdateValues();
}

void ShopScene::UpdateValues() {
    coins->setString(std::to_string(store::getInt(keys::kCoins)));
}

void ShopScene::ShowCoinsScreen(Ref* /*sender*/) {
    showTab(shopCoinLayer, "Shop Coins");
}

void ShopScene::ShowPowerUpScreen(Ref* /*sender*/) {
    showTab(shopPowerUpLayer, "Shop Power up");
}

void ShopScene::ShowPackageScreen(Ref* /*sender*/) {
    showTab(shopPackageLayer, "Shop Packages");
}

void ShopScene::showTab(const Node* chosen, const char* screenName) {
    Android::SendScreenEntered(screenName);
    const auto refresh = [chosen](Node* tab, CCButton* button, const char* unlit) {
        const bool lit = tab == chosen;
        tab->setVisible(lit);
        // The chosen button goes transparent and lets the lit tab on the strip show through. The
        // other buttons get the same two pictures the other way round.
        button->setPictures(lit ? res::kBtnShopTransparent : unlit, lit ? unlit : res::kBtnShopTransparent);
    };
    const Front& front = contest_ ? kContestFront : kFront;
    refresh(shopCoinLayer, coinButton, res::kBtnCoinActive);
    refresh(shopPowerUpLayer, powerUpButton, front.powerUps);
    refresh(shopPackageLayer, packageButton, front.packages);
}

void ShopScene::BackButtonCallBack(Ref* /*sender*/) {
    if (isPushScene) {
        director::popScene();
    } else {
        CCGameUtils::sharedManager()->showLoadingScreen();
        // The short delay leaves time for the loading screen to appear before the level scene is
        // built.
        runAfter(0.1f, [this] { CallLevelScene(); });
    }
    CCGameUtils::sharedManager()->showAdmobFullScreen();
}

void ShopScene::onKeyReleased(Key key, KeyEvent& /*event*/) {
    if (key != Key::Back) return;
    // The key leads back into a level without an advertisement.
    isPushScene ? director::popScene() : BackButtonCallBack();
}

void ShopScene::CallLevelScene() {
    CCGameUtils::sharedManager()->goToScene(CCLevelsScene::GetScene());
}

void ShopScene::TapSecretCoins(Ref* /*sender*/) {
    ++secretTaps_;
    // The count is judged after a pause rather than at each tap; otherwise a player on the way to
    // 10 would be rewarded at 5.
    scheduleOnce("secret gift", 2, [this] { DelayChecker(); });
}

void ShopScene::DelayChecker() {
    // Takes the count and resets it in one step, so a wrong number of taps is forgotten and the
    // next try starts from zero.
    const int amount = secretGiftFor(std::exchange(secretTaps_, 0));
    // The flag counts as true until it is first saved, so a new player has the gift waiting. A
    // wrong count returns before the flag is cleared and does not use the gift up.
    if (amount == 0 || !store::getBool(kSecretGiftWaits, true)) return;
    store::set(kSecretGiftWaits, false);
    balances::add(keys::kCoins, amount);
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, amount, "Bonus", "secretCoinsShop");
    showSecretGift(amount);
}

void ShopScene::showSecretGift(int amount) {
    CCPopup* popup = CCPopup::createPopup();
    popup->SetTitle(CCLocalizedString("SecretTreasure"));
    popup->SetDescription(formatLocalized("HiddenTreasureFormat", amount));
    popup->okButton->setText(CCLocalizedString("claim"), res::kFont, 36);
    popup->okButton->setVisible(false);

    const Sprite* frame = popup->getBackground();
    Label* description = popup->getMDescription();
    description->setPosition(frame->getPosition() + frame->getContentSize().at(0, 0.05f));

    Sprite* gift = Sprite::createWithPicture(res::kGift);
    gift->setScale(1.2f);
    // Each round lasts 3.29 seconds. It ends at scale 1.4, which holds through the next delay; the
    // scaleTo of zero length then drops back to 1.2 so that the swelling can be seen again.
    gift->runAction(repeatForever(
        sequence({delay(3), scaleTo(0, 1.2f), scaleTo(0.15f, 1.4f), scaleTo(0.1f, 1.2f), scaleTo(0.04f, 1.4f)})));
    // Hung below the description by 1.7 times the gift's own height, so the description has to be
    // positioned first.
    popup->add(gift, {popup->getWidth() / 2, description->getPositionY() - 1.7 * gift->getHeight()}, 25);

    add(popup, windowSize().center() - popup->getContentSize().center());
    audio::playEffect(res::kSoundMagicalStab);
}
