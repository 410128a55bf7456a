/*
 * Sets up the gameplay screen, starts the level when the screen is entered, and answers whether
 * the board is free to act. init builds the layers and listeners without needing a level; onEnter
 * needs one and hands its targets and moves to the HUD. The state queries build on each other,
 * from isBusy and isInPlay up to isSettled, and read flags and named timers that the rest of the
 * class sets. Once stopPlaying has set hasLeft, steps queued through after are dropped.
 */
#include "Gameplay/CCGameLayer.h"

#include <algorithm>

#include "Engine/Engine.h"
#include "Gameplay/CCScores.h"
#include "Gameplay/GameLayerNames.h"
#include "Platform/Android.h"
#include "Scenes/CCLevelsScene.h"
#include "Store/OfferManager.h"
#include "UI/Look.h"
#include "Utilities/CCGameUtils.h"

using namespace engine;

CCGameLayer* CCGameLayer::create() {
    return engine::create<CCGameLayer>();
}

bool CCGameLayer::init() {
    if (!Layer::init()) return false;
    sheets::remove(res::kLevelSceneSheet);
    sheets::add(res::kGameplaySheet);
    addChild(look::background(res::kGameBg), gameZ::kBackground);
    setKeyboardEnabled(true);
    addBoardLayers();
    addSpotlight();
    setTouchEnabledV3(true);

    hudLayer = add(CCHUDLayer::create(), {0, 0}, gameZ::kHud);
    if (!hudLayer) return false;
    hudLayer->setDelegate(this);

    // The scores object is shared and outlives this layer, so a failure in an earlier level has to
    // be cleared here.
    CCScores::sharedScores()->setIsGameFailed(false);
    addLessonPanel();
    listenForOfferAnswers();
    if (store::getBool(keys::kBannerOn, true)) CCGameUtils::sharedManager()->showAdmobBanner();
    gradientLayer = add(SpinnerCover::create(), {0, 0}, gameZ::kCover);
    Android::SendScreenEntered("GamePlay");
    Android::SendEventFired("Game Init");
    return true;
}

// Centres the board across the window and puts a third of the height left by five candy images
// below it. With a window 960 high and images 60 high, that is (960 - 300) / 3 = 220.
void CCGameLayer::addBoardLayers() {
    const Size window = windowSize();
    const float candyImageHeight = SpriteFrame::ofFile(res::kItemYellow).region.size.height;
    const Vec2 origin{(window.width - kBoardSize * tileWidth) / 2, (window.height - 5 * candyImageHeight) / 3};

    tilesLayer = add(Layer::create(), origin, gameZ::kTiles);
    maskLayer = Layer::create();
    // The mask needs the same origin as the pieces, since the clipping node itself sits at zero;
    // otherwise the visible area would be shifted off the cells.
    maskLayer->setPosition(origin);
    clippingNode = add(ClippingNode::create(maskLayer), {0, 0}, gameZ::kPieces);
    candiesLayer = clippingNode->add(Layer::create(), origin);
}

void CCGameLayer::listenForOfferAnswers() {
    listenFor(events::kMovesBought, [this](const CustomEvent&) { buyMovesSuccess(); });
    listenFor(events::kMovesDeclined, [this](const CustomEvent&) { buyMovesFailed(); });
    listenFor(events::kVideoWatched, [this](const CustomEvent&) { onAdColonyVideoDidFinish(); });
    listenFor(events::kVideoFailed, [this](const CustomEvent&) { onAdColonyVideoNotReady(); });
}

// Also runs when the shop, pushed over the level, is closed again.
void CCGameLayer::onEnter() {
    Layer::onEnter();
    // Without a level, stopPlaying makes isInPlay false, which also keeps takesTouches from
    // reading the null level.
    if (!check(level != nullptr, "A gameplay scene is shown only with a level")) return stopPlaying();
    const int number = level->levelNumber;

    // Runs once per layer, so coming back from the shop neither sets up the targets again nor
    // offers the gift a second time.
    if (!hudLayer->getIsInitialSetup()) {
        hudLayer->setUpCandieTargets(level->getCandyTargets());
        hudLayer->setNumberOfMoves(level->movesLeft);
        hudLayer->setIsInitialSetup(true);
        // On level 1 the gift button asks for a rating, which the safe setting does not reward.
        if (level->getIsGiftPresent() &&
            !(CCGameUtils::sharedManager()->getFirebaseBooleanValue("showSafeRating") && number == 1)) {
            hudLayer->DisplayGiftWithCoins(level->getGiftValue());
        }
    }
    audio::playMusic(number % 2 == 0 ? res::kSoundGameplay1 : res::kSoundGameplay2);
    hudLayer->UpdateValues();
    store::set("KeyOfSessionTimerLevel", number);
    analytics::progressionEvent(analytics::Progress::Start, "World1", "Stage1", fmt::format("Level{}", number));

    // Until the match-four lesson is marked as seen, entering level 2 starts a turn.
    if (number == 2 && !store::getBool(kMatchFourLessonKey)) beginNextTurn();
    reviewStillBoard();
}

// Back closes what is on top: first a visible pop-up, then the store's offer, and only with
// neither open does it act as the pause button.
void CCGameLayer::onKeyReleased(Key key, KeyEvent& /*event*/) {
    if (key != Key::Back) return;
    if (popup && popup->isVisible()) {
        popup->CloseButtonCallback(popup->getClose());
    } else if (offerManager) {
        offerManager->closeButtonCallback(nullptr);
    } else {
        hudLayer->pauseButtonCallback(nullptr);
    }
}

void CCGameLayer::stopPlaying() {
    hasLeft = true;
    blockInput();
}

// The timer name is captured as a view, so its text must outlive the delay, as a constant does.
// hasLeft is tested when the timer fires, not when it is set, so a step queued before the player
// left is dropped too.
void CCGameLayer::after(std::string_view timer, float seconds, std::function<void()> step) {
    scheduleOnce(timer, seconds, [this, timer, step = std::move(step)] {
        unschedule(timer);  // The step no longer counts as pending while it runs.
        if (!hasLeft) step();
    });
}

// The timers cover the gaps between steps, when no cascade is running yet but a swap, a cascade
// step or a turn start is still to come.
bool CCGameLayer::isBusy() const {
    return isCascading || isScheduled(timers::kSwap) || isScheduled(timers::kCascade) ||
           isScheduled(timers::kTurnStart);
}

bool CCGameLayer::isContinueOffered() const {
    return offerManager || outOfMovesPopup;
}

bool CCGameLayer::isInPlay() const {
    return !hasLeft && !isGameEnded && !isContinueOffered();
}

// isInPlay must be tested before level is read, because the level can be null once play has
// stopped.
bool CCGameLayer::takesTouches() const {
    return touchEnabled && isInPlay() && level->movesLeft > 0 && !CCScores::sharedScores()->getIsGameDone();
}

// Stricter than takesTouches: it also waits for enemies, pieces flying to the targets, the
// tutorial and sprites that are still moving.
bool CCGameLayer::isSettled() const {
    if (!isOnStage() || !takesTouches() || hudLayer->getIsTutorialActive()) return false;
    if (isBusy() || isScheduled(timers::kEnemies) || !flyersInAir.empty()) return false;
    if (isStuck() && isScheduled(timers::kHint)) return false;  // A reshuffle is coming.
    return std::none_of(candiesLayer->getChildren().begin(), candiesLayer->getChildren().end(),
                        [](const Node* sprite) { return sprite->isScheduled(tracks::kMove); });
}

void CCGameLayer::ShowGradientLoading() {
    gradientLayer->show();
}

void CCGameLayer::HideGradientLoading() {
    gradientLayer->hide();
}

void CCGameLayer::LoadLevelScene() {
    CCGameUtils::sharedManager()->goToScene(CCLevelsScene::GetScene());
}
