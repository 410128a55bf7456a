// The offer of more moves, the rate request, and the player's answers to them and to the level's result.

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/CCGameScene.h"
#include "Gameplay/GameLayerNames.h"
#include "Platform/Share.h"
#include "Scenes/CCMainMenuScene.h"
#include "Store/OfferManager.h"
#include "UI/Motion.h"
#include "Utilities/Balances.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Configured.h"

using namespace engine;

namespace {

constexpr int kContinuePrice = 2500;
constexpr int kContinueMoves = 5;
constexpr int kVideoMoves = 1;
constexpr int kRateBonus = 100;
constexpr char kLevelTwoAdKey[] = "Level2Ad";

bool isResult(const CCPopup* popup) {
    return popup->getPopupType() == EPopupGameWon || popup->getPopupType() == EPopupGameFailed;
}

// Besides paying the coins, this marks the level's gift as taken and opens the store page.
void payRateBonus(int levelNumber) {
    balances::add(keys::kCoins, kRateBonus);
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, kRateBonus, "Bonus", "rateBonus");
    store::set(keys::levelGiftTaken(levelNumber), true);
    Share::OpenUrl(configured::storeLink());
}

}  // namespace

// Picks the offer by the player's coins: with 2499 the store's offer opens, with 2500 the pop-up
// that sells moves for coins. If the chosen one can't be shown, or contest mode rules out the
// pop-up, the level ends at once.
void CCGameLayer::offerContinue() {
    clearSelection();
    stopHighLight();
    if (store::getInt(keys::kCoins, keys::kStartingCoins) < kContinuePrice) {
        OfferManager* offer = OfferManager::sharedInstance();
        // With no offer to show, nobody would ever answer, so the level is decided here.
        if (!offer) return GameEnd();
        offer->SetUpUI(EOfferMovesPlus5);
        addChild(offer, OfferManager::kZOrder);
        motion::popInSoon(offer);
        offerManager = offer;
    } else if (!store::getBool(keys::kContestMode) && openPopup(EPopupOutOfMoves, gameZ::kPopup)) {
        popup->setPopupScreen(EPopupScreenOutOfMoves);
        // Remembered apart from popup, which follows whichever pop-up opened last; the callbacks
        // recognise the question by this pointer.
        outOfMovesPopup = popup;
    } else {
        GameEnd();
    }
}

// Takes the question away without an answer.
void CCGameLayer::closeContinueOffer() {
    // The member is emptied before the offer is removed, so anything that runs during the removal
    // already finds no offer open.
    if (OfferManager* offer = std::exchange(offerManager, nullptr)) offer->RemovePopup();
    if (CCPopup* question = std::exchange(outOfMovesPopup, nullptr)) {
        if (popup == question) popup = nullptr;
        question->RemovePopup();
    }
}

// Shared by the store purchase, the coin pop-up and the watched video. An answer that arrives
// after the level has ended or the player has left changes nothing. The moves are added to what
// remains, so 0 left plus 5 gives 5.
void CCGameLayer::grantMoves(int moves) {
    if (isGameEnded || hasLeft) return;
    // Goes first because isInPlay stays false while an offer is open, and the turn begun below
    // needs the level to be in play.
    closeContinueOffer();
    level->movesLeft += moves;
    hudLayer->UpdateValues();
    hudLayer->setNumberOfMoves(level->movesLeft);
    beginNextTurn();
}

// The sender must be a CCPopup, as the cast is unchecked. The pop-up is forgotten even when the
// player has left, so the back key can't reach it again.
void CCGameLayer::popupOkCallBack(Ref* sender) {
    const auto* answered = static_cast<CCPopup*>(sender);
    if (popup == answered) popup = nullptr;
    if (hasLeft) return;

    if (isResult(answered)) {
        leaveResult(answered->getGameOverOption());
    } else if (answered->getPopupScreen() == EPopupScreenQuit) {
        director::end();
    } else if (answered->getPopupScreen() == EPopupScreenRate) {
        payRateBonus(level->levelNumber);
    } else if (answered == outOfMovesPopup) {
        // Cleared before the moves are granted, or closeContinueOffer would remove a pop-up that
        // has just been answered.
        outOfMovesPopup = nullptr;
        // The balance is tested again at payment, since it was last read when the question opened;
        // if the coins no longer suffice, the level ends.
        if (!balances::spend(keys::kCoins, kContinuePrice, keys::kStartingCoins)) return GameEnd();
        grantMoves(kContinueMoves);
        analytics::resourceEvent(analytics::Flow::Sink, keys::kCoins, kContinuePrice, "Gameplay", "ExtraMoves5");
    }
}

// Cancelling a result leads to the level map, and declining more moves ends the level. Other
// pop-ups are merely forgotten.
void CCGameLayer::popupCancelCallBack(Ref* sender) {
    const auto* answered = static_cast<CCPopup*>(sender);
    if (popup == answered) popup = nullptr;
    if (hasLeft) return;

    if (isResult(answered)) {
        leaveResult(EGameOverLevelMap);
    } else if (answered == outOfMovesPopup) {
        outOfMovesPopup = nullptr;
        GameEnd();
    }
}

void CCGameLayer::leaveResult(EGameOverOption choice) {
    // Play stops before the ad and the scene change, so no pending step acts on a board that is
    // being left.
    stopPlaying();
    showAdBetweenLevels();
    CCGameUtils::sharedManager()->showLoadingScreen();

    if (choice == EGameOverLevelMap) {
        audio::stopMusic();
        runAfter(0.1f, LoadLevelScene);
    } else if (choice == EGameOverReplay) {
        CCGameScene::enterLevel(level->levelNumber);
    } else if (level->levelNumber < store::getInt(keys::kLevelCount, keys::kPackagedLevelCount)) {
        CCGameScene::enterLevel(level->levelNumber + 1);
    } else {
        LoadLevelScene();
    }
}

// Levels 1 and 3 bring no ad, level 2 asks for one the first time only, and from level 4 on each
// exit asks for one and raises the view counter.
void CCGameLayer::showAdBetweenLevels() {
    if (level->levelNumber == 2 && !store::getBool(kLevelTwoAdKey)) {
        showChartBoostAd();
        store::set(kLevelTwoAdKey, true);
    } else if (level->levelNumber > 3) {
        showChartBoostAd();
        balances::add("KeyOfAdView", 1);
    }
}

void CCGameLayer::showChartBoostAd() {
    // Both switches count as on when they have never been stored.
    if (store::getBool(keys::kAdsOn, true) && store::getBool("showFullScreen", true)) {
        CCGameUtils::sharedManager()->showAdmobFullScreen();
    }
}

void CCGameLayer::ShowRatePopUp() {
    // openPopup is reached only if the rating switch is on, and it leaves the new pop-up in popup,
    // which the lines below fill in.
    if (!store::getBool("showRating", true) || !openPopup(EPopupRate, gameZ::kAbovePopup)) return;
    popup->setPopupScreen(EPopupScreenRate);
    popup->SetTitle(CCLocalizedString("RateUs"));
    popup->getTitle()->setColor(kBlack);
    popup->SetDescription(CCLocalizedString("Rate5Star"));
    if (CCGameUtils::sharedManager()->getFirebaseBooleanValue("showSafeRating")) return;

    const Vec2 besideTitle{0.28f * popup->getWidth(), popup->getTitle()->getPositionY()};
    if (Sprite* gift = popup->add(Sprite::createWithFrameName(res::kFreebtn), besideTitle)) {
        gift->runAction(motion::attentionPulse());
    }
}

void CCGameLayer::buyMovesSuccess(Ref* /*sender*/) {
    grantMoves(kContinueMoves);
}

void CCGameLayer::buyMovesFailed(Ref* /*sender*/) {
    // Taking the pointer out lets only the first refusal end the level; a repeated one, or one
    // with no offer open, does nothing.
    if (std::exchange(offerManager, nullptr)) GameEnd();
}

void CCGameLayer::onAdColonyVideoDidRequest() {
    ShowGradientLoading();
}

void CCGameLayer::onAdColonyVideoDidFinish() {
    grantMoves(kVideoMoves);
    analytics::designEvent("VideoRewardGame:Complete");
    // The cover goes even when grantMoves has refused the moves, or it would stay over the screen.
    HideGradientLoading();
}

// Only lifts the cover: an open offer stays open, so the player can still choose another answer.
void CCGameLayer::onAdColonyVideoNotReady() {
    HideGradientLoading();
}

void CCGameLayer::quitGame() {
    // Being static, this can be called with no game layer alive, hence the test. A living layer is
    // stopped before its scene is replaced.
    if (CCGameLayer* layer = CCGameScene::getSharedGameLayer()) layer->stopPlaying();
    CCGameUtils::sharedManager()->goToScene(CCMainMenuScene::GetScene());
}
