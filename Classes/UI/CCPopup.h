#pragma once

// The game's one modal dialog. The owner creates it with a kind, fills in texts or one of the views, adds it to its own
// layer and hears the answer as its delegate. It starts showing when it is created, and it takes one answer only.

#include <string_view>

#include "Board/BoardTypes.h"
#include "Board/EPowerItemType.h"
#include "UI/CCButton.h"

class RewardOverlay;

enum EPopupType : int {
    EPopupMessage = 0,
    EPopupYesNo = 1,
    EPopupGameWon = 3,
    EPopupGameFailed = 4,
    EPopupLevelStart = 5,
    EPopupRate = 6,
    EPopupOutOfMoves = 7,
    EPopupTutorialFrame = 8,
    EPopupClaim = 9,
    EPopupGift = 10,  ///< Its OK pays and shows the pending reward; the delegate does not hear it.
    EPopupPowerUnlock = 11,
};

/// The situation that a pop-up belongs to, by which an owner tells its pop-ups apart.
enum EPopupScreen : int {
    EPopupScreenNone = -1,
    EPopupScreenLevelStart = 0,  ///< Stays after OK, until its owner removes it.
    EPopupScreenQuit = 1,
    EPopupScreenOutOfMoves = 2,
    EPopupScreenGift = 3,
    EPopupScreenRate = 4,
    EPopupScreenFacebookLogin = 5,  ///< OK starts the login.
};

/// The choice made on a result pop-up.
enum EGameOverOption : int {
    EGameOverPlayNext = 0,
    EGameOverReplay = 1,
    EGameOverLevelMap = 2,
};

/// The sender is always the pop-up.
class CCPopupDelegate {
public:
    virtual ~CCPopupDelegate() = default;
    /// OK, Yes, Play, Next or Replay; also when a power-up-unlocked pop-up goes away.
    virtual void popupOkCallBack(engine::Ref* sender) = 0;
    /// No, the close button or the back key.
    virtual void popupCancelCallBack(engine::Ref* sender) = 0;
};

class CCPopup : public engine::LayerColor {
public:
    static CCPopup* createPopup() { return createPopupWithType(EPopupMessage); }
    static CCPopup* createPopupWithType(EPopupType type);
    bool init() override;

    void SetTitle(std::string_view text);
    void SetDescription(std::string_view text);
    /// Runs the show or the hide animation; the node itself stays visible.
    void setVisible(bool visible) override;
    void SetGradientVisible();
    void SetGradientInVisible();

    // Answers. No sender is used.
    void OkButtonCallback(engine::Ref* sender = nullptr);
    void CancelOksOKButtonCallBack(engine::Ref* sender = nullptr);
    void CloseButtonCallback(engine::Ref* sender = nullptr);
    void PlayCallback(engine::Ref* sender = nullptr);
    void ReplayCallback(engine::Ref* sender = nullptr);
    void onKeyReleased(engine::Key key, engine::KeyEvent& event) override;
    void RemovePopup();

    // Views
    /// Level won: shows the stars, pays their coins and adds the score to the total.
    void SetGameOverPopup(int stars, int score, int unused = 0);
    void SetGameOverFailPopup();
    /// The targets with their counts, ticked at 0. At a level's start also the friends' scores on that level.
    void ShowTargetProgress(const CandyTargets& targets, int level, bool unused = false);
    /// Pays the reward and shows it for three seconds. Without a power-up it is hearts below 50, else coins.
    void ShowItemReward(EPowerItemType kind, int amount);
    void SetPowerUnlock(EPowerItemType kind);

    // The steps of the won view's stars
    void SetUpStar1Animation();
    void SetUpStar2Animation();
    void SetUpStar3Animation();
    void ShowStar1Animation();
    void ShowStar2Animation();
    void ShowStar3Animation();
    void UpdateStarToNormal(engine::Node* burst, engine::Sprite* star);
    void removeSelf(engine::Node* node) { node->removeFromParent(); }

    // For an owner that puts a text field on the pop-up. Each is given the field's text.

    void editBoxEditingDidBegin(std::string_view /*text*/) {}
    void editBoxEditingDidEnd(std::string_view text);
    void editBoxTextChanged(std::string_view /*text*/) {}
    void editBoxReturn(std::string_view /*text*/) {}

    void describe(engine::ValueMap& facts) const override;

    engine::RefPtr<CCButton> okButton;  ///< Also Play, Next or Restart. Owners show it and set its text.
    REF_PROPERTY(engine::LayerColor, popupLayer, popupLayer);  ///< Holds all that scales in and out.
    REF_PROPERTY(CCButton, close, Close);
    REF_PROPERTY(engine::Sprite, star1, Star1);
    REF_PROPERTY(engine::Sprite, star2, Star2);
    REF_PROPERTY(engine::Sprite, star3, Star3);
    REF_PROPERTY(engine::Sprite, background, Background);  ///< The frame, from which the layout is measured.
    REF_PROPERTY(engine::Sprite, titleRibbon, TitleRibbon);
    REF_PROPERTY(engine::Sprite, hiddenGift, HiddenGift);
    REF_PROPERTY(engine::Sprite, starGlow, StarGlow);
    REF_PROPERTY(engine::Sprite, powerImage, PowerImage);
    REF_PROPERTY(engine::Label, title, Title);
    REF_PROPERTY(engine::Label, mDescription, MDescription);
    REF_PROPERTY(engine::Sprite, coinSprite, CoinSprite);
    REF_PROPERTY(engine::Label, coinLabel, CoinLabel);
    PROPERTY(EPopupType, popupType, PopupType, EPopupMessage);
    PROPERTY(EPopupScreen, popupScreen, PopupScreen, EPopupScreenNone);
    PROPERTY(int, currentLevel, CurrentLevel, 1);
    PROPERTY(CCPopupDelegate*, delegate, Delegate, nullptr);
    PROPERTY(EGameOverOption, gameOverOption, GameOverOption, EGameOverReplay);

private:
    static constexpr int kContentZ = 24;
    static constexpr int kButtonZ = 25;
    static constexpr int kCharacterZ = 28;
    static constexpr int kViewZ = 30;

    bool addFrame();
    void addTexts();
    void addButtons();
    void arrangeForKind();
    void arrangeRateRequest();
    void arrangeOutOfMoves();
    CCButton* addButton(std::string_view picture, void (CCPopup::*action)(engine::Ref*), engine::Vec2 position);
    void replaceOkButton(std::string_view picture, void (CCPopup::*action)(engine::Ref*), engine::Vec2 position);
    /// The point at these fractions of the frame's unscaled size from its centre.
    engine::Vec2 fromFrameCentre(float across, float up) const;

    bool isResult() const { return popupType == EPopupGameWon || popupType == EPopupGameFailed; }
    /// True for the first answer only.
    bool takeAnswer();
    void accept();
    void choose(EGameOverOption option);
    void removeAfter(float seconds);

    engine::Sprite* addStar(const char* picture, int index);
    void setUpLaterStar(engine::RefPtr<engine::Sprite>& star, int index, void (CCPopup::*burst)());
    void showBurst(engine::Sprite* star, float degreesPerSecond, const char* sound);
    void addCoinCounter();
    engine::Node* addCompanion(std::string_view animation);
    void standBesideFrame(engine::Node* character) const;
    void addTarget(ECandyType kind, int count, engine::Vec2 position);
    void showPendingReward();
    void showPrize(RewardOverlay* prize);

    engine::RefPtr<engine::LayerColor> gradientLayer;
    engine::RefPtr<CCButton> replayButton, yesButton, noButton;
    engine::RefPtr<engine::Sprite> characterSprite;
    bool isAnswered = false;
    bool isAccepted = false;
    bool isRemoved = false;
};
