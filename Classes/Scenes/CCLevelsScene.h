#pragma once

#include <vector>

#include "Engine/core/Property.h"
#include "Gameplay/CCTutorialLayer.h"
#include "Scenes/CCLevelItem.h"
#include "Scenes/LevelMap.h"
#include "UI/CCPopup.h"

class CCPanLayer;
class LevelChallenge;
class MissionScene;
class RequestScene;
class SlotMachine;
class SpinnerCover;
class StarChallenge;

/// The level map, from which every other screen is reached: a path of level buttons over two islands that repeat
/// without end, with the counters above it and a bar of buttons below.
class CCLevelsScene : public engine::Layer, public CCPopupDelegate, public CCLevelSceneDelegate {
public:
    // Building (CCLevelsScene.cpp)

    static engine::Scene* GetScene();
    bool init() override;
    void onEnter() override;
    /// The last step of `init`: all that depends on the player's history.
    void LoadLateUIForLevelScreen();
    void UpdateCoins();

    // The path (CCLevelsScenePath.cpp)

    /// Builds every level's button and starts the scroll check.
    void AddStepLevelPoints();
    /// Scrolls to the highest unlocked level.
    void moveToPageNumber();
    /// The scroll check, twenty times a second. It also keeps the counters true.
    void CheckRepeatImagePostion();
    void updateSliding() {}

    void setTouchEnabledV3(bool enabled) { setTouchEnabled(enabled); }
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    // Starting a level and leaving the map (CCLevelsSceneNavigation.cpp)

    void playCallBack(engine::Ref* sender) override { PlayCallback(sender); }
    /// Opens the level-start pop-up.
    void PlayCallback(engine::Ref* sender);
    void LockedCallback(engine::Ref* /*sender*/) {}
    void popupOkCallBack(engine::Ref* sender) override;
    void popupCancelCallBack(engine::Ref* sender) override;
    /// Spends a heart, and does nothing without one.
    void GotoCurrentSelectedLevel();

    void AddHeartsButton(engine::Ref* sender);
    void AddCoinsButton(engine::Ref* sender);
    void AddStarsButton(engine::Ref* /*sender*/) {}
    /// The bar's shop button.
    void SettingsCallback(engine::Ref* sender);
    void backButtonCallback(engine::Ref* sender);
    void onKeyReleased(engine::Key key, engine::KeyEvent& event) override;

    void ShowGradientLoading();
    void HideGradientLoading();
    void DisableOperations() { operationsEnabled = false; }
    void EnableOperations() { operationsEnabled = true; }

    // Timers (CCLevelsSceneTimers.cpp)

    /// Every second while hearts are missing.
    void UpdateHeartsTimer();
    /// Every two seconds while the timed gift is on offer.
    void UpdateIAPTimer();
    /// Once: grants the day's free spin and puts the badges on the bar.
    void UpdateNotifications();
    /// Every second until the cloud user is signed in; then asks for the friends' scores.
    void UpdateFirebaseData();
    int getNumberOfHearts() const;
    void setNumberOfHearts(int count);

    // Gifts, videos and offers (CCLevelsSceneRewards.cpp)

    /// For the timed gift and for the gift points.
    void GiftButtonCallback(engine::Ref* sender);
    void AdColonyVideoCallback(engine::Ref* sender);
    void onAdColonyVideoDidFinish();
    void onAdColonyVideoNotReady() { HideGradientLoading(); }
    void onAdColonyVideoStatus(bool /*ready*/) {}
    void PromoButtonCallback(engine::Ref* sender);
    void MoreGamesCallback(engine::Ref* sender);

    // The wheel, the challenges, their tutorials, and friends (CCLevelsSceneFeatures.cpp)

    void ShowSlotMachine(engine::Ref* sender);
    void ShowLevelsChallenge(engine::Ref* sender);
    void ShowStarsChallenge(engine::Ref* sender);
    void MissionCallback(engine::Ref* sender);
    void AchievementButtonCallback(engine::Ref* sender);
    void ShowTutorialFor(ETutorialScreen screen);
    void onFriendsScoreFetched(const engine::CustomEvent& event);
    void FBInviteButtonCallback(engine::Ref* /*sender*/) {}
    void setPermission() {}
    void getFacebookFriendsData() {}

    // The path
    REF_PROPERTY(CCPanLayer, levelLayer, LevelLayer);
    REF_PROPERTY(engine::Sprite, bottomIsland, BottomIsland);  ///< Whichever of the two is the lower one now.
    REF_PROPERTY(engine::Sprite, topIsland, TopIsland);
    REF_PROPERTY(engine::Sprite, currentBaloonSprite, CurrentBaloonSprite);
    PROPERTY(std::vector<engine::RefPtr<CCLevelItem>>, buttonArray, ButtonArray);  ///< In level order.
    PROPERTY(LevelMap, levelDictionary, LevelDictionary);
    PROPERTY(float, currentJumpPosition, CurrentJumpPosition);  ///< The path's y that shows the highest unlocked level.
    PROPERTY(int, currentSelectedLevel, CurrentSelectedLevel, 1);

    // The counters
    REF_PROPERTY(engine::Sprite, mTopPanelGradient, mTopPanelGradient);
    REF_PROPERTY(engine::Label, coinCount, CoinCount);
    REF_PROPERTY(engine::Sprite, coinImage, CoinImage);
    REF_PROPERTY(engine::Sprite, coinImageHolder, CoinImageHolder);
    REF_PROPERTY(CCButton, coinImageAdd, CoinImageAdd);
    REF_PROPERTY(engine::Label, heartCount, HeartCount);
    REF_PROPERTY(engine::Sprite, heartImage, HeartImage);
    REF_PROPERTY(engine::Sprite, heartImageHolder, HeartImageHolder);
    REF_PROPERTY(CCButton, heartImageAdd, HeartImageAdd);
    REF_PROPERTY(engine::Label, starCount, StarCount);
    REF_PROPERTY(engine::Sprite, starImage, StarImage);
    REF_PROPERTY(engine::Sprite, starImageHolder, StarImageHolder);

    // The bar, with the badges on its buttons
    REF_PROPERTY(engine::Sprite, bottomBar, BottomBar);
    REF_PROPERTY(CCButton, levelsChallengeButton, LevelsChallengeButton);
    REF_PROPERTY(engine::Sprite, levelNotifImage, LevelNotifImage);
    REF_PROPERTY(engine::Label, levelNotifText, LevelNotifText);
    REF_PROPERTY(CCButton, starChallengeButton, StarChallengeButton);
    REF_PROPERTY(engine::Sprite, coinNotifImage, CoinNotifImage);
    REF_PROPERTY(engine::Label, coinNotifText, CoinNotifText);
    REF_PROPERTY(CCButton, slotMachineButton, SlotMachineButton);
    REF_PROPERTY(engine::Sprite, slotNotifImage, SlotNotifImage);
    REF_PROPERTY(engine::Label, slotNotifText, SlotNotifText);
    REF_PROPERTY(CCButton, shopButton, ShopButton);

    // The buttons along the sides
    REF_PROPERTY(CCButton, rankingButton, RankingButton);
    REF_PROPERTY(CCButton, travelButton, TravelButton);
    REF_PROPERTY(CCButton, achievementButton, AchievementButton);
    REF_PROPERTY(CCButton, moreGames, MoreGames);
    REF_PROPERTY(CCButton, promoButton, PromoButton);
    REF_PROPERTY(CCButton, videoButton, VideoButton);

    // The timed gift; all null on a map that was built while it was not on offer
    REF_PROPERTY(CCButton, giftButton, GiftButton);
    REF_PROPERTY(engine::Sprite, giftButtonGlow, GiftButtonGlow);
    REF_PROPERTY(engine::Sprite, giftNotifSprite, GiftNotifSprite);
    REF_PROPERTY(engine::Label, giftLabel, GiftLabel);
    REF_PROPERTY(engine::Sprite, timePanel, TimePanel);
    REF_PROPERTY(engine::Label, timerIAPLabel, TimerIAPLabel);

    // Running timers
    REF_PROPERTY(engine::Action, heartUpdate, HeartUpdate);
    REF_PROPERTY(engine::Action, iapTimerUpdate, IAPTimerUpdate);
    REF_PROPERTY(engine::Action, firebaseUpdate, FirebaseUpdate);

    // What stands over the map. The two challenges exist from the start, unshown, to tell whether a reward waits.
    PROPERTY(engine::WeakPtr<CCPopup>, popup, Popup);
    REF_PROPERTY(LevelChallenge, levelChallengeLayer, LevelChallengeLayer);
    REF_PROPERTY(StarChallenge, starChallengeLayer, StarChallengeLayer);
    REF_PROPERTY(SlotMachine, slotMachineLayer, SlotMachineLayer);
    REF_PROPERTY(RequestScene, appRequestsLayer, AppRequestsLayer);
    REF_PROPERTY(MissionScene, missionLayer, MissionLayer);
    REF_PROPERTY(SpinnerCover, gradientLayer, GradientLayer);
    REF_PROPERTY(engine::LayerColor, tutorialLayer, TutorialLayer);
    REF_PROPERTY(engine::LayerColor, tutorialLayerGradient, TutorialLayerGradient);
    REF_PROPERTY(engine::Sprite, tutorialBg, TutorialBg);
    REF_PROPERTY(engine::Label, tutorialLabel, TutorialLabel);

    PROPERTY(bool, operationsEnabled, OperationsEnabled);

private:
    /// The drawing order of the map's children.
    enum Z : int {
        kPathZ = 20,
        kControlsZ = 100,
        kBadgeZ = 101,
        kRewardZ = 102,
        kTutorialZ = 110,
        kCoverZ = 150,
        kModalZ = 200,
        kLevelChallengeZ = 300,
    };

    /// An animal that travels with its island.
    struct Decoration {
        engine::RefPtr<engine::Sprite> sprite;
        engine::Sprite* island;
        float heightAboveCentre;
    };

    struct Counter {
        engine::Label* label;
        engine::Sprite* holder;
        engine::Sprite* icon;
    };

    static constexpr int kWheelUnlocksAbove = 20;

    void addCounters();
    Counter addCounter(float across, const char* icon);
    CCButton* addPlusButton(const Counter& counter, float overlap, void (CCLevelsScene::*handler)(engine::Ref*));
    void addBar();
    void addVideoButton();
    void addSideButtons();
    void addCloud();

    void addPath();
    void addIslands();
    void addMarkers();
    void followScroll();

    void showMessage(std::string_view title, std::string_view text);

    void followHearts();
    void startHeartsTimer();
    void addBadge(CCButton* button, int number, engine::RefPtr<engine::Sprite>& image,
                  engine::RefPtr<engine::Label>& text);
    bool isStarRewardDue() const;
    bool isLevelRewardDue() const;
    bool hasFreeSpin() const;

    void addGiftPoints();
    void claimGiftPoint(int index);
    void addTimedGift();
    void showRemoteOffers();
    void addPromoButton();
    bool offerPendingReward();
    static void reportPendingCoins(std::string_view itemId);
    void showReward(std::string_view okText, std::string_view title);

    void addTutorialLayer();
    bool showDueTutorial();
    void hideTutorial();
    void beginFeature(engine::RefPtr<engine::Sprite>& badgeImage, engine::RefPtr<engine::Label>& badgeText);

    std::vector<Decoration> decorations_;
    engine::RefPtr<engine::Sprite> currentLevelGlow_;  ///< Unseen; it marks the highest unlocked level.
    float islandPairHeight_ = 0;
    int highestLevel_ = 1;
    int totalStars_ = 0;
    int shownHearts_ = 0;  ///< Only to notice a change; the store has the count.
};
