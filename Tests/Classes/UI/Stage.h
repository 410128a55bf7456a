/*
 * Builds a sandbox and a running scene whose own listeners count touches and back keys. A widget
 * that swallows input leaves both counters at 0, so tests read them to see what slipped past. The
 * helpers send input at once, without running any time.
 */
#pragma once

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Tests/Support/Sandbox.h"
#include "Utilities/ResourceNames.h"

/// A running scene for widgets to stand on. It counts the input that gets past them.
class Stage : public testing::Test {
protected:
    Stage() {
        engine::sheets::add(res::kGenericSheet);
        engine::sheets::add(res::kGameplaySheet);
        engine::AllAtOnceTouches touches;
        touches.began = [this](const engine::Touches&) { ++touchesBeneath; };
        scene->listen(touches);
        scene->listen(engine::KeyHandlers{nullptr, [this](engine::Key, engine::KeyEvent&) { ++keysBeneath; }});
        engine::director::replaceScene(scene);
        Sandbox::run();
    }
    // Runs after the members of a derived fixture are gone, but while the scene and the sandbox
    // still exist.
    ~Stage() override { EXPECT_THAT(sandbox.problems(), testing::IsEmpty()); }

    static void tap(engine::Vec2 point) {
        engine::dispatchTouch(engine::TouchPhase::Began, point);
        engine::dispatchTouch(engine::TouchPhase::Ended, point);
    }
    static void pressBack() { engine::dispatchKey(engine::Key::Back, false); }

    int timesPlayed(std::string_view sound) const {
        int times = 0;
        for (const engine::TraceEvent& event : sandbox.events) {
            times += event.name == "playEffect" && event.args.at(0) == engine::Value(sound);
        }
        return times;
    }

    // Declared first, so it is built before the scene and destroyed after it.
    Sandbox sandbox;
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    int touchesBeneath = 0;
    int keysBeneath = 0;
};
