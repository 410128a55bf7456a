/*
 * Plays the game through a `Driver`, command by command, and keeps what a replay needs. Commands
 * go through `runLine`, which opens the driver at first use, notes the line in `script_` and
 * throws unless the answer is ok. Waiting runs frames directly and is noted as one `wait`. Events
 * move from the driver into `events_` when a test asks for them and once more at the end.
 */
#include "Tests/Support/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Tests/Support/JavaSandbox.h"
#include "Tests/Support/Shell.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;
using plaza::utils::JsonUtils;

namespace {

constexpr long long kTuesdayNoon = 1'768'305'600;  // 13 January 2026, UTC.
constexpr int kFramesOfStillness = 3;
constexpr int kLongestEntranceFrames = 90;  ///< What still moves after this moves for ever.

}  // namespace

Game::Game() {
    options.dataFolder = dataFolder.path();
    options.seed = 1;
    options.now = kTuesdayNoon;
}

void Game::TearDown() {
    // The events come first, while the driver lives. Closing the game before the log is read lets
    // complaints from the shutdown count too. Both steps can add a failure, so whether to print
    // the replay is decided last.
    if (driver_) collectEvents();
    if (options.checkJni) {
        driver_.reset();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::ContainsRegex(kJavaComplaint)));
    }
    if (!HasFailure()) return;
    fmt::print("Replay with: vantorel-drive {}\n{}\n", commandLineOptions(), fmt::join(script_, "\n"));
}

void Game::useServices(const std::string& json) {
    options.servicesFile = dataFolder.write("services.json", json);
}

void Game::checkJni() {
    options.checkJni = true;
    // The capture lasts until `TearDown` reads it. Only one can be open at a time, so a story can
    // call this once.
    testing::internal::CaptureStderr();
}

std::string Game::commandLineOptions() const {
    return fmt::format("--data-dir '{}' --seed {} --now {}{}{}{}", options.dataFolder, *options.seed, *options.now,
                       options.language.empty() ? "" : " --language " + options.language,
                       options.servicesFile.empty() ? "" : " --services '" + options.servicesFile + "'",
                       options.noJava ? " --no-java" : "");
}

std::vector<Value> Game::runEarlier(const std::vector<std::string>& commands) {
    const std::string script = dataFolder.write("earlier-run.txt", fmt::format("{}\n", fmt::join(commands, "\n")));
    const ShellResult result =
        shell(fmt::format("'{}/vantorel-drive' {} < '{}'", programFolder(), commandLineOptions(), script));
    if (result.status != 0) throw std::runtime_error("The earlier run failed:\n" + result.output);

    std::vector<Value> answers;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        if (!answers.emplace_back(JsonUtils::parse(line, nullptr))["ok"].asBool()) throw std::runtime_error(line);
    }
    return answers;
}

Driver& Game::driver() {
    if (!driver_) {
        const std::string error = driver_.emplace().open(options);
        if (!error.empty()) throw std::runtime_error(error);
    }
    return *driver_;
}

Value Game::runLine(const std::string& line) {
    // Noted before it runs, so that a command that fails still appears in the replay.
    script_.push_back(line);
    const Value answer = driver().run(line);
    if (!answer["ok"].asBool()) throw std::runtime_error(line + ": " + answer["error"].asString());
    return answer;
}

void Game::waitUntil(const std::string& what, const std::function<bool()>& holds, double watchdogSeconds) {
    const long mostFrames = std::lround(watchdogSeconds / Driver::kFrameSeconds);
    long frames = 0;
    for (; frames < mostFrames && !holds(); ++frames) driver().runFrames();
    // Written before the check below, so that the replay of a failed wait runs just as long. A
    // condition that holds at once adds nothing.
    if (frames > 0) script_.push_back(fmt::format("wait {:.3f}", frames * Driver::kFrameSeconds));
    // Asks the condition again with no frame in between, so one that keeps count, like that of
    // `waitFor`, must stay true when it is called twice.
    if (!holds()) throw std::runtime_error(fmt::format("Waited in vain for {} on {}", what, screenName()));
}

void Game::waitForScreen(const std::string& name) {
    waitUntil("the screen " + name, [&] { return screenName() == name; });
}

void Game::waitFor(const std::string& name) {
    Rect lastBox;
    int shownFrames = 0;
    int stillFrames = 0;
    waitUntil(name, [&] {
        const std::vector<ShownNode> found = findAll(name);
        if (found.empty()) return false;
        // `std::exchange` stores the new box and hands back the old one for the comparison. The
        // first look has only an empty box to compare with and counts 0, so a node at rest passes
        // on the fourth look. One that never rests passes on the 91st.
        stillFrames = std::exchange(lastBox, found.back().box) == found.back().box ? stillFrames + 1 : 0;
        return stillFrames >= kFramesOfStillness || ++shownFrames > kLongestEntranceFrames;
    });
}

void Game::set(const std::string& key, const Value& value) {
    // Wrapped in a list to be written as JSON, then freed of the brackets: true becomes [true] and
    // then true again.
    const std::string wrapped = JsonUtils::toJsonString(ValueVector{value});
    run("set {} {}", key, wrapped.substr(1, wrapped.size() - 2));
}

ShownNode Game::find(const std::string& name) {
    const std::vector<ShownNode> found = findAll(name);
    if (found.empty()) throw std::runtime_error(fmt::format("{} does not show {}", screenName(), name));
    return found.back();
}

std::vector<int> Game::popups() {
    std::vector<int> kinds;
    for (const ShownNode& shown : shownNodes()) {
        if (!shown.facts["popup"].isNull()) kinds.push_back(shown.facts["popup"].asInt());
    }
    return kinds;
}

void Game::tap(const std::string& name) {
    waitFor(name);
    tap(find(name).box.center());
}

void Game::drag(Vec2 from, Vec2 to, int steps) {
    run("down {} {}", from.x, from.y);
    for (int step = 1; step <= steps; ++step) {
        const Vec2 point = from + (to - from) * (static_cast<float>(step) / steps);
        run("move {} {}", point.x, point.y);
    }
    run("up {} {}", to.x, to.y);
}

void Game::collectEvents() {
    // Asks the driver directly, so that this query stays out of the replay.
    const Value answer = driver().run("events");
    for (const Value& event : answer["events"].asVector()) {
        if (event["kind"] == Value("problem")) ADD_FAILURE() << "The game reported a problem: " << event.description();
        events_.push_back(event);
    }
}

std::vector<ValueVector> Game::events(const std::string& kind, const std::string& name) {
    collectEvents();
    std::vector<ValueVector> found;
    for (const Value& event : events_) {
        if (event["kind"] == Value(kind) && event["name"] == Value(name)) found.push_back(event["args"].asVector());
    }
    return found;
}

int Game::timesPlayed(const std::string& file) {
    const std::vector<ValueVector> played = events("sound", "playEffect");
    return static_cast<int>(
        std::ranges::count_if(played, [&](const ValueVector& args) { return args.at(0) == Value(file); }));
}

void Game::forgetEvents() {
    // Collected first, or events still waiting in the driver would turn up after the clearing.
    // Problems among them still fail the story.
    collectEvents();
    events_.clear();
}
