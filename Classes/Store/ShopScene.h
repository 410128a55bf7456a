#pragma once

#include "Store/CCShopDelegate.h"
#include "UI/CCButton.h"

class ShopCoins;
class ShopPackages;
class ShopPowerUp;

/// The shop: coin packs for real money, and power-ups and packages for coins, each on a tab of its own.
/// In contest mode coins cannot be bought.
class ShopScene : public engine::Layer, public CCShopDelegate {
public:
    /// With `push` the shop is to be pushed over a running level: it opens on the power-ups and pops itself.
    /// Without, it is to replace the map, and it leaves to a new one.
    static engine::Scene* GetScene(bool push);
    bool init() override;

    // No sender is used.
    void ShowCoinsScreen(engine::Ref* sender = nullptr);
    void ShowPowerUpScreen(engine::Ref* sender = nullptr);
    void ShowPackageScreen(engine::Ref* sender = nullptr);
    void BackButtonCallBack(engine::Ref* sender = nullptr);
    void onKeyReleased(engine::Key key, engine::KeyEvent& event) override;
    void CallLevelScene();

    /// Refreshes the coin counter.
    void UpdateValues();

    // The hidden gift: the right number of taps on the coin counter, and then a pause.
    void TapSecretCoins(engine::Ref* sender = nullptr);
    void DelayChecker();

    void OnPurchaseSuccess(const char* productId) { onPurchaseSuccess(productId); }
    void ShowIndicator() {}
    void HideIndicator() {}

    REF_PROPERTY(engine::Sprite, background, Background);
    REF_PROPERTY(engine::Sprite, shopTab, ShopTab);  ///< The shop front, with every tab painted on it lit.
    REF_PROPERTY(ShopCoins, shopCoinLayer, ShopCoinLayer);
    REF_PROPERTY(ShopPowerUp, shopPowerUpLayer, ShopPowerUpLayer);
    REF_PROPERTY(ShopPackages, shopPackageLayer, ShopPackageLayer);
    REF_PROPERTY(CCButton, coinButton, CoinButton);
    REF_PROPERTY(CCButton, powerUpButton, PowerUpButton);
    REF_PROPERTY(CCButton, packageButton, PackageButton);
    REF_PROPERTY(CCButton, coinImage, CoinImage);  ///< The counter's frame.
    REF_PROPERTY(engine::Sprite, mCoinImage, mCoinImage);
    REF_PROPERTY(engine::Label, coins, Coins);
    PROPERTY(bool, isPushScene, IsPushScene, false);

private:
    void addTabButtons();
    void addCoinCounter();
    void showTab(const engine::Node* chosen, const char* screenName);
    void showSecretGift(int amount);

    bool contest_ = false;
    int secretTaps_ = 0;
};
