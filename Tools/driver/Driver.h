#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "Desktop/Host.h"
#include "Engine/core/Log.h"
#include "Engine/input/Input.h"

struct DriverOptions : HostOptions {
    std::optional<long long> seed;
    std::optional<long long> now;  ///< Where the wall clock starts, in seconds since the epoch.
};

/// Runs the real game without a display, on a clock that moves only when told, one text command at a time.
/// docs/driver.md lists the commands.
class Driver {
public:
    using Arguments = std::istringstream;
    using Reply = engine::ValueMap;  ///< A command's answer, without "ok". It failed when this holds an "error".

    static constexpr float kFrameSeconds = 1.f / 60;

    Driver();
    ~Driver();

    /// Returns why the game cannot run, or an empty text.
    std::string open(const DriverOptions& options);
    bool close();

    /// The answer holds "ok", and either "error" or what the command reports.
    engine::ValueMap run(const std::string& commandLine);
    void runFrames(long count = 1);

    static Reply failure(std::string reason) { return {{"error", std::move(reason)}}; }

private:
    struct Command;
    struct Screen;
    static const Command* findCommand(const std::string& name);

    Reply launch(Arguments&);
    Reply wait(Arguments&);
    Reply skip(Arguments&);
    template <engine::TouchPhase... kPhases>
    Reply touch(Arguments&);
    Reply back(Arguments&);
    Reply background(Arguments&);
    Reply foreground(Arguments&);
    Reply get(Arguments&);
    Reply set(Arguments&);
    Reply nodes(Arguments&);
    Reply level(Arguments&);
    Reply board(Arguments&);
    Reply put(Arguments&);
    Reply native(Arguments&);
    Reply events(Arguments&);
    Reply shot(Arguments&);
    Reply stats(Arguments&);

    bool drawFrame();

    std::unique_ptr<Screen> screen_;  ///< Opened for the first frame that is drawn.
    Host host_;
    std::vector<engine::TraceEvent> events_;
};
