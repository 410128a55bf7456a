#pragma once

#include "Board/EPowerItemType.h"
#include "Engine/audio/Audio.h"
#include "UI/CCButton.h"
#include "UI/ModalLayer.h"

/// The prize wheel, shown over the level map. A spin uses up a free one, or else costs coins: more each time, up to a
/// limit, and never less again. From the press until the prize has been shown, the wheel cannot be left.
class SlotMachine : public ModalLayer {
public:
    static constexpr char kFreeSpinsKey[] = "SlotMachine";  ///< One to begin with; the map grants more.

    static SlotMachine* create() { return engine::create<SlotMachine>(); }
    /// One machine for the life of the process.
    static SlotMachine* sharedInstance();
    bool init() override;
    /// Pays the prize of a spin that the game was closed in, if there was one.
    static void payInterruptedSpin();

    /// Only says so on the price tag: whether a spin is free is decided by the stored count.
    void SetIsFreeSpin(bool free);

    // No sender is used.
    void SpinButtonCallBack(engine::Ref* sender = nullptr);
    void closeButtonCallback(engine::Ref* sender = nullptr) override;
    void TransButtonCallback(engine::Ref* /*sender*/) {}

    /// Pays and shows the prize at the current angle.
    void SpinEndCallBack();
    /// Without a power-up the prize is coins, or hearts when it is below 100.
    void ShowReward(EPowerItemType kind, int amount);
    void RemoveRewardPopup();
    void ToggleBulbs();

    void SetNotifLayerNull() { notifLayer = nullptr; }
    void removeSelf(engine::Node* node) { node->removeFromParent(); }
    void removeSelf1(engine::Node* /*sender*/, engine::Node* layer) { removeSelf(layer); }
    void setTouchEnabledV3(bool enabled) { setTouchEnabled(enabled); }

    REF_PROPERTY(engine::LayerColor, holderLayer, HolderLayer);
    REF_PROPERTY(engine::LayerColor, notifLayer, NotifLayer);  ///< The notice of too few coins, while it shows.
    REF_PROPERTY(engine::Sprite, background, Background);
    REF_PROPERTY(engine::Sprite, titleImage, TitleImage);
    REF_PROPERTY(engine::LayerColor, spinLayer, SpinLayer);
    REF_PROPERTY(engine::Sprite, spinBottomPanel, SpinBottomPanel);
    REF_PROPERTY(engine::Sprite, spinningImage, SpinningImage);  ///< The wheel.
    REF_PROPERTY(engine::Sprite, spinningPointer, SpinningPointer);
    REF_PROPERTY(engine::Sprite, offBulbs, OffBulbs);
    REF_PROPERTY(engine::Sprite, onBulbs, OnBulbs);
    REF_PROPERTY(engine::Label, starCount, StarCount);  ///< The player's coins.
    REF_PROPERTY(engine::Sprite, starImage, StarImage);
    REF_PROPERTY(engine::Sprite, starImageHolder, StarImageHolder);
    REF_PROPERTY(engine::Label, starCostCount, StarCostCount);  ///< The price tag.
    REF_PROPERTY(engine::Sprite, starCostImage, StarCostImage);
    REF_PROPERTY(engine::Sprite, powerImage, PowerImage);
    REF_PROPERTY(engine::Sprite, starGlow, StarGlow);
    PROPERTY(float, currentAngle, CurrentAngle, 0);  ///< How far the last spin turns the wheel, in degrees.
    PROPERTY(bool, isSpinning, IsSpinning, false);
    PROPERTY(engine::audio::EffectId, spinSoundID, SpinSoundID, 0);
    PROPERTY(engine::audio::EffectId, winSoundID, WinSoundID, 0);

private:
    void addWheel();
    void addPriceTag();
    void addCoinCounter();
    void showBalance();
    void showPrice();
    void writePriceTag(std::string_view text);
    bool payForSpin();
    void showTooFewCoins();
    void removeNotice();

    bool isFreeSpin_ = false;
};
