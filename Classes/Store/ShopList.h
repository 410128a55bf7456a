#pragma once

// What the shop's tabs have in common.

#include <string>
#include <string_view>

#include "Engine/widgets/TableView.h"
#include "UI/CCButton.h"

class CCPopup;
class ShopScene;

/// A scrolling list of things to buy, each row with its own button.
class ShopList : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    /// The row is the tag of the sender's button.
    void BuyButtonCallBack(engine::Ref* sender);

    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    REF_PROPERTY(engine::TableView, shopListView, ShopListView);

protected:
    /// Call it once the rows are known.
    void addTable(float rowHeight);
    /// The cell has its background already.
    virtual void fillRow(engine::Node* cell, const engine::Node* background, int row) = 0;
    virtual void buy(int row) = 0;

    CCButton* makeBuyButton(int row, std::string_view caption, const char* picture);
    static void addDiscountRibbon(engine::Node* cell, engine::Vec2 position, std::string_view caption);

    /// Null for a tab that is shown alone.
    ShopScene* shop() const;
    /// The analytics name of an action, which also tells from where the shop was opened.
    std::string eventName(std::string_view action, std::string_view item) const;

private:
    float rowHeight_ = 0;
};

/// A list whose goods cost coins, and so change hands at once.
class ShopGoodsList : public ShopList {
public:
    /// The last message that coins are missing, while it exists.
    CCPopup* getPopupLayer() const { return popupLayer_; }
    void setPopupLayer(CCPopup* popup);

    REF_PROPERTY(engine::Label, purchaseConfirmation, PurchaseConfirmation);

protected:
    void addTableAndConfirmation();
    /// Says so on the screen, and refreshes the coin counter.
    void confirmPurchase();
    /// Leads to the coin packs, where they are sold, and explains why.
    void showCoinsMissing(const char* titleKey);

private:
    engine::WeakPtr<CCPopup> popupLayer_;
};
