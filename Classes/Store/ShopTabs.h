#pragma once

// The shop's three tabs. Each `GetScene` gives a scene that shows the tab alone.

#include <vector>

#include "Store/ShopCatalogue.h"
#include "Store/ShopList.h"

/// Coin packs for real money. A press only asks the store; the coins arrive through CCShopDelegate.
class ShopCoins : public ShopList {
public:
    static ShopCoins* create() { return engine::create<ShopCoins>(); }
    static engine::Scene* GetScene() { return engine::Scene::createWith(create()); }
    bool init() override;
    int numberOfCellsInTableView(engine::TableView* /*table*/) override { return static_cast<int>(coinsArray.size()); }

    PROPERTY(std::vector<CoinPackRow>, coinsArray, CoinsArray);

private:
    void fillRow(engine::Node* cell, const engine::Node* background, int row) override;
    void buy(int row) override;
};

/// Single power-ups, and hearts. A power-up is not sold until the player has been introduced to it.
class ShopPowerUp : public ShopGoodsList {
public:
    static ShopPowerUp* create() { return engine::create<ShopPowerUp>(); }
    static engine::Scene* GetScene() { return engine::Scene::createWith(create()); }
    bool init() override;
    int numberOfCellsInTableView(engine::TableView* /*table*/) override { return static_cast<int>(rows_.size()); }

    /// Shows the rows as a grid of four columns instead of the list.
    void SetupUI();

private:
    struct Layout {
        engine::Vec2 icon, count, button;
    };

    void fillRow(engine::Node* cell, const engine::Node* background, int row) override;
    void buy(int row) override;
    void addGoods(engine::Node* parent, int row, const char* buttonPicture, const Layout& layout);

    std::vector<PowerUpRow> rows_;
};

/// Bundles of all five power-ups.
class ShopPackages : public ShopGoodsList {
public:
    static ShopPackages* create() { return engine::create<ShopPackages>(); }
    static engine::Scene* GetScene() { return engine::Scene::createWith(create()); }
    bool init() override;
    int numberOfCellsInTableView(engine::TableView* /*table*/) override { return static_cast<int>(rows_.size()); }

    /// Nothing is sold while one of the four common power-ups is still to be introduced.
    PROPERTY(bool, powerLocked, PowerLocked, false);

private:
    void fillRow(engine::Node* cell, const engine::Node* background, int row) override;
    void buy(int row) override;

    std::vector<PackageRow> rows_;
};
