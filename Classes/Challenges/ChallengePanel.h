#pragma once

#include "Engine/core/Property.h"
#include "Engine/render/Sprite.h"
#include "UI/ModalLayer.h"

class CCTutorialLayer;
class RewardOverlay;

/// What the level challenge and the star challenge have in common: a titled board on a holder that slides in.
class ChallengePanel : public ModalLayer {
public:
    void setTouchEnabledV3(bool enabled) { setTouchEnabled(enabled); }

    REF_PROPERTY(engine::Layer, holderLayer, HolderLayer);
    REF_PROPERTY(engine::Sprite, background, Background);
    REF_PROPERTY(engine::Sprite, titleImage, TitleImage);
    REF_PROPERTY(CCTutorialLayer, tutorialLayer, TutorialLayer);
    PROPERTY(bool, isChallengeAchieved, IsChallengeAchieved, false);  ///< A reward waits to be claimed.

protected:
    /// `closeAt` is where the close button stands, from the board's centre in fractions of its size.
    void addBoard(std::string_view titlePicture, engine::Vec2 closeAt);
    /// Shows a prize over everything, and takes it away again.
    void present(RewardOverlay* prize);
};
