#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tests/Support/Sandbox.h"
#include "Tools/driver/Driver.h"
#include "Tools/driver/ShownNodes.h"

/// The fixture of the end-to-end stories: the real game, with its Java side, on a fresh data folder and the driver's
/// clock. The game opens at the first command, so `options` and `useServices` come before that.
///
/// A story ends at its first step that cannot be taken, fails on any problem that the game reports, and then prints
/// the commands that replay it. A process can run one story, which is how CTest runs them.
class Game : public testing::Test {
protected:
    Game();
    void TearDown() override;

    /// Starts the game with this services file.
    void useServices(const std::string& json);
    /// Has the JVM check every JNI call; any complaint of it, or a Java exception, fails the story.
    void checkJni();
    /// Plays these commands in a process of their own on this story's data folder, as an earlier run of the game,
    /// and returns the answers.
    std::vector<engine::Value> runEarlier(const std::vector<std::string>& commands);

    /// Runs one driver command, which must succeed.
    template <typename... Args>
    engine::Value run(fmt::format_string<Args...> command, Args&&... args) {
        return runLine(fmt::format(command, std::forward<Args>(args)...));
    }
    void wait(double seconds) { run("wait {}", seconds); }
    /// Runs frames until the condition holds; the story fails when that takes longer than the watchdog allows.
    void waitUntil(const std::string& what, const std::function<bool()>& holds, double watchdogSeconds = 30);
    /// Until this is the running screen's class.
    void waitForScreen(const std::string& name);
    /// Until something with this name is shown, and then until it stands still.
    void waitFor(const std::string& name);

    engine::Value get(const std::string& key) { return run("get {}", key)["value"]; }
    int getInt(const std::string& key) { return get(key).asInt(); }
    void set(const std::string& key, const engine::Value& value);

    /// The nodes in the window whose picture, text or class is this name, bottom to top.
    std::vector<ShownNode> findAll(const std::string& name) { return findShown(name); }
    /// The topmost of them, which must exist.
    ShownNode find(const std::string& name);
    bool shows(const std::string& name) { return !findAll(name).empty(); }
    /// The kinds of the open pop-ups, bottom to top.
    std::vector<int> popups();

    void tap(engine::Vec2 point) { run("tap {} {}", point.x, point.y); }
    /// Waits for it, then taps its middle.
    void tap(const std::string& name);
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4);

    /// The argument lists of the events of this kind and name since the story began or `forgetEvents`.
    std::vector<engine::ValueVector> events(const std::string& kind, const std::string& name);
    /// How often the sound effect was started in that time.
    int timesPlayed(const std::string& file);
    void forgetEvents();

    TemporaryFolder dataFolder;
    DriverOptions options;  ///< Seed 1, at noon on a Tuesday in January, in English.

private:
    engine::Value runLine(const std::string& line);
    Driver& driver();
    void collectEvents();
    std::string commandLineOptions() const;

    std::optional<Driver> driver_;
    std::vector<engine::Value> events_;
    std::vector<std::string> script_;
};

namespace engine {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.description();
}

}  // namespace engine
