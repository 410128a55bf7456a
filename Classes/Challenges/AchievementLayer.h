#pragma once

#include "Challenges/ChallengeTables.h"
#include "Challenges/MissionTab.h"

/// The achievements tab: goals, each with a bar that compares a stored counter with its target.
class AchievementLayer : public MissionTab {
public:
    bool init() override;

    /// Pays the goal whose row is the sender's tag, once, when it has been reached. No button is bound to it.
    void BuyButtonCallBack(engine::Ref* sender);

    int numberOfCellsInTableView(engine::TableView* /*table*/) override { return static_cast<int>(goals.size()); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    PROPERTY(std::vector<Achievement>, goals, AchievementsArray);

private:
    static void addProgress(engine::Node* cell, int count, int target);
};
