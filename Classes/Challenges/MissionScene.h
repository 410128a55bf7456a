#pragma once

#include "Engine/core/Property.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Layer.h"
#include "Engine/text/Label.h"

class AchievementLayer;
class CCButton;
class RankingLayer;
class TravelLayer;

/// The missions pop-up, which slides over the map from the left: the leaderboard, the offers and the achievements,
/// one tab at a time. The achievements' tab button is not shown.
class MissionScene : public engine::LayerColor {
public:
    bool init() override;

    void ShowRankingScreen(engine::Ref* sender);
    void ShowTravelScreen(engine::Ref* sender);
    void ShowAchievementScreen(engine::Ref* sender);

    /// The compact form is a narrow leaderboard that leaves the map undimmed and touchable.
    void setMiniList(bool compact);
    bool getMiniList() const { return miniList_; }
    void ShowNormalList(engine::Ref* sender);
    void ShowMiniList(engine::Ref* sender);

    void BackButtonCallBack(engine::Ref* sender);
    void PlayContestChallenge(engine::Ref* sender) { BackButtonCallBack(sender); }
    void removeSelf(engine::Node* node) { node->removeFromParent(); }

    /// Whether the pop-up keeps the touches that its own buttons and lists do not take.
    void setTouchEnabledV3(bool enabled);
    void onKeyReleased(engine::Key key, engine::KeyEvent& event) override;

    REF_PROPERTY(engine::Sprite, background, Background);
    REF_PROPERTY(engine::Label, title1, Title1);
    REF_PROPERTY(AchievementLayer, achievementLayer, AchievementLayer);
    REF_PROPERTY(RankingLayer, rankingLayer, RankingLayer);
    REF_PROPERTY(TravelLayer, travelLayer, TravelLayer);
    REF_PROPERTY(CCButton, achievementButton, AchievementButton);
    REF_PROPERTY(CCButton, rankingButton, RankingButton);
    REF_PROPERTY(CCButton, travelButton, TravelButton);
    REF_PROPERTY(CCButton, playChallengeButton, PlayChallengeButton);

private:
    /// A point in fractions of the frame's width and the window's height.
    engine::Vec2 onFrame(float across, float up) const;
    bool addButtons();
    void addScoreLine();
    void showTab(const engine::Node* tab);
    void arrange(bool compact, engine::Vec2 rankingPlace, engine::Vec2 travelPlace);

    CCButton* closeButton_ = nullptr;
    engine::Listener* touchListener_ = nullptr;
    bool miniList_ = true;
};
