#pragma once

#include "Engine/core/Property.h"
#include "Engine/scene/Layer.h"
#include "UI/CCPopup.h"

/// What the splash and the title screen share: the picture, the handlers of sound and store links, and the answers to
/// the question whether to quit.
class FrontLayer : public engine::Layer, public CCPopupDelegate {
public:
    bool init() override;

    void VolumeCallback(engine::Ref* sender);
    void SFXCallback(engine::Ref* sender);
    void GameCenterCallback(engine::Ref* sender);
    void RateButtonCallback(engine::Ref* sender);
    void SettingsCallback(engine::Ref* /*sender*/) {}
    void NotificationCallback(engine::Ref* /*sender*/) {}
    void ShowGirlIdle() {}

    void popupOkCallBack(engine::Ref* sender) override;
    void popupCancelCallBack(engine::Ref* sender) override;

    void DisableOperations() { setOperationsEnabled(false); }
    void EnableOperations() { setOperationsEnabled(true); }
    bool areOperationsEnabled() const { return operationsEnabled_; }

    PROPERTY(engine::WeakPtr<CCPopup>, popup, Popup);           ///< The quit question, while it is asked.
    REF_PROPERTY(engine::Layer, progressLayer, ProgressLayer);  ///< Shown while operations are disabled.

private:
    void setOperationsEnabled(bool enabled);

    bool operationsEnabled_ = false;
};
