// What the passing of time changes on the map.

#include "Challenges/LevelChallenge.h"
#include "Challenges/StarChallenge.h"
#include "Engine/Engine.h"
#include "Platform/FirebaseBridge.h"
#include "Scenes/CCLevelsScene.h"
#include "Scenes/Controls.h"
#include "Store/SlotMachine.h"
#include "UI/Look.h"
#include "Utilities/Balances.h"
#include "Utilities/Hearts.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"
#include "Utilities/TimeString.h"
#include "plaza/facebook/Facebook.h"
#include "plaza/facebook/Session.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Holds the number of days already granted since installation, not a date.
constexpr char kDailySpinsGranted[] = "SlotMachinePreviousDay";
constexpr int kLeaderboardRows = 10;

/// Missed days are made up one visit at a time, and the spins do not add up.
void grantDailySpin() {
    // With three days since installation and one granted, this call raises the count to 2 and the
    // next to 3; after that nothing happens until the fourth day. On the day of installation there
    // is no grant.
    const int days = timeString::difference(store::getString(keys::kInstallTime), timeString::now()).tm_mday;
    if (days < 1 || store::getInt(kDailySpinsGranted) >= days) return;
    balances::add(kDailySpinsGranted, 1);
    store::set(SlotMachine::kFreeSpinsKey, 1);
}

}  // namespace

// Hearts

int CCLevelsScene::getNumberOfHearts() const {
    return hearts::count();
}

void CCLevelsScene::setNumberOfHearts(int count) {
    // Going from 5 hearts to 4 is passed on as spending 1. Only if hearts::spend returns false is
    // the new count written directly.
    if (!hearts::spend(hearts::count() - count)) store::set(keys::kHearts, count);
}

// A timer that is already running is kept, and with full hearts none is needed. This relies on
// UpdateHeartsTimer clearing heartUpdate when it stops the action.
void CCLevelsScene::startHeartsTimer() {
    if (!heartUpdate && hearts::count() < hearts::kFull) {
        heartUpdate = runAction(every(1, [this] { UpdateHeartsTimer(); }));
    }
}

/// Hearts are also bought, won, sent and claimed while the map is open.
void CCLevelsScene::followHearts() {
    // shownHearts_ is the count last drawn, so nothing is redrawn while it still matches. After a
    // change the label is updated first, and the timer starts only if hearts are still lacking.
    if (hearts::count() == shownHearts_) return;
    UpdateHeartsTimer();
    startHeartsTimer();
}

void CCLevelsScene::UpdateHeartsTimer() {
    // The refill has to come before the count is read, as it may change it. With 4 hearts and 725
    // seconds to go, the label reads "4 12:05".
    const int secondsToNext = hearts::refill();
    shownHearts_ = hearts::count();
    if (shownHearts_ < hearts::kFull) {
        heartCount->setString(fmt::format("{} {:02}:{:02}", shownHearts_, secondsToNext / 60, secondsToNext % 60));
    } else {
        heartCount->setString(fmt::format("{} MAX", shownHearts_));
        // Clearing the pointer along with the action lets startHeartsTimer start a new one after
        // the next heart is spent.
        stopAction(std::exchange(heartUpdate, nullptr));
    }
}

// The timed gift

void CCLevelsScene::UpdateIAPTimer() {
    // addTimedGift creates this label after the other five parts, so once it exists they can all
    // be used below.
    if (!timerIAPLabel) return;
    const timeString::Window window = timeString::windowOf(store::getString(keys::kOfferWindowStart));
    if (window.ended) {
        for (Node* part : std::initializer_list<Node*>{giftButton, giftLabel, giftNotifSprite, giftButtonGlow,
                                                       timerIAPLabel, timePanel}) {
            part->setVisible(false);
        }
        // An ended window needs no more ticks. The parts are hidden rather than removed, so
        // writing to the label below still works.
        stopAction(iapTimerUpdate);
    }
    const std::tm& left = window.remaining;
    // One day and zero hours thus become 24, shown as "24:00:00" instead of "00:00:00".
    const int hours = 24 * left.tm_mday + left.tm_hour;  // The whole day is left in the window's first second.
    timerIAPLabel->setString(fmt::format("{:02}:{:02}:{:02}", hours, left.tm_min, left.tm_sec));
}

// Badges

void CCLevelsScene::UpdateNotifications() {
    // Comes before the badges, so that a spin granted just now is already counted by hasFreeSpin.
    grantDailySpin();
    if (isStarRewardDue()) addBadge(starChallengeButton, 1, coinNotifImage, coinNotifText);
    if (isLevelRewardDue()) addBadge(levelsChallengeButton, 1, levelNotifImage, levelNotifText);
    if (hasFreeSpin())
        addBadge(slotMachineButton, store::getInt(SlotMachine::kFreeSpinsKey, 1), slotNotifImage, slotNotifText);
}

bool CCLevelsScene::isStarRewardDue() const {
    return starChallengeLayer && starChallengeLayer->getIsChallengeAchieved();
}

bool CCLevelsScene::isLevelRewardDue() const {
    return levelChallengeLayer && levelChallengeLayer->getIsChallengeAchieved();
}

// With nothing stored yet, the default of 1 counts as a free spin, but only for a player past the
// level that unlocks the wheel.
bool CCLevelsScene::hasFreeSpin() const {
    return highestLevel_ > kWheelUnlocksAbove && store::getInt(SlotMachine::kFreeSpinsKey, 1) >= 1;
}

void CCLevelsScene::addBadge(CCButton* button, int number, RefPtr<Sprite>& image, RefPtr<Label>& text) {
    if (!button) return;
    // The badge sits above the button's centre by 0.55 of its width: 55 for a button 100 wide.
    const Vec2 above = button->getPosition() + Vec2{0, sizeOf(button).width * 0.55f};
    image = add(pictureOrBlank(res::kNotif), above, kBadgeZ);
    text = add(look::label(std::to_string(number), 18), above, kBadgeZ);
}

// The cloud

void CCLevelsScene::UpdateFirebaseData() {
    // Returning before the stop leaves firebaseUpdate in place while the player is not logged in.
    // Once logged in, the action is stopped first, whether or not Facebook has a session too.
    if (!FirebaseBridge::isUserLoggedIn()) return;
    stopAction(firebaseUpdate);
    if (!plaza::facebook::Session::isLoggedIn()) return;

    const auto* network = plaza::facebook::Facebook::getInstance();
    for (const auto& person : network->getFriends()) FirebaseBridge::topScoresFromLevelFriends(person->getId(), 1);
    // The player's own score is asked for separately from the friends' scores, and only once the
    // user and a non-empty id are known.
    if (const auto* user = network->getUser(); user && !user->getId().empty()) {
        FirebaseBridge::topScoresFromLevelFriends(user->getId(), 1);
    }
    FirebaseBridge::getLeaderboardScores(kLeaderboardRows, store::getBool(keys::kContestMode));
}
