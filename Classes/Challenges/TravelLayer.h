#pragma once

#include "Challenges/ChallengeTables.h"
#include "Challenges/MissionTab.h"

/// The offers tab: links to open and friends to invite, each paying its coins once.
class TravelLayer : public MissionTab {
public:
    static engine::Scene* GetScene() { return engine::Scene::createWith(engine::create<TravelLayer>()); }
    bool init() override;

    void BuyButtonCallBack(engine::Ref* sender);

    int numberOfCellsInTableView(engine::TableView* /*table*/) override { return static_cast<int>(tasks.size()); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    PROPERTY(std::vector<OfferTask>, tasks, AchievementsArray);
};
