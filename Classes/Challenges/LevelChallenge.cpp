/*
 * Runs the level challenge from times and row states kept in the store. Opening it records the
 * start once. Building the table may start a row, and a running row ticks down until its window
 * ends. The reward, restart and expiry paths write the new state first and then reload the table,
 * which draws the rows again from the store.
 */
#include "Challenges/LevelChallenge.h"

#include "Challenges/RewardHint.h"
#include "Engine/Engine.h"
#include "Gameplay/CCTutorialLayer.h"
#include "UI/RewardOverlay.h"
#include "Utilities/Balances.h"
#include "Utilities/PowerUps.h"

using namespace engine;

namespace {

// Bounds the expiry loop, while the length of the list comes from the loaded rows.
constexpr int kDays = 7;
constexpr int kRestartPrice = 1000;

// Saved progress is found by these exact texts, so a changed key would lose it.
constexpr char kStartKey[] = "KeyOfLevelChallengeTimeFormat";
constexpr char kPreviousDayKey[] = "KeyOfLevelChallengePreviousDay";
constexpr char kCompletedKey[] = "KeyOfLevelChallengeCompleted";

// When the row's own window began: row 2 reads "KeyOfLevelChallengeTime2".
std::string windowKey(int row) {
    return fmt::format("KeyOfLevelChallengeTime{}", row);
}

std::string stateKey(int row) {
    return fmt::format("KeyOfLevelChallengeDay{}", row);
}

}  // namespace

bool LevelChallenge::init() {
    if (!ModalLayer::init()) return false;
    addBoard(res::kCookieMission, {-0.38, 0.42});
    // The table asks for its row count and cells from `rows`, so they are loaded before it is
    // built.
    rows = challengeTables::levelRows();

    const Size window = windowSize();
    shopListView =
        holderLayer->add(TableView::create(this, {window.width, window.height * 0.4f}), window.at(0.15f, 0.25f));
    shopListView->reloadData();

    currentLevelFromPreference = store::getInt(keys::kHighestLevel, 1);
    previousRewardLevelFromPreference = store::getInt(kCompletedKey);
    UpdateDailyChallengePreferences(false);
    return true;
}

LevelChallenge::RowState LevelChallenge::stateOf(int row) {
    const int stored = store::getInt(stateKey(row), kNotStarted);
    // A stored number outside -1 to 2 counts as not started, so a 7 never becomes an enum value.
    return stored >= kRunning && stored <= kExpired ? static_cast<RowState>(stored) : kNotStarted;
}

void LevelChallenge::setState(int row, RowState state) {
    store::set(stateKey(row), static_cast<int>(state));
}

void LevelChallenge::startIfDue(int row) {
    // Row 0 has no row before it; row 3 waits until row 2 is rewarded.
    const bool isNext = stateOf(row) == kNotStarted && (row == 0 || stateOf(row - 1) == kRewarded);
    if (isNext && GetTimeRemainingForDay().tm_mday < 1) setState(row, kRunning);
}

std::tm LevelChallenge::GetTimeRemainingForDay() {
    const std::string start = store::getString(kStartKey);
    return start.empty() ? std::tm{} : timeString::windowOf(start).remaining;
}

void LevelChallenge::UpdateDailyChallengePreferences(bool stamp) {
    const std::string start = store::getString(kStartKey);
    if (start.empty() && !stamp) {
        store::set(kStartKey, getCurrentStringTime());
        store::set(windowKey(0), getCurrentStringTime());
        currentDailyChallengeDay = 1;
        return;
    }

    const int previousDay = store::getInt(kPreviousDayKey, 1);
    const int day = timeString::dayIndex(start);
    // With a previous day of 1, days 1 and 2 follow on, and day 2 gives cell index 1. Day 4 falls
    // back to day 1 with index -1.
    const bool followsOn = day == previousDay || day - 1 == previousDay;
    if (day == previousDay) isRewardedToday = true;
    currentDailyChallengeDay = followsOn ? day : 1;
    activeCellIndex = followsOn ? day - 1 : -1;
    if (stamp) store::set(windowKey(currentDailyChallengeDay - 1), getCurrentStringTime());
}

void LevelChallenge::GetTimeDifferenceForCell(Node* cell, Label* label) {
    const int row = label->getTag() - kCountdownTag;
    const std::string challengeStart = store::getString(kStartKey);
    if (challengeStart.empty()) return;

    const std::string rowStart = store::getString(windowKey(row));
    // A row without a start of its own is timed from the start of the challenge.
    const auto [left, ended] = timeString::windowOf(rowStart.empty() ? challengeStart : rowStart);
    label->setString(fmt::format("{:02}:{:02}:{:02}", left.tm_hour, left.tm_min, left.tm_sec));
    if (!ended) return;

    SetLevelChallengeInvalidate(row);
    // The repeating action holds plain pointers to the cell and label, so it stops before the
    // label goes.
    cell->stopAllActions();
    label->removeFromParent();
    shopListView->reloadData();
}

void LevelChallenge::SetLevelChallengeInvalidate(int row) {
    for (int later = row; later < kDays; ++later) {
        if (stateOf(later) != kRewarded) setState(later, kExpired);
    }
}

void LevelChallenge::RewardButtonCallBack(Ref* sender) {
    RewardHint::dismiss(tutorialLayer);
    const int row = CCButton::of(sender)->getTag();
    // A second tap on a paid row ends here, before anything is added.
    if (stateOf(row) == kRewarded) return;

    const LevelChallengeRow& prize = rows.at(row);
    if (prize.power != EPowerItemNone) ShowReward(prize.power, 1, prize.coins);
    analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, prize.coins, "Bonus",
                             fmt::format("levelChallenge{}", row));
    UpdateDailyChallengePreferences(true);
    setState(row, kRewarded);
    // Cleared before the reload, which sets it again if another running row has reached its level.
    isChallengeAchieved = false;
    shopListView->reloadData();
}

void LevelChallenge::RestartButtonCallBack(Ref* sender) {
    const int row = CCButton::of(sender)->getTag();
    // The state is tested first, so coins are spent only on an expired row.
    if (stateOf(row) != kExpired || !balances::spend(keys::kCoins, kRestartPrice)) return;

    setState(row, kRunning);
    // Without a new start the old window would expire the row again at its next tick.
    store::set(windowKey(row), getCurrentStringTime());
    analytics::resourceEvent(analytics::Flow::Sink, keys::kCoins, kRestartPrice, "LevelChallenge",
                             fmt::format("ResetLevelChallege{}", row));
    shopListView->reloadData();
}

void LevelChallenge::TransButtonCallback(Ref* /*sender*/) {
    log("Test");
}

void LevelChallenge::ShowReward(EPowerItemType kind, int count, int coins) {
    const PowerUp* powerUp = findPowerUp(kind);
    balances::add(keys::kCoins, coins);
    // With no matching power-up the count is added to the coins too.
    balances::add(powerUp ? powerUp->countKey : keys::kCoins, count);

    RewardOverlay* prize = RewardOverlay::create(RewardOverlay::pictureOf(kind), count, RewardOverlay::kBrisk);
    prize->addPrize(res::kCoin, coins, windowSize().at(0.5f, 0.4f));
    present(prize);
}
