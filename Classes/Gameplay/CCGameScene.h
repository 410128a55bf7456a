#pragma once

#include "Engine/core/Property.h"
#include "Engine/scene/Layer.h"
#include "UI/CCPopup.h"

class CCGameLayer;
class CCLevel;

/// The screen on which one level is played: a scene that holds one board layer. A replay is a new scene.
class CCGameScene : public engine::Scene, public CCPopupDelegate {
public:
    /// The way into a level: a new scene, `setLevel`, and the change behind the loading cover.
    /// When the level does not load, the player gets a message and the map instead, and the result is false.
    static bool enterLevel(int level);

    static CCGameScene* GetScene();
    bool init() override;
    void createGameLayer();
    /// Loads the level and draws its board. False when there is no such level or its file is unusable; such a scene
    /// must not be shown. The flag has no effect.
    [[nodiscard]] bool setLevel(int level, bool unused = false);
    /// The second half of `setLevel`: draws the board of a model that has its level loaded.
    void showLevel(CCLevel* model);

    /// The board layer of the scene made last; null once that scene is gone.
    static CCGameLayer* getSharedGameLayer();
    static void setSharedGameLayer(CCGameLayer* layer);

    void popupOkCallBack(engine::Ref* sender) override;
    void popupCancelCallBack(engine::Ref* sender) override;

    PROPERTY(engine::WeakPtr<CCPopup>, popup, Popup);
    REF_PROPERTY(engine::Layer, progressLayer, ProgressLayer);
    int levelNumber = 0;
    CCGameLayer* gameLayer = nullptr;
};
