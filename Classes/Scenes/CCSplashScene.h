#pragma once

#include "Scenes/FrontLayer.h"

/// The first screen of every launch. It shows the title picture while it puts the save in order and loads the sounds.
class CCSplashScene : public FrontLayer {
public:
    static engine::Scene* GetScene();
    void onEnter() override;

    /// Ends by replacing the splash with the title screen.
    void LoadAssets();
    void MoreGamesCallback(engine::Ref* sender);
};
