/*
 * Builds the level map screen, from the cover, path, counters and buttons to what depends on the
 * player's past. The order in init matters: the highest unlocked level is read first, because the
 * path uses it to lock buttons, and the path sums the stars that the star counter and the star
 * challenge read afterwards. LoadLateUIForLevelScreen comes last, since it puts badges on the
 * bar's buttons and may open a greeting over the finished map. onEnter then fills in the hearts,
 * which init leaves blank, and starts their timer.
 */
#include "Scenes/CCLevelsScene.h"

#include "Challenges/CCDailyChallenge.h"
#include "Challenges/LevelChallenge.h"
#include "Challenges/StarChallenge.h"
#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Scenes/Controls.h"
#include "Social/FacebookManager.h"
#include "Store/SlotMachine.h"
#include "UI/CCPageControl.h"
#include "UI/Look.h"
#include "Utilities/Balances.h"
#include "Utilities/Bounds.h"
#include "Utilities/Hearts.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "Utilities/TimeString.h"
#include "plaza/facebook/Session.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kLevelsPerPage = 16;
constexpr float kHolderStretch = 1.2f;
constexpr float kCounterTextRoom = 82;  ///< Between a counter's icon and its plus button.

CCPageControl* pageDots() {
    CCPageControl* dots = CCPageControl::create();
    if (!dots) return nullptr;
    // Integer division drops the remainder, so 40 levels give 40 / 16 + 1 = 3 pages. Fewer than 16
    // give 1, and then setHidesForSinglePage applies.
    dots->setNumberOfPages(bounds::levelCount() / kLevelsPerPage + 1);
    dots->setCurrentPage(0);
    dots->setHidesForSinglePage(true);
    dots->setPosition({(windowSize().width - dots->getWidth()) / 2, windowSize().height * 0.06});
    return dots;
}

/// The first map ever starts the count of days, and brings a free spin.
void stampInstallation() {
    // The stored time is itself the mark that the spin was given: once it is set, later maps
    // return here, so the spin is added once for as long as the key survives.
    if (!store::getString(keys::kInstallTime).empty()) return;
    store::set(keys::kInstallTime, timeString::now());
    balances::add(SlotMachine::kFreeSpinsKey, 1);
}

}  // namespace

Scene* CCLevelsScene::GetScene() {
    return Scene::createWith(engine::create<CCLevelsScene>());
}

bool CCLevelsScene::init() {
    if (!Layer::init()) return false;
    sheets::remove(res::kGameplaySheet);
    sheets::add(res::kLevelSceneSheet);
    SlotMachine::payInterruptedSpin();
    // Must come before addPath, which locks every level above this one. The default of 1 leaves
    // just the first level open to a new player.
    highestLevel_ = store::getInt(keys::kHighestLevel, 1);
    if (plaza::facebook::Session::isLoggedIn()) FacebookManager::sharedManager()->postScore(highestLevel_);
    // Music that is already playing carries on instead of starting again.
    if (!audio::isMusicPlaying()) audio::playMusic(res::kSoundMusic);

    // The cover's order, 150, puts it over the path, the controls and the tutorial, but under
    // pop-ups at 200.
    gradientLayer = add(SpinnerCover::create(), {}, kCoverZ);
    // Has to precede addCounters: it adds up totalStars_, which the star counter writes out once
    // and does not refresh.
    addPath();
    addCloud();
    addChild(pageDots(), kControlsZ);
    addCounters();
    addBar();
    addVideoButton();
    moreGames =
        addButton(this, res::kMoreGames, &CCLevelsScene::MoreGamesCallback, windowSize().at(0.12f, 0.28f), kControlsZ);

    setTouchEnabledV3(true);
    setKeyboardEnabled(true);
    listenFor(res::kFriendsScoreFetchedEvent, [this](const CustomEvent& event) { onFriendsScoreFetched(event); });
    listenFor(events::kVideoWatched, [this](const CustomEvent&) { onAdColonyVideoDidFinish(); });
    listenFor(events::kVideoFailed, [this](const CustomEvent&) { onAdColonyVideoNotReady(); });
    Android::SendScreenEntered("LevelScreen");

    LoadLateUIForLevelScreen();
    return true;
}

void CCLevelsScene::LoadLateUIForLevelScreen() {
    addGiftPoints();
    // showDueTutorial below writes into this layer without testing for it, so it must exist by
    // then.
    addTutorialLayer();
    CCDailyChallenge* dailyReward = CCDailyChallenge::sharedInstance();
    levelChallengeLayer = LevelChallenge::sharedInstance();
    addTimedGift();
    starChallengeLayer = StarChallenge::create(totalStars_);
    stampInstallation();
    // Comes after addBar and after both challenge layers are made, because badges sit on the bar's
    // buttons and the challenges tell whether a reward waits.
    UpdateNotifications();

    // A visit opens with one greeting at most.
    if (dailyReward && !dailyReward->getIsRewardedToday()) {
        // While today's daily reward is unclaimed, neither a tutorial nor a pending reward is
        // tried. Otherwise showDueTutorial goes first, and returns true only after it has shown
        // something. A pending reward is therefore offered only when no tutorial was due, and is
        // reported only if the offer was made.
        addChild(dailyReward, kModalZ);
        dailyReward->ShowDailyChallengePopup();
        analytics::designEvent("DailyChallenge");
    } else if (!showDueTutorial() && offerPendingReward()) {
        reportPendingCoins("RewardReceived");
    }

    // Kept in a field because this timer is meant to end once the cloud user is signed in.
    firebaseUpdate = runAction(every(1, [this] { UpdateFirebaseData(); }));
    addSideButtons();
}

void CCLevelsScene::onEnter() {
    Layer::onEnter();
    analytics::designEvent("LevelScreen");
    // The remembered count and the label are set together, so followHearts looks for changes from
    // the number on screen.
    shownHearts_ = hearts::count();
    heartCount->setString(std::to_string(shownHearts_));
    startHeartsTimer();
    showRemoteOffers();
}

// The counters

void CCLevelsScene::addCounters() {
    mTopPanelGradient = pictureOrBlank(res::kTopiconBg);
    add(mTopPanelGradient.get(), windowSize().at(0.5f, 1) - Vec2{0, mTopPanelGradient->getHeight() / 2}, kPathZ);

    const Counter coins = addCounter(0.2f, res::kIcoCoin);
    coinCount = coins.label;
    coinImageHolder = coins.holder;
    coinImage = coins.icon;
    coinImageAdd = addPlusButton(coins, 0.55f, &CCLevelsScene::AddCoinsButton);
    UpdateCoins();

    const Counter lives = addCounter(0.8f, res::kIcoHeart);
    heartCount = lives.label;
    heartImageHolder = lives.holder;
    heartImage = lives.icon;
    heartImageAdd = addPlusButton(lives, 0.6f, &CCLevelsScene::AddHeartsButton);

    const Counter stars = addCounter(0.5f, res::kIcoStar);
    starCount = stars.label;
    starImageHolder = stars.holder;
    starImage = stars.icon;
    starCount->setString(std::to_string(totalStars_));
}

CCLevelsScene::Counter CCLevelsScene::addCounter(float across, const char* icon) {
    const Vec2 centre = windowSize().at(across, 0.96f);
    Counter counter{};
    counter.holder = add(pictureOrBlank(res::kFrameUnit), centre, kControlsZ);
    // The stretch must come before the bounding box is read on the next line, or the icon would
    // sit on the edge of the unstretched frame. The label stays empty here, and the caller fills
    // it.
    counter.holder->setScaleX(kHolderStretch);
    counter.icon = add(pictureOrBlank(icon), {counter.holder->getBoundingBox().minX(), centre.y}, kControlsZ);
    counter.label = add(look::outlinedLabel("", 26), centre, kControlsZ);
    counter.label->shrinkToFit({kCounterTextRoom, 0});
    return counter;
}

CCButton* CCLevelsScene::addPlusButton(const Counter& counter, float overlap, void (CCLevelsScene::*handler)(Ref*)) {
    const Rect holder = counter.holder->getBoundingBox();
    CCButton* plus = addButton(this, res::kAddBtn, handler, {}, kControlsZ);
    // Set after creation because the place depends on the button's own width. With a stretched
    // holder 100 wide, a button 40 wide and an overlap of 0.55, the button's centre lands 56 - 22
    // = 34 to the right of the holder's. A larger overlap moves it left.
    if (plus) plus->setPosition(holder.center() + Vec2{holder.size.width * 0.56f - sizeOf(plus).width * overlap, 0});
    return plus;
}

void CCLevelsScene::UpdateCoins() {
    // The scroll check that calls this is started in addPath, before addCounters has made the
    // label, so a null label is passed over.
    if (coinCount) coinCount->setString(std::to_string(store::getInt(keys::kCoins)));
}

// The buttons

void CCLevelsScene::addBar() {
    bottomBar = pictureOrBlank(res::kBottombar);
    // A bar 100 high is centred at 40, so its lowest 10 hang below the window. Its buttons then
    // stand at 40 + 30 = 70.
    add(bottomBar.get(), {windowSize().width / 2, bottomBar->getHeight() * 0.4f}, kControlsZ);

    const float y = bottomBar->getPositionY() + bottomBar->getHeight() * 0.3f;
    const auto addToBar = [&](float across, const char* picture, void (CCLevelsScene::*handler)(Ref*)) {
        return addButton(this, picture, handler, {windowSize().width * across, y}, kControlsZ);
    };
    addToBar(0.14f, res::kBtnBack, &CCLevelsScene::backButtonCallback);
    levelsChallengeButton = addToBar(0.32f, res::kCookieChallenge, &CCLevelsScene::ShowLevelsChallenge);
    starChallengeButton = addToBar(0.5f, res::kStarChallenge, &CCLevelsScene::ShowStarsChallenge);
    slotMachineButton = addToBar(0.68f, res::kSlotmachine, &CCLevelsScene::ShowSlotMachine);
    shopButton = addToBar(0.86f, res::kSettingBtn, &CCLevelsScene::SettingsCallback);
}

void CCLevelsScene::addVideoButton() {
    const Vec2 centre = windowSize().at(0.86f, 0.3f);
    videoButton = addButton(this, res::kVideoButton, &CCLevelsScene::AdColonyVideoCallback, centre, kControlsZ);

    const Vec2 below = centre - Vec2{0, sizeOf(videoButton).height * 0.3f};
    Sprite* panel = add(pictureOrBlank(res::kTimePanel), below, kControlsZ);
    panel->setScaleX(1.7f);
    panel->setScaleY(1.2f);
    add(look::label("Free Coins", 26, look::kBrown), below, kControlsZ);
}

void CCLevelsScene::addSideButtons() {
    const auto addTab = [this](float up, const char* picture, void (CCLevelsScene::*handler)(Ref*)) {
        CCButton* tab = CCButton::create(picture, picture, this, std::bind_front(handler, this));
        return add(tab, windowSize().at(0.06f, up), kControlsZ);
    };
    achievementButton = addTab(0.65f, res::kRankbutton1tt, &CCLevelsScene::AchievementButtonCallback);
    // This tab and the next share one handler, which tells them apart by comparing the sender with
    // these two fields. Both must go on holding the buttons made here.
    travelButton = addTab(0.75f, res::kRankbutton1a, &CCLevelsScene::MissionCallback);
    rankingButton = addTab(0.85f, res::kRankbutton1l, &CCLevelsScene::MissionCallback);
}

/// It drifts across the screen, and does not scroll with the path.
void CCLevelsScene::addCloud() {
    Sprite* cloud = add(pictureOrBlank(res::kCloud1), {0, 900}, kControlsZ);
    cloud->setScale(0.5f);
    // The legs join up sideways: -300 + 1240 = 940, where the way back starts, and 940 - 1240 =
    // -300. Only the height jumps, between 900 and 400, so a change to one distance needs the
    // matching change in the other leg and in the starting places.
    cloud->runAction(repeatForever(
        sequence({place({-300, 900}), moveBy(10, {1240, 0}), place({940, 400}), moveBy(10, {-1240, 0})})));
}
