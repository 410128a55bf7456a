#pragma once

#include "Engine/scene/Director.h"

/// The game's life on the device: it sets the game up at launch, and leaves reminders while the player is away.
class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
