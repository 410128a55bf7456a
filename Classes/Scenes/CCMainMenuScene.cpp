/*
 * Builds the title screen and leads from it into the game. Its layout comes first and the Play
 * button a tenth of a second later, while a check repeated each second watches for a completed
 * login. Tapping Play blocks further input and shows the loading screen before the next scene is
 * built after a short delay. The back key either closes the open pop-up or asks whether to quit,
 * depending on whether popup is set.
 */
#include "Scenes/CCMainMenuScene.h"

#include "Engine/Engine.h"
#include "Gameplay/CCTutorialLayer.h"
#include "Platform/Android.h"
#include "Platform/FirebaseBridge.h"
#include "Scenes/CCLevelsScene.h"
#include "Scenes/Controls.h"
#include "Social/FacebookManager.h"
#include "UI/SoundSwitch.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "Utilities/Xxtea.h"
#include "plaza/facebook/Session.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;
using namespace engine::actions;
using plaza::facebook::Session;

namespace {

constexpr int kQuestionZ = 100;
// The Rate button appears from level 4 on.
constexpr int kRateAboveLevel = 3;

}  // namespace

Scene* CCMainMenuScene::GetScene() {
    return Scene::createWith(engine::create<CCMainMenuScene>());
}

bool CCMainMenuScene::init() {
    if (!FrontLayer::init()) return false;
    setTouchEnabledV3(true);
    addButtons();
    // Until this has run, playButton_ is null, so code that uses it has to test it.
    runAfter(0.1f, [this] { LoadLateUI(); });
    setKeyboardEnabled(true);

    if (store::getBool(keys::kBannerOn, true)) CCGameUtils::sharedManager()->showAdmobBanner();
    Android::SendScreenEntered("MainMenu");
    // The check comes before the delay in the sequence, so the first one does not wait a second.
    runAction(repeatForever(sequence({call([this] { UpdateValues(); }), delay(1)})));
    CCGameUtils::sharedManager()->loadUpdateFiles(false);
    return true;
}

void CCMainMenuScene::addButtons() {
    const Size window = windowSize();
    loginButton_ = addButton(this, res::kBtnFconnect, &CCMainMenuScene::FBLoginCallback, window.at(0.5f, 0.1f));

    moreGamesButton = addButton(this, res::kBtnMoreGame, &CCMainMenuScene::MoreGamesCallback, {});
    // Half the width serves as the distance from both the left and the top edge. A button 100 wide
    // in a window 960 high is centred at 50, 910, which puts a square picture right into the
    // corner.
    const float inset = sizeOf(moreGamesButton).width / 2;
    if (moreGamesButton) moreGamesButton->setPosition({inset, window.height - inset});

    // restore runs outside the test for the button, so it takes place even if the button cannot be
    // made. Each switch is created with its off picture, and showOn then adjusts it.
    const auto addSwitch = [&](const SoundSwitch& sound, void (FrontLayer::*handler)(Ref*), float height) {
        sound.restore();
        if (CCButton* button = addButton(this, sound.offPicture, handler, window.at(0.1f, height)))
            sound.showOn(button);
    };
    addSwitch(SoundSwitch::kMusic, &FrontLayer::VolumeCallback, 0.1f);
    addSwitch(SoundSwitch::kEffects, &FrontLayer::SFXCallback, 0.2f);

    // This return ends the method for new players, so buttons meant for everyone must be added
    // above it.
    if (store::getInt(keys::kHighestLevel, 1) <= kRateAboveLevel) return;
    if (CCButton* rate = addButton(this, res::kBtnBuy, &FrontLayer::RateButtonCallback, window.at(0.5f, 0.05f))) {
        rate->setText(CCLocalizedString("Rate"), res::kFont, 30);
    }
}

void CCMainMenuScene::LoadLateUI() {
    playButton_ = addButton(this, res::kBtnPlay, &CCMainMenuScene::PlayCallback, windowSize().at(0.5f, 0.2f));
    if (playButton_) playButton_->setText(res::kPlayText, res::kFont, 48);
}

void CCMainMenuScene::onEnter() {
    FrontLayer::onEnter();
    sheets::add(res::kLevelSceneSheet);
    // Music that is already playing goes on without starting over when the player comes back to
    // this screen.
    if (!audio::isMusicPlaying()) audio::playMusic(res::kSoundMusic);
    // A session that is already open hides the button here, so UpdateValues does not take it for a
    // new login and process the bonus.
    if (loginButton_ && Session::isLoggedIn()) loginButton_->setVisible(false);
    analytics::designEvent("MainMenu");
    FirebaseBridge::getGlobalValues(nullptr);
}

void CCMainMenuScene::UpdateValues() {
    if (!Session::isLoggedIn()) return;
    // The visible button is the mark of a login not yet handled. Hiding it keeps the bonus from
    // being processed again at the next check, a second later.
    if (loginButton_ && loginButton_->isVisible()) {
        loginButton_->setVisible(false);
        CCGameUtils::ProcessFacebookLoginBonus();
    }
    Session::openStoredLogin();
}

// Buttons

void CCMainMenuScene::PlayCallback(Ref* /*sender*/) {
    // Touches and the button are switched off at once, so a second tap during the delay cannot
    // schedule another scene change. The delay gives the loading screen time to appear before
    // callLevelScene builds the scene.
    setTouchEnabled(false);
    if (playButton_) playButton_->setEnabled(false);
    CCGameUtils::sharedManager()->showLoadingScreen();
    runAfter(0.1f, [this] { callLevelScene(); });
    Android::SendEventFiredForFirebase("tap_play_btn", R"({"button":"play_btn"})");
}

void CCMainMenuScene::callLevelScene() {
    CCGameUtils::sharedManager()->goToScene(store::getBool(keys::kStoryDone) ? CCLevelsScene::GetScene()
                                                                             : CCTutorialLayer::GetScene());
}

void CCMainMenuScene::FBLoginCallback(Ref* /*sender*/) {
    // With a session already open, a tap does nothing.
    if (!Session::isActiveSessionOpened()) FacebookManager::sharedManager()->login();
}

void CCMainMenuScene::FBInviteCallback(Ref* /*sender*/) {
    FacebookManager::sharedManager()->shareLink();
}

void CCMainMenuScene::MoreGamesCallback(Ref* /*sender*/) {
    CCGameUtils::sharedManager()->ShowMoreGames(this);
}

// Touches and keys

void CCMainMenuScene::onTouchesBegan(const Touches& /*touches*/) {
    log("aaaaa");
}

void CCMainMenuScene::onKeyReleased(Key key, KeyEvent& /*event*/) {
    if (key != Key::Back) return;
    if (!popup) return askToQuit();
    popup->RemovePopup();
    // Without clearing the pointer, the next press of the back key would try to close the removed
    // pop-up instead of asking to quit.
    popup = nullptr;
}

void CCMainMenuScene::askToQuit() {
    CCGameUtils::sharedManager()->showAdmobFullScreen();
    popup = CCPopup::createPopupWithType(EPopupYesNo);
    // If no pop-up could be made, popup stays null and the next press of the back key tries again.
    if (!popup) return;
    popup->SetDescription(CCLocalizedString("QuitGame"));
    popup->SetTitle("");
    popup->setDelegate(this);
    addChild(popup, kQuestionZ);
}

// Data

void CCMainMenuScene::onKeyValueQuery(std::string_view json, std::string_view /*unused*/) {
    ValueMap entries;
    if (json.empty() || !plaza::utils::JsonUtils::parse(json, entries)) return;
    for (const auto& [key, value] : entries) {
        if (value.isInt() || value.isBool() || value.isString() || value.type() == Value::Type::Float) {
            store::set(key, value);
        }
    }
}

// Passes straight through to xxtea. The cipher is symmetric, so decrypting takes the same key.
std::string CCMainMenuScene::encrypt_data_xxtea(std::string_view data, std::string_view key) {
    return xxtea::encrypt(data, key);
}

std::string CCMainMenuScene::decrypt_data_xxtea(std::string_view data, std::string_view key) {
    return xxtea::decrypt(data, key);
}
