/*
 * Sells single power-ups and hearts for coins, as a scrolling list or, after SetupUI, as a grid.
 * Both forms draw a row through addGoods with their own positions, and both tag the button with
 * the row, so a press reaches buy by the same route. Rows are loaded in init, which has to run
 * before SetupUI.
 */
#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Store/ShopTabs.h"
#include "UI/Look.h"
#include "Utilities/Balances.h"
#include "Utilities/PowerUps.h"
#include "Utilities/ScoreTable.h"

using namespace engine;

namespace {

constexpr char kUnitsBought[] = "KeyOfInAppPurchasePowerValue";
constexpr char kPurchaseCount[] = "KeyOfInAppPurchasePowerCount";

}  // namespace

bool ShopPowerUp::init() {
    if (!Layer::init()) return false;
    rows_ = shopCatalogue::powerUps();
    addTableAndConfirmation();
    return true;
}

void ShopPowerUp::fillRow(Node* cell, const Node* /*background*/, int row) {
    const float width = windowSize().width;
    // The positions follow the order of Layout: icon, count, button.
    addGoods(cell, row, res::kBtnBuy, {{width * 0.35, 97.2}, {width * 0.5, 100}, {width * 0.65, 90}});
}

void ShopPowerUp::SetupUI() {
    constexpr int kColumns = 4;
    constexpr float kRowPitch = 250;
    const Size window = windowSize();

    // The list is only hidden, not removed: BuyButtonCallBack still passes it on when it checks
    // the row.
    shopListView->setVisible(false);
    Node* grid = add(Node::create(), {}, -1);
    for (int row = 0; row < std::ssize(rows_); ++row) {
        // Column is the remainder and line the whole quotient of row by four. Row 5 lands in
        // column 1 of the second line, at 0.375 of the width and 250 below the first line.
        const Vec2 centre{window.width * (row % kColumns + 0.5) / kColumns,
                          window.height * 0.58 - kRowPitch * (row / kColumns)};
        grid->add(Sprite::create(res::kFrameItem), centre);
        addGoods(grid, row, res::kBtnPrice, {centre + Vec2{0, 24}, centre - Vec2{0, 44}, centre - Vec2{0, 100}});
    }
}

void ShopPowerUp::addGoods(Node* parent, int row, const char* buttonPicture, const Layout& layout) {
    const PowerUpRow& goods = rows_[row];
    // Null means that the key belongs to no power-up; such a row gets the heart icon and is never
    // locked.
    const PowerUp* powerUp = findPowerUp(goods.countKey);
    parent->add(look::outlinedLabel(std::to_string(goods.count), 26), layout.count);
    Sprite* icon = parent->add(Sprite::createWithFrameName(powerUp ? powerUp->icon : res::kIcoHeart), layout.icon);
    if (powerUp && !store::getBool(powerUp->unlockedKey)) {
        // A locked power-up appears as a black shape under a question mark, without price or
        // button.
        icon->setColor(kBlack);
        parent->add(Sprite::create(res::kIcoQuestionmark), layout.icon);
    } else {
        parent->add(makeBuyButton(row, std::to_string(goods.price), buttonPicture), layout.button);
    }
}

void ShopPowerUp::buy(int row) {
    // ShopScene hides the tabs that are not chosen, and a press that still reaches a hidden one
    // must not spend coins.
    if (!isVisible()) return;
    const auto& [key, count, price] = rows_[row];
    if (!balances::spend(keys::kCoins, price)) {
        showCoinsMissing("oops");
        return analytics::designEvent(eventName("BuyPowerFail", key), count);
    }

    analytics::designEvent(eventName("BuyPower", key), count);
    Android::SendEventFired(key);
    analytics::resourceEvent(analytics::Flow::Sink, keys::kCoins, price, "ShopScreen", key);

    // The row's key is itself the balance to raise, so hearts and power-ups need no separate
    // handling.
    balances::add(key, count);
    balances::add(kUnitsBought, count);
    balances::add(kPurchaseCount, 1);
    confirmPurchase();
    Android::SendEventFired(key);  // Once for the payment, once for the delivery.
    pushScoreTableRow();
}
