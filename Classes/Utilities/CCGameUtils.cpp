/*
 * Switches scenes behind a loading cover, and passes advertising, remote values and questions of
 * time on to the platform's classes and helpers. One shared object does this for the whole run.
 * goToScene covers the running scene, starts a short wait as an action on this object and puts the
 * new scene in NextScene; when the wait ends, loadNextScene takes it from there. Video advertising
 * is asynchronous: ShowAdColonyVideo sends the request, and one of two static callbacks turns the
 * outcome into an event.
 */
#include "Utilities/CCGameUtils.h"

#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Platform/AndroidInfo.h"
#include "Platform/FirebaseBridge.h"
#include "Platform/Share.h"
#include "Store/OfferManager.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "Utilities/TimeString.h"

using namespace engine;

namespace {

/// A set of artwork: the screen that it was drawn for, and its folder.
struct tagResource {
    Size size;
    const char* directory;
};

// One set serves every screen for now.
constexpr Size kDesignSize{640, 1136};
constexpr tagResource kSmallResource{kDesignSize, "xhdpi"};
constexpr tagResource kMediumResource{kDesignSize, "xhdpi"};
constexpr tagResource kLargeResource{kDesignSize, "xhdpi"};
constexpr int kMediumDpi = 240;
constexpr int kLargeDpi = 320;
constexpr double kTabletInches = 7.0;

constexpr Color kCoverColor{69, 210, 253, 255};
constexpr float kCoverSeconds = 0.2f;
constexpr int kCoverZ = 200;
constexpr int kCoverTag = 9200;

}  // namespace

CCGameUtils* CCGameUtils::sharedManager() {
    // The RefPtr is never deleted, so the manager keeps its reference until the process ends and
    // is not destroyed among the other statics.
    static const auto* instance = new RefPtr(engine::create<CCGameUtils>());
    return *instance;
}

bool CCGameUtils::init() {
    // This node never enters a scene, yet goToScene's wait and the login poll run as its actions,
    // so they are set going by hand here.
    resumeActions();
    loadAndParseConfig(eConfigTutorial);
    loadFriendsScores();
    return Layer::init();
}

void CCGameUtils::setUpContentScaleFactor() {
    const int dpi = AndroidInfo::calculateDPI();
    log("Screen size class {}", AndroidInfo::screenSize());
    const double inches = AndroidInfo::screenSizeInches();

    // Either test is enough: a 10-inch tablet of 160 dpi counts as large by its inches alone.
    const bool large = dpi >= kLargeDpi || inches >= kTabletInches;
    if (large) setUpResoltionPolicy(ResolutionPolicy::ExactFit);
    // Medium needs exactly 240 dpi; a phone of 280 dpi takes the small set.
    const tagResource& resource = large ? kLargeResource : dpi == kMediumDpi ? kMediumResource : kSmallResource;
    files::setSearchPaths({resource.directory});
}

void CCGameUtils::setUpResoltionPolicy(ResolutionPolicy policy) {
    director::setDesignResolution(kDesignSize, policy);
}

void CCGameUtils::goToScene(Scene* scene) {
    if (!check(scene, "A scene must not be null")) return;
    showLoadingScreen();
    // The wait runs here and not on the covered scene, which may be paused or popped before it is over.
    if (!NextScene) runAfter(kCoverSeconds, [this] { loadNextScene(); });
    // Set after the test of NextScene above, because an empty NextScene is the sign that no wait
    // is running.
    setNextScene(scene);
}

void CCGameUtils::loadNextScene() {
    // Nothing is left to show when a direct call has already taken the scene before the wait
    // ended.
    if (!NextScene) return;
    // Popping first leaves only the root scene, so the replacement has none of the old ones
    // underneath.
    director::popToRootScene();
    director::replaceScene(std::exchange(NextScene, nullptr));
}

void CCGameUtils::showLoadingScreen() {
    Scene* scene = director::runningScene();
    if (!scene || scene->getChildByTag(kCoverTag)) return;
    addLoadingCover(scene);
}

void CCGameUtils::addLoadingCover(Node* screen) {
    LayerColor* cover = LayerColor::create(kCoverColor);
    // showLoadingScreen looks for this tag, so a scene is not covered twice.
    cover->setTag(kCoverTag);
    cover->blockInput();
    screen->addChild(cover, kCoverZ);

    Label* caption = Label::create("Loading...", res::kFont, 48);
    caption->enableShadow({3, 3}, 255, 1);
    caption->enableStroke(kBlack, 3);
    screen->add(caption, {windowSize().width / 2, windowSize().height / 2}, kCoverZ);
}

void CCGameUtils::showAdmobFullScreen() {
    analytics::designEvent("ShowAds");
    Android::SendEventFired("Show Ads");
    Share::showAdmobFullScreen();
}

void CCGameUtils::showAdmobBanner() {
    Share::displayAdmobBaner();
}

void CCGameUtils::hideAdmobBanner() {
    Share::hideAdmobBaner();
}

void CCGameUtils::ShowAdmobNative(Node* parent) {
    if (!isOnline()) return;
    OfferManager* offer = OfferManager::sharedInstance();
    offer->SetUpUI(EOfferNativeAd);
    parent->addChild(offer, OfferManager::kZOrder);
}

void CCGameUtils::ShowMoreGames(Node* parent) {
    if (!isOnline()) return;
    Android::SendEventFiredForFirebase("tap_more_games", R"({"button":"more_games"})");
    // The popup needs its remote flag on; otherwise, also when the key is unknown, the tap opens
    // the link.
    if (!getFirebaseBooleanValue("more_games_popup_enabled")) {
        return Share::OpenUrl(getFirebaseStringValue("more_games_link"));
    }
    OfferManager* offer = OfferManager::sharedInstance();
    offer->CheckForMoreGamesOffer();
    offer->SetUpUI(EOfferMoreGames);
    parent->addChild(offer, OfferManager::kZOrder);
}

void CCGameUtils::ShowAdColonyVideo(Ref* /*sender*/) {
    Android::showAdColonyVideo(this);
}

void CCGameUtils::onAdColonyVideoDidFinish() {
    audio::playEffect(res::kSoundPositiveGameSound2);
    dispatchEvent(events::kVideoWatched);
}

void CCGameUtils::onAdColonyVideoNotReady() {
    dispatchEvent(events::kVideoFailed);
}

bool CCGameUtils::getFirebaseBooleanValue(std::string_view key) {
    return FirebaseBridge::getFirebaseBoolValue(key);
}

std::string CCGameUtils::getFirebaseStringValue(std::string_view key) {
    return FirebaseBridge::getFirebaseStringValue(key);
}

int CCGameUtils::getFirebaseIntegerValue(std::string_view key) {
    return FirebaseBridge::getFirebaseIntValue(key);
}

bool CCGameUtils::isOnline() {
    return Android::isOnline();
}

std::string CCGameUtils::getCurrentStringTime() {
    return timeString::now();
}

std::tm CCGameUtils::GetTimeDifference(std::string_view first, std::string_view second) {
    return timeString::difference(first, second);
}
