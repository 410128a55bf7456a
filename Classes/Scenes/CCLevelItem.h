#pragma once

#include "Engine/core/Property.h"
#include "Engine/render/Sprite.h"

class CCButton;
class CCLevelsScene;

class CCLevelSceneDelegate {
public:
    virtual ~CCLevelSceneDelegate() = default;
    /// An unlocked level was tapped. The sender's parent carries the level as its tag.
    virtual void playCallBack(engine::Ref* sender) = 0;
};

/// One stop on the map: the level's button and, once the level is unlocked, its stars.
class CCLevelItem : public engine::Node {
public:
    static CCLevelItem* create() { return engine::create<CCLevelItem>(); }

    void LoadButtonValue(int levelNumber, bool locked, int stars);
    void PlayItemCallback(engine::Ref* sender);
    void LockedItemCallback(engine::Ref* sender);

    REF_PROPERTY(engine::Sprite, star1Image, Star1Image);
    REF_PROPERTY(engine::Sprite, star2Image, Star2Image);
    REF_PROPERTY(engine::Sprite, star3Image, Star3Image);
    REF_PROPERTY(CCButton, levelButton, LevelButton);
    PROPERTY(CCLevelsScene*, levelSceneRef, LevelSceneRef);
    PROPERTY(CCLevelSceneDelegate*, levelDelegate, LevelDelegate);

private:
    void addStars(int earned);
};
