/*
 * Plays the game by text commands on a clock of its own. run looks a command's name up in a table,
 * checks whether it needs a launched game, and calls its method, whose reply becomes the answer.
 * Commands that act on the game mostly run frames afterwards, so the effect can be seen by the
 * next command. Trace events gather in the meantime until the events command takes them.
 */
#include "Tools/driver/Driver.h"

#include <cstdlib>
#include <filesystem>

#include "Desktop/JavaSide.h"
#include "Engine/Engine.h"
#include "Engine/network/Http.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Surface.h"
#include "Tools/driver/ShownNodes.h"
#include "plaza/utils/JsonUtils.h"

using namespace engine;

namespace {

// Keeps the number of frames that wait works out within reason.
constexpr double kLongestWait = 1e6;
constexpr double kLongestSkip = 1e10;

// Skips the blanks in front but keeps those inside, so file names and texts may contain spaces.
std::string restOf(Driver::Arguments& arguments) {
    std::string rest;
    std::getline(arguments >> std::ws, rest);
    return rest;
}

}  // namespace

// Made by the first drawFrame, so a run without shot or stats needs no graphics context. The
// renderer is declared last and so is destroyed while its surface still exists.
struct Driver::Screen {
    std::unique_ptr<Surface> surface;
    Renderer renderer;
};

struct Driver::Command {
    std::string_view name;
    Reply (Driver::*run)(Arguments&);
    // Commands that touch only the store, the clock or the recorded events switch this off, so a
    // test can prepare a save before the launch.
    bool needsLaunch = true;
};

const Driver::Command* Driver::findCommand(const std::string& name) {
    static constexpr Command kCommands[]{
        {"launch", &Driver::launch, false},
        {"wait", &Driver::wait},
        {"skip", &Driver::skip, false},
        {"down", &Driver::touch<TouchPhase::Began>},
        {"move", &Driver::touch<TouchPhase::Moved>},
        {"up", &Driver::touch<TouchPhase::Ended>},
        {"tap", &Driver::touch<TouchPhase::Began, TouchPhase::Ended>},
        {"back", &Driver::back},
        {"background", &Driver::background},
        {"foreground", &Driver::foreground},
        {"get", &Driver::get, false},
        {"set", &Driver::set, false},
        {"nodes", &Driver::nodes},
        {"level", &Driver::level},
        {"board", &Driver::board},
        {"put", &Driver::put},
        {"native", &Driver::native},
        {"events", &Driver::events, false},
        {"shot", &Driver::shot},
        {"stats", &Driver::stats},
    };
    for (const Command& command : kCommands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

Driver::Driver() {
    // The observer holds this object's address, so the driver must stay where it is until the
    // destructor takes the observer away.
    setTraceObserver([this](TraceEvent event) { events_.push_back(std::move(event)); });
}

Driver::~Driver() {
    // Closing comes first, while events can still be recorded; the observer goes before the list
    // it writes to.
    close();
    setTraceObserver(nullptr);
}

std::string Driver::open(const DriverOptions& options) {
    // Set before the host opens, so that the start already sees the chosen time. Without one, the
    // clock starts from its present reading.
    wallClock::set(options.now.value_or(wallClock::now()));
    if (options.seed) {
        // There are two random sources, and a run repeats only if both are seeded.
        srand48(*options.seed);
        seedRandom(static_cast<std::uint32_t>(*options.seed));
    }
    return host_.open(options);
}

bool Driver::close() {
    return host_.close();
}

ValueMap Driver::run(const std::string& commandLine) {
    Arguments arguments(commandLine);
    std::string name;
    arguments >> name;
    const Command* command = findCommand(name);
    const Reply reply = !command                                      ? failure("unknown command: " + name)
                        : command->needsLaunch && !host_.isLaunched() ? failure("the game is not launched")
                                                                      : (this->*command->run)(arguments);
    // A reply with an "error" entry counts as failed; its entries are copied beside "ok" in either
    // case.
    ValueMap answer{{"ok", !reply.contains("error")}};
    for (const auto& [key, value] : reply) answer[key] = value;
    return answer;
}

void Driver::runFrames(long count) {
    // Stops early once the game has ended, so fewer frames than asked may run.
    for (; count > 0 && !director::hasEnded(); --count) {
        // Background work takes no time on this clock, so its answers come in the same frame on every run.
        javaSide::waitUntilIdle();
        http::waitForTransfers();
        // Moves on before the frame, so the game's code sees the clock and the frame's step agree.
        wallClock::advance(kFrameSeconds);
        host_.runFrame(kFrameSeconds);
    }
}

Driver::Reply Driver::launch(Arguments&) {
    if (host_.isLaunched()) return failure("the game is launched already");
    host_.launch();
    runFrames();
    return {};
}

Driver::Reply Driver::wait(Arguments& arguments) {
    double seconds = 0;
    if (!(arguments >> seconds) || seconds < 0 || seconds > kLongestWait) return failure("usage: wait SECONDS");
    // Rounds to whole frames, so a wait shorter than half a frame runs none.
    runFrames(std::lround(seconds / kFrameSeconds));
    return {};
}

Driver::Reply Driver::skip(Arguments& arguments) {
    double seconds = 0;
    // Moves the clock alone and runs no frame. Negative seconds turn it back.
    if (!(arguments >> seconds) || std::abs(seconds) > kLongestSkip) return failure("usage: skip SECONDS");
    wallClock::advance(seconds);
    return {};
}

template <TouchPhase... kPhases>
Driver::Reply Driver::touch(Arguments& arguments) {
    Vec2 point;
    if (!(arguments >> point.x >> point.y)) return failure("a touch needs X and Y");
    // Sends the phases in order before a single frame runs, so a tap begins and ends within one
    // frame. In the background the touch is dropped, but the frame still runs.
    if (!host_.isInBackground()) (dispatchTouch(kPhases, point), ...);
    runFrames();
    return {};
}

Driver::Reply Driver::back(Arguments&) {
    if (!host_.isInBackground()) {
        // Press and release both come before the frame, as with a tap.
        dispatchKey(Key::Back, true);
        dispatchKey(Key::Back, false);
    }
    runFrames();
    return {};
}

Driver::Reply Driver::background(Arguments&) {
    host_.enterBackground();
    return {};
}

Driver::Reply Driver::foreground(Arguments&) {
    host_.enterForeground();
    return {};
}

Driver::Reply Driver::get(Arguments& arguments) {
    const std::string key = restOf(arguments);
    return key.empty() ? failure("usage: get KEY") : Reply{{"value", store::get(key)}};
}

Driver::Reply Driver::set(Arguments& arguments) {
    std::string key;
    arguments >> key;
    // The brackets let a bare number or text be parsed as an array of one. "1, 2" gives two values
    // and an empty rest gives none, so both are refused below.
    const Value wrapped = plaza::utils::JsonUtils::parse("[" + restOf(arguments) + "]", nullptr);
    const ValueVector& values = wrapped.asVector();
    if (values.size() != 1 || values[0].isMap() || values[0].isVector()) {
        return failure("usage: set KEY JSON, with a number, a text, true, false or null");
    }
    // A number with a fraction is parsed as a double and stored as a float; other values keep
    // their type.
    store::set(key, values[0].type() == Value::Type::Double ? Value(values[0].asFloat()) : values[0]);
    store::commit();
    return {};
}

Driver::Reply Driver::nodes(Arguments&) {
    ValueVector list;
    for (const ShownNode& shown : shownNodes()) list.emplace_back(shown.toMap());
    return {{"screen", screenName()}, {"nodes", std::move(list)}};
}

Driver::Reply Driver::native(Arguments& arguments) {
    std::string classPath;
    std::string method;
    if (!(arguments >> classPath >> method)) return failure("usage: native CLASS METHOD JSON_ARRAY");
    // With nothing after the method's name, the method is called without arguments.
    const std::string values = restOf(arguments);
    const std::string error = javaSide::callNative(classPath, method, values.empty() ? "[]" : values);
    if (!error.empty()) return failure(error);
    runFrames();
    return {};
}

Driver::Reply Driver::events(Arguments&) {
    ValueVector list;
    // Takes the list and leaves an empty one, so each event is reported once.
    for (const TraceEvent& event : std::exchange(events_, {})) {
        list.emplace_back(ValueMap{{"kind", event.kind}, {"name", event.name}, {"args", event.args}});
    }
    return {{"events", std::move(list)}};
}

// Draws the present state without running a frame, so shot and stats do not move the game on.
// False when no offscreen surface can be made; the next call tries again.
bool Driver::drawFrame() {
    if (!screen_) {
        auto surface = Surface::offscreen(windowSize());
        if (!surface) return false;
        screen_.reset(new Screen{std::move(surface), {}});
    }
    DrawList frame;
    director::buildFrame(frame);
    screen_->renderer.draw(frame, {{}, windowSize()});
    return true;
}

Driver::Reply Driver::shot(Arguments& arguments) {
    const std::string file = restOf(arguments);
    if (file.empty()) return failure("usage: shot FILE");
    if (!drawFrame()) return failure("no OpenGL ES context");
    // A relative name is resolved against the process's current folder.
    const bool saved = screen_->renderer.capture({{}, windowSize()}).savePng(std::filesystem::absolute(file), false);
    return saved ? Reply{} : failure("cannot write " + file);
}

Driver::Reply Driver::stats(Arguments&) {
    // Draw calls and texture bytes come from the renderer, so a frame has to be drawn before they
    // are read.
    if (!drawFrame()) return failure("no OpenGL ES context");
    return {{"objects", static_cast<int>(Ref::liveCount())},
            {"drawCalls", screen_->renderer.drawCalls()},
            {"textureBytes", static_cast<int>(screen_->renderer.textureBytes())}};
}
