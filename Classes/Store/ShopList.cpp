/*
 * Draws a table of goods in which each row's buy button carries the row number as its tag, so one
 * callback can serve the whole list. A derived class loads its rows, calls addTable, and supplies
 * fillRow for the look and buy for the sale. Lists sold for coins add a confirmation text and a
 * message for a purse that is too light. The surrounding shop is found through the parent node, so
 * it is null until the list has been added to one.
 */
#include "Store/ShopList.h"

#include "Engine/Engine.h"
#include "Store/ShopScene.h"
#include "Store/ShopTabs.h"
#include "UI/CCPopup.h"
#include "UI/Look.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

void ShopList::addTable(float rowHeight) {
    // Must come before the table is made and loaded, because tableCellSizeForIndex answers from
    // it.
    rowHeight_ = rowHeight;
    const Size window = windowSize();
    shopListView = add(TableView::create(this, {window.width, window.height * 0.6}), window.at(0, 0.07f));
    shopListView->setDelegate(this);
    shopListView->reloadData();
}

Size ShopList::tableCellSizeForIndex(TableView* /*table*/, int /*index*/) {
    return {windowSize().width, rowHeight_};
}

TableViewCell* ShopList::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = TableViewCell::create();
    cell->setTag(index);
    const Vec2 centre = tableCellSizeForIndex(table, index).center();
    fillRow(cell, cell->add(Sprite::createWithFrameName(res::kCellBg), centre), index);
    return cell;
}

void ShopList::BuyButtonCallBack(Ref* sender) {
    // A sender that is not a button ends up with kNoTag. The range check then keeps buy from
    // indexing past the rows.
    const CCButton* button = CCButton::of(sender);
    const int row = button ? button->getTag() : kNoTag;
    if (row >= 0 && row < numberOfCellsInTableView(shopListView)) buy(row);
}

CCButton* ShopList::makeBuyButton(int row, std::string_view caption, const char* picture) {
    CCButton* button = CCButton::createScalable(picture, this, [this](Ref* sender) { BuyButtonCallBack(sender); });
    button->setTag(row);
    button->setText(caption, res::kFont, 26);
    return button;
}

void ShopList::addDiscountRibbon(Node* cell, Vec2 position, std::string_view caption) {
    cell->add(Sprite::createWithFrameName(res::kSaleoffTag), position);
    cell->add(look::label(caption, 16), position + Vec2{5, 3})->setRotation(24);
}

ShopScene* ShopList::shop() const {
    return dynamic_cast<ShopScene*>(getParent());
}

std::string ShopList::eventName(std::string_view action, std::string_view item) const {
    // A power-up bought in a shop pushed over a level gives "GameScene:Shop:BuyPower:" and the
    // item; without a ShopScene parent the prefix is LevelScene.
    const bool overLevel = shop() && shop()->getIsPushScene();
    return fmt::format("{}:Shop:{}:{}", overLevel ? "GameScene" : "LevelScene", action, item);
}

void ShopGoodsList::setPopupLayer(CCPopup* popup) {
    popupLayer_ = popup;
}

void ShopGoodsList::addTableAndConfirmation() {
    addTable(180);
    purchaseConfirmation = add(look::label(CCLocalizedString("PowerUpAdded"), 40, {255, 0, 0}), windowSize().center());
    purchaseConfirmation->enableStroke(kWhite, 4);
    purchaseConfirmation->shrinkToFit({windowSize().width * 0.8, 0});
    purchaseConfirmation->setOpacity(0);
}

void ShopGoodsList::confirmPurchase() {
    // A second purchase within the 1.3 seconds of the animation starts it afresh instead of
    // running two at once.
    purchaseConfirmation->stopAllActions();
    purchaseConfirmation->runAction(
        sequence({fadeIn(0.1f), scaleTo(0.6f, 1.2f), scaleTo(0.3f, 0.9f), scaleTo(0.1f, 1), fadeOut(0.2f)}));
    if (shop()) shop()->UpdateValues();
}

void ShopGoodsList::showCoinsMissing(const char* titleKey) {
    // Switching tabs first makes the coin layer visible, so it can host the message. In contest
    // mode there is no switch.
    if (shop() && !store::getBool(keys::kContestMode)) shop()->ShowCoinsScreen();
    Node* host = shop() ? static_cast<Node*>(shop()->getShopCoinLayer()) : this;
    // On a hidden tab the message would not be seen, but it would take the next back key.
    if (!host->isVisible()) return;

    CCPopup* popup = CCPopup::createPopup();
    popup->SetTitle(CCLocalizedString(titleKey));
    popup->SetDescription(CCLocalizedString("NoCoins"));
    setPopupLayer(host->add(popup, windowSize().center() - popup->getContentSize().center()));
}
