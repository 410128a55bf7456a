#pragma once

#include "Challenges/ChallengePanel.h"
#include "Challenges/ChallengeTables.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/TableView.h"
#include "Utilities/TimeString.h"

class CCButton;

/// The seven-day level challenge: one row a day, each with a level to reach within 24 hours. A row starts when the one
/// before it was paid, expires with its window, and can then be restarted for coins.
///
/// The rows' states live in the store, and advance as the table builds them. So the map keeps an unshown challenge
/// just to learn whether a reward waits.
class LevelChallenge : public ChallengePanel, public engine::TableViewDataSource {
public:
    /// A new challenge on every call.
    static LevelChallenge* sharedInstance() { return engine::create<LevelChallenge>(); }
    bool init() override;

    /// Works out the challenge's day, and begins the challenge if it has not. `stamp` starts that day's window now.
    void UpdateDailyChallengePreferences(bool stamp);
    void RewardButtonCallBack(engine::Ref* sender);
    void RestartButtonCallBack(engine::Ref* sender);
    void TransButtonCallback(engine::Ref* sender);
    /// Pays the prize and shows it.
    void ShowReward(EPowerItemType kind, int count, int coins);
    /// One step of a running row's countdown.
    void GetTimeDifferenceForCell(engine::Node* cell, engine::Label* label);
    /// Expires this row and the later ones, unless they were paid.
    void SetLevelChallengeInvalidate(int row);

    static std::string getCurrentStringTime() { return timeString::now(); }
    static std::string getCurrentStringTimeWithMinusOffset(int minutes) { return timeString::minutesAgo(minutes); }
    static std::tm GetTimeDifference(std::string_view a, std::string_view b) { return timeString::difference(a, b); }
    /// How far now is from the end of the challenge's first 24 hours.
    static std::tm GetTimeRemainingForDay();

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    REF_PROPERTY(engine::TableView, shopListView, ShopListView);
    PROPERTY(std::vector<LevelChallengeRow>, rows, CoinsArray);
    PROPERTY(int, currentDailyChallengeDay, CurrentDailyChallengeDay, 1);
    PROPERTY(bool, isRewardedToday, IsRewardedToday, false);
    PROPERTY(int, activeCellIndex, ActiveCellIndex, -1);
    PROPERTY(int, currentLevelFromPreference, CurrentLevelFromPreference, 1);
    PROPERTY(int, previousRewardLevelFromPreference, PreviousRewardLevelFromPreference, -1);
    PROPERTY(bool, showRewardTutorial, ShowRewardTutorial, false);  ///< Set it before `init`.

private:
    /// Saves hold these numbers.
    enum RowState { kNotStarted = -1, kRunning = 0, kRewarded = 1, kExpired = 2 };

    static constexpr int kCountdownTag = 100;  ///< Plus the row.

    static RowState stateOf(int row);
    static void setState(int row, RowState state);
    static void startIfDue(int row);

    void addPrizes(engine::Node* cell, const LevelChallengeRow& row);
    void addState(engine::Node* cell, int row);
    void addCountdown(engine::Node* cell, int row);
    CCButton* addRowButton(engine::Node* cell, int row, const char* textKey, void (LevelChallenge::*action)(Ref*));
    /// True when it also shows the hand.
    bool addRewardButton(engine::Node* cell, int row);
};
