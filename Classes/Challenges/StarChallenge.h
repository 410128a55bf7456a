#pragma once

#include <optional>

#include "Challenges/ChallengePanel.h"
#include "Challenges/ChallengeTables.h"
#include "Engine/text/Label.h"

class CCButton;

/// Rewards for totals of stars, claimed one after the other. Without `SetUpUI` it shows nothing and only tells
/// whether a reward waits. Once the last milestone is claimed there is none, for good.
class StarChallenge : public ChallengePanel {
public:
    static StarChallenge* create(int stars);
    explicit StarChallenge(int stars = 0) : starTotal_(stars) {}
    bool init() override;

    /// Makes the first milestone above the last one claimed the current one.
    void ReloadCurrentStarLevel();
    void SetUpUI();
    void RewardButtonCallBack(engine::Ref* sender);
    void TransButtonCallback(engine::Ref* /*sender*/) {}
    /// Shows a prize that has been paid.
    void ShowReward(EPowerItemType kind, int amount);

    PROPERTY(std::vector<StarMilestone>, milestones, CoinsArray);
    REF_PROPERTY(engine::Label, starChallengeText, StarChallengeText);
    REF_PROPERTY(engine::Sprite, powerBox, PowerBox);
    REF_PROPERTY(engine::Sprite, powerImage, PowerImage);
    REF_PROPERTY(engine::Label, powerCount, PowerCount);
    REF_PROPERTY(engine::Sprite, starGlow, StarGlow);
    REF_PROPERTY(engine::Label, starCount, StarCount);
    REF_PROPERTY(engine::Sprite, starCountHolder, StarCountHolder);
    REF_PROPERTY(engine::Sprite, starCountAdd, StarCountAdd);
    REF_PROPERTY(engine::Sprite, starImage, StarImage);

private:
    bool isReached() const { return current_ && starTotal_ >= current_->stars; }
    std::string goalText() const;
    void addPrize();
    void addStarCounter();
    void addRewardButton();
    void pay(const StarMilestone& milestone);

    int starTotal_;
    std::optional<StarMilestone> current_;
    CCButton* rewardButton_ = nullptr;
};
