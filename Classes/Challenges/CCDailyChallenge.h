#pragma once

#include "Engine/core/Property.h"
#include "Engine/render/Sprite.h"
#include "Engine/text/Label.h"
#include "UI/ModalLayer.h"

class CCButton;
class CCTutorialLayer;

/// The daily reward: a streak of seven days, each offering its prize until it is claimed. A missed day, or the day
/// after the seventh, starts a new streak. The save holds the date and the day of the last claim.
class CCDailyChallenge : public ModalLayer {
public:
    /// A new object on every call, which knows today's day and shows nothing yet.
    static CCDailyChallenge* sharedInstance() { return engine::create<CCDailyChallenge>(); }
    bool init() override;

    /// Works out today's day of the streak, and whether it was claimed.
    void UpdateDailyChallengePreferences();
    void ShowDailyChallengePopup();
    void RewardButtonCallback(engine::Ref* sender);
    void closeButtonCallback(engine::Ref* /*sender*/) override { RemovePopup(); }
    void RemovePopup() { removeFromParent(); }

    /// Pops the panel in, or shrinks and removes it.
    void setVisible(bool visible) override;
    void SetGradientVisible() { popupLayer_->setVisible(true); }
    void SetGradientInVisible() { popupLayer_->setVisible(false); }
    void setTouchEnabledV3(bool enabled) { setTouchEnabled(enabled); }

    /// For an owner that has given the panel a title and a shadow.
    void SetTitle(const char* text);
    void SetDescription(const char* /*text*/) {}
    int GetCurrentDayOfChallenge() const { return 0; }

    PROPERTY(int, currentDailyChallengeDay, CurrentDailyChallengeDay, 1);
    PROPERTY(bool, isRewardedToday, IsRewardedToday, false);
    REF_PROPERTY(engine::Sprite, backGroundPopup, BackGroundPopup);
    REF_PROPERTY(engine::Label, title, Title);
    REF_PROPERTY(engine::Label, titleShadow, TitleShadow);
    REF_PROPERTY(CCTutorialLayer, tutorialLayer, TutorialLayer);

private:
    void addTile(int day);
    void tickTodaysTile();

    engine::Layer* popupLayer_ = nullptr;
    CCButton* rewardButton_ = nullptr;
};
