#pragma once

// A layer over a screen that points at one control: a hand over a button, or the lesson on dragging a power-up.
// It lets every touch through. In story mode the same layer is a screen of its own and tells the first-run story.

#include "UI/CCButton.h"

class TutorialData;

/// The steps of the level map's guided tour.
enum ETutorialScreen : int {
    ETutorialScreenFreeSpin = 5,
    ETutorialScreenStarChallenge = 6,
    ETutorialScreenLevelChallenge = 7,
    ETutorialScreenHide = 17,
};

class CCTutorialLayer : public engine::LayerColor {
public:
    static constexpr int kTag = 2345;
    /// The icons of the power-ups are tagged from this number on, in the order of `kPowerUps`.
    static constexpr int kFirstPowerUpTag = 10;

    /// `ContinuePressed` calls the selector with the target.
    static CCTutorialLayer* create(engine::Ref* target, engine::MenuCallback selector);
    CCTutorialLayer();
    bool initWithDelegateAndSelector(engine::Ref* target, engine::MenuCallback selector);

    // Pointing
    /// Shows only a hand, bobbing above the point.
    void ShowClickSign(engine::Vec2 point);
    /// Shows how to drag this power-up icon, and records that it was shown. False when an instruction shows already.
    bool ShowInstructionForPowerButton(engine::Sprite* button);
    /// True until the instruction for this power-up icon has been shown once.
    static bool isInstructionDue(const engine::Sprite* button);
    void ShowSpotlightAtPosition(engine::Vec2 point, float radius);
    void ContinuePressed();

    void setTouchEnabledV3(bool enabled) { setTouchEnabled(enabled); }
    void onTouchesBegan(const engine::Touches& touches) override;

    // The story
    static engine::Scene* GetScene();
    /// Shows the next element with those that join it, or ends the story.
    void loadTutorialData();
    void skipButtonCallback();
    void unlockStoryMode() { isStoryLocked = false; }
    void EndStoryMode();
    void callLevelScene();

    PROPERTY(engine::WeakPtr<engine::Ref>, targetForSelector, TargetForSelector);  ///< Usually the parent.
    PROPERTY(engine::MenuCallback, selector, Selector);
    PROPERTY(int, currentTutorial, CurrentTutorial, -1);
    PROPERTY(bool, isFinalTutorialScreen, IsFinalTutorialScreen, false);  ///< Any touch completes the tutorial.
    PROPERTY(ETutorialScreen, tutorialScreen, TutorialScreen, ETutorialScreenHide);
    REF_PROPERTY(engine::Action, handRepeatAction, HandRepeatAction);
    REF_PROPERTY(engine::Sprite, handSprite, HandSprite);
    PROPERTY(int, currentStoryID, CurrentStoryID, 0);  ///< Of the last element shown.
    PROPERTY(int, currentStoryPage, CurrentStoryPage, 1);
    REF_PROPERTY(engine::Layer, storyLayer, StoryLayer);
    PROPERTY(bool, isStoryLocked, IsStoryLocked, false);
    PROPERTY(bool, isStoryMode, IsStoryMode, false);
    PROPERTY(int, storyTapCount, StoryTapCount, 0);
    REF_PROPERTY(CCButton, skipButton, SkipButton);
    REF_PROPERTY(engine::Label, tapLabel, TapLabel);

private:
    void beginStory();
    bool showStoryElement(const TutorialData& element);

    bool isInstructionShown = false;
    bool hasStoryEnded = false;
    engine::Vec2 spotlightCenter;
    float spotlightRadius = 0;
};
