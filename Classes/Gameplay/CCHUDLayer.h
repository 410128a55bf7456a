#pragma once

// The heads-up display of a running level: moves, score and stars, targets, the two characters, the power-ups, the
// pause menu and the gift. It is a child of the board layer, which is also its delegate.

#include <array>
#include <string>
#include <string_view>

#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/widgets/ProgressBar.h"
#include "Gameplay/CCTutorialLayer.h"
#include "UI/CCPopup.h"
#include "Utilities/PowerUps.h"

class CCCandy;
class CCGameLayer;

/// What the board does while a power-up is dragged over it. Points are the finger's, in the window.
class CCHUDLayerDelegate {
public:
    virtual ~CCHUDLayerDelegate() = default;
    /// Comes right before `activatePowerForPosition`.
    virtual void powerUpItemSelected(EPowerItemType type) = 0;
    virtual void highLightForPosition(engine::Vec2 point, EPowerItemType type) = 0;
    virtual void stopHighLight() = 0;
    /// True while the board shows a target, so that a drop fires the power-up.
    virtual bool isTutorialVisible() = 0;
    virtual void activatePowerForPosition(engine::Vec2 point, EPowerItemType type) = 0;
};

class CCHUDLayer : public engine::Layer, public CCPopupDelegate {
public:
    /// One target on the top panel.
    struct Target {
        engine::RefPtr<engine::Sprite> sprite;  ///< Where collected pieces fly to.
        engine::RefPtr<engine::Label> label;
        engine::RefPtr<engine::Sprite> tick;  ///< Null until the target is reached.
        int value = 0;                        ///< The count that the level started with.
        engine::RefPtr<CCCandy> candy;        ///< A model piece of the kind.
    };
    using Targets = engine::OrderedMap<ECandyType, Target>;

    static CCHUDLayer* create();
    bool init() override;

    // Score, moves and characters
    void setPointsLabel(int points);
    /// A negative count is ignored.
    void setNumberOfMoves(int moves);
    void SetStarData(int star1, int star2, int star3);
    void UpdateStarVal();
    /// Puts the companion in its place; the name is not used.
    void setMainDessertImage(std::string_view name);
    /// Cheers by the percentage of the targets collected.
    void DisplayDessertProgress(float percent);
    /// A large title over the dimmed screen, for two seconds.
    void ShowLabelSurprise(std::string_view text);

    // Targets
    void setUpCandieTargets(const CandyTargets& targets);
    void updateCandieTargets(const CandyTargets& targets);
    const Targets& getCandiesTargetDict() const { return candiesTargetDict; }

    // Power-ups
    /// Shows the stored counts, and starts a power-up's tutorial when one is due.
    void UpdateValues();
    /// Unlocks at most one power-up that the player's progress has earned.
    void ProcessPowerUnlock();
    void showPowerUnlocked(EPowerItemType type);
    void ShowShopLayer();
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override;

    // Their tutorials
    void CheckTutorial();
    void CallTutorial(engine::Ref* sender, engine::Sprite* icon);
    void ShowTutorialForButton(engine::Sprite* icon, bool withoutInstruction);
    void TutorialOkPressed(engine::Ref* /*sender*/) {}
    void TutorialComplete(ETutorialScreen /*screen*/) {}

    // The pause menu. It keeps touches from the board, but the level goes on under it.
    void pauseButtonCallback(engine::Ref* sender = nullptr);
    void UpdateVolumeSFX();
    void MusicButtonCallback(engine::Ref* sender = nullptr);
    void SFXButtonCallback(engine::Ref* sender = nullptr);
    void ResumeButtonCallback(engine::Ref* sender = nullptr);
    void CloseButtonCallback(engine::Ref* sender = nullptr);
    void RemovePauseLayer(engine::Node* node = nullptr);
    void ExitButtonCallback(engine::Ref* sender = nullptr);
    void LoadLevelScene();
    void SetGameInactive();

    // The gift
    void DisplayGiftWithCoins(int coins);
    void spriteDidPress(engine::Ref* sender);

    void popupOkCallBack(engine::Ref* sender) override;
    void popupCancelCallBack(engine::Ref* /*sender*/) override {}

    PROPERTY(CCHUDLayerDelegate*, delegate, Delegate, nullptr);
    PROPERTY(bool, isTutorialActive, IsTutorialActive, false);  ///< A power-up's tutorial is showing or due.
    PROPERTY(bool, isInitialSetup, IsInitialSetup, false);      ///< Targets, moves and gift have been set up.
    PROPERTY(bool, isRestauntActive, IsRestauntActive, false);
    PROPERTY(bool, isInactive, IsInactive, false);  ///< The pause menu opened because nobody played.
    PROPERTY(int, targetPoints, TargetPoints, 0);
    PROPERTY(float, progressPercent, ProgressPercent, 0);  ///< What the companion measures progress against.
    PROPERTY(std::string, startTime, StartTime);
    PROPERTY(std::string, stopTime, StopTime);
    REF_PROPERTY(engine::Action, inactiveTimer, InactiveTimer);
    PROPERTY(engine::WeakPtr<CCPopup>, currentPopup, CurrentPopup);

    REF_PROPERTY(engine::Sprite, hudBackground, HudBackground);  ///< The top panel.
    REF_PROPERTY(engine::Sprite, hudMoves, HudMoves);
    REF_PROPERTY(engine::Sprite, hudPlatform, HudPlatform);
    REF_PROPERTY(engine::Sprite, hudTarget, HudTarget);  ///< The score board.
    REF_PROPERTY(engine::Sprite, hudBottomBanner, HudBottomBanner);
    REF_PROPERTY(engine::Label, movesLabel, MovesLabel);
    REF_PROPERTY(engine::Label, currentScore, CurrentScore);
    engine::RefPtr<engine::SkeletonAnimation> iceQueenAnimation;  ///< The board layer plays her animations.
    REF_PROPERTY(engine::SkeletonAnimation, characterAnimation, CharacterAnimation);

    PROPERTY(int, mStar1Val, mStar1Val, 0);
    PROPERTY(int, mStar2Val, mStar2Val, 0);
    PROPERTY(int, mStar3Val, mStar3Val, 0);
    REF_PROPERTY(engine::ProgressBar, starProgressBar, StarProgressBar);
    REF_PROPERTY(engine::Sprite, starProgressImage, StarProgressImage);
    REF_PROPERTY(engine::Sprite, mStarProgressImageBack, mStarProgressImageBack);
    REF_PROPERTY(engine::Sprite, mStarProgress1Image, mStarProgress1Image);
    REF_PROPERTY(engine::Sprite, mStarProgress2Image, mStarProgress2Image);
    REF_PROPERTY(engine::Sprite, mStarProgress3Image, mStarProgress3Image);

    // The parts of each power-up's place, by name
    engine::Sprite* getLineCrushPanel() const { return powerSlots[0].panel; }
    engine::Sprite* getLineCrushSprite() const { return powerSlots[0].icon; }
    engine::Sprite* getLineCrushNotifSprite() const { return powerSlots[0].badge; }
    engine::Sprite* getHorizontalCrushQuestionMark() const { return powerSlots[0].questionMark; }
    engine::Label* getLineCrushLabel() const { return powerSlots[0].label; }
    engine::Sprite* getCandyCrushPanel() const { return powerSlots[1].panel; }
    engine::Sprite* getCandyCrushSprite() const { return powerSlots[1].icon; }
    engine::Sprite* getCandyCrushNotifSprite() const { return powerSlots[1].badge; }
    engine::Sprite* getCandyCrushQuestionMark() const { return powerSlots[1].questionMark; }
    engine::Label* getCandyCrushLabel() const { return powerSlots[1].label; }
    engine::Sprite* getCandySwapPanel() const { return powerSlots[2].panel; }
    engine::Sprite* getCandySwapSprite() const { return powerSlots[2].icon; }
    engine::Sprite* getCandySwapNotifSprite() const { return powerSlots[2].badge; }
    engine::Sprite* getCandySwapQuestionMark() const { return powerSlots[2].questionMark; }
    engine::Label* getCandySwapLabel() const { return powerSlots[2].label; }
    engine::Sprite* getVerticalLineCrushPanel() const { return powerSlots[3].panel; }
    engine::Sprite* getVerticalLineCrushSprite() const { return powerSlots[3].icon; }
    engine::Sprite* getVerticalCrushNotifSprite() const { return powerSlots[3].badge; }
    engine::Sprite* getVerticalCrushQuestionMark() const { return powerSlots[3].questionMark; }
    engine::Label* getVerticalCrushLabel() const { return powerSlots[3].label; }
    engine::Sprite* getMegaCrushPanel() const { return powerSlots[4].panel; }
    engine::Sprite* getMegaCrushSprite() const { return powerSlots[4].icon; }
    engine::Sprite* getMegaPowerNotifSprite() const { return powerSlots[4].badge; }
    engine::Sprite* getMegaCrushQuestionMark() const { return powerSlots[4].questionMark; }
    engine::Label* getMegaCrushLabel() const { return powerSlots[4].label; }

    REF_PROPERTY(engine::Sprite, currentSelectedPower, CurrentSelectedPower);  ///< The picture under the finger.
    PROPERTY(EPowerItemType, currentSelectedPowerType, CurrentSelectedPowerType, EPowerItemNone);

    REF_PROPERTY(CCButton, pauseButton, PauseButton);
    REF_PROPERTY(engine::LayerColor, pauseLayer, PauseLayer);  ///< Null while the menu is closed.
    REF_PROPERTY(engine::LayerColor, pauseItemsLayer, PauseItemsLayer);
    REF_PROPERTY(engine::Sprite, pauseBg, PauseBg);
    REF_PROPERTY(CCButton, quitButton, QuitButton);
    REF_PROPERTY(CCButton, restartButton, RestartButton);  ///< Resume.
    REF_PROPERTY(CCButton, musicButton, MusicButton);
    REF_PROPERTY(CCButton, sfxButton, SFXButton);

    REF_PROPERTY(CCButton, giftButton, GiftButton);
    REF_PROPERTY(engine::Sprite, giftNotifSprite, GiftNotifSprite);
    REF_PROPERTY(engine::Label, giftLabel, GiftLabel);
    PROPERTY(int, giftCoins, GiftCoins, 0);

private:
    static constexpr int kPopupZ = 100;

    /// The nodes of one power-up's place on the bottom banner.
    struct PowerSlot {
        const PowerUp* powerUp = nullptr;
        engine::RefPtr<engine::Sprite> panel, icon, badge;
        engine::RefPtr<engine::Sprite> questionMark;  ///< Null once the power-up is unlocked.
        engine::RefPtr<engine::Label> label;

        int count() const;
        bool isUnlocked() const;
        /// The player has come far enough for it.
        bool isEarned() const;
        bool holds(engine::Vec2 point) const { return icon->getBoundingBox().contains(point); }
    };

    void addPanels();
    void addStarBar();
    void addCharacters();
    CCGameLayer* gameLayer() const;
    int levelNumber() const;

    void addPowerUps();
    void showLocked(PowerSlot& slot);
    void unlock(PowerSlot& slot);
    void endDrag();
    void endTutorial();

    void restartInactivityTimer();
    CCPopup* addPopup(EPopupType type, std::string_view title);
    void offerGift();
    void claimGift();
    void hideGift();

    std::array<PowerSlot, kPowerUps.size()> powerSlots;  ///< In the order of `kPowerUps`.
    Targets candiesTargetDict;
};
