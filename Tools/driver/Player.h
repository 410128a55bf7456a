#pragma once

#include <fmt/core.h>

#include <functional>

#include "Tools/driver/Driver.h"

/// A scripted player for tools: the steps that a person takes, made of driver commands.
/// A step that cannot be taken throws `std::runtime_error`.
class Player {
public:
    explicit Player(const DriverOptions& options);

    /// Runs one command, and returns its answer whether or not it succeeded.
    template <typename... Args>
    engine::Value run(fmt::format_string<Args...> command, Args&&... args) {
        return runLine(fmt::format(command, std::forward<Args>(args)...));
    }
    /// One frame at a time.
    void wait(double seconds);
    void waitUntil(const std::string& what, const std::function<bool()>& holds);
    void waitForScreen(const std::string& name);

    void tap(engine::Vec2 point) { run("tap {} {}", point.x, point.y); }
    /// Taps the topmost node of that picture, text or class, if one is shown.
    bool tapIfShown(const std::string& name);
    void tapWhenShown(const std::string& name);
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 1);
    /// Makes one of the board's possible swaps, chosen by the number. False when there is no board or no swap.
    bool swap(unsigned choice);

    /// Launches past the story and the daily reward, and goes to the map.
    void launchToMap();

    std::function<void(const std::string& command)> afterEachCommand;

private:
    engine::Value runLine(const std::string& line);

    Driver driver_;
};
