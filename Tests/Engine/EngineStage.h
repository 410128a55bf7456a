#pragma once

#include <gtest/gtest.h>

#include "Engine/scene/Director.h"
#include "Tests/Support/Sandbox.h"

/// An empty running scene, and a finger to touch it with. Each touch is followed by a frame.
class EngineStage : public testing::Test {
protected:
    EngineStage() {
        engine::director::replaceScene(scene);
        Sandbox::run();
    }

    static void touch(engine::TouchPhase phase, engine::Vec2 at) {
        engine::dispatchTouch(phase, at);
        Sandbox::run();
    }
    static void down(engine::Vec2 at) { touch(engine::TouchPhase::Began, at); }
    static void move(engine::Vec2 to) { touch(engine::TouchPhase::Moved, to); }
    static void up(engine::Vec2 at) { touch(engine::TouchPhase::Ended, at); }
    static void tap(engine::Vec2 at) {
        down(at);
        up(at);
    }

    Sandbox sandbox;
    engine::Scene* scene = engine::Scene::create();
};
