// The whole game beside a bare host: the same window, GL context, sound device and JVM with an empty scene.
//
// Each figure is measured in a process of its own. These come first among the benchmarks, while this process is still
// as small as the launcher. Without a display they use the offscreen video driver.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "Desktop/launcher/GameLoop.h"
#include "Engine/Engine.h"
#include "Gameplay/CCGameScene.h"
#include "Scenes/CCLevelsScene.h"
#include "Store/ShopScene.h"
#include "Tools/driver/Child.h"
#include "Tools/driver/Player.h"
#include "Tools/driver/ShownNodes.h"
#include "Tools/driver/TemporaryFolder.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::array<double, 4>;

// The first number above the packaged levels, so the written file stands in for none of them.
constexpr int kFullBoardLevel = keys::kPackagedLevelCount + 1;

/// All 81 cells, with four targets that last, as a downloaded level.
void writeFullBoardLevel() {
    const ValueMap level{{"moves", 30},
                         {"targetCandies", ValueMap{{"1", 999}, {"2", 999}, {"3", 999}, {"4", 999}}},
                         {"tiles", ValueVector(9, ValueVector(9, 1))}};
    // The path starts at the engine's writable folder, so the engine must know its folders before
    // this is called.
    std::filesystem::create_directories(files::writablePath() + "Resources/Levels");
    plist::write(fmt::format("{}Resources/Levels/Level{}.plist", files::writablePath(), kFullBoardLevel), level);
    store::set(keys::kLevelCount, kFullBoardLevel);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reads the status file word by word until the field's name, colon included, and takes the number
// after it. The kernel counts in kB, so 204800 gives 200. A field that is not found gives 0.
double megabytes(const std::string& statusField) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == statusField && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

// Processor time of the whole process, so the work of background threads counts too.
double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

// Runs the work in a child and hands back its figures through shared memory. One shared object
// serves all calls, so measurements must follow one another; the result is returned as a copy,
// which the next call cannot change.
Figures measure(const std::function<Figures(const TemporaryFolder&)>& work) {
    // Has to exist before the fork, or the child would write to memory that the parent never sees.
    static Figures& result = makeShared<Figures>();
    const TemporaryFolder folder;
    // The child leaves through exit without unwinding this function, so the folder is destroyed
    // only here in the parent, once the child is done with it.
    if (!waitForChild(startChild([&] { result = work(folder); }))) throw std::runtime_error("A measurement failed");
    return result;
}

/// What the launcher sets up, in real time.
struct Desktop {
    explicit Desktop(const TemporaryFolder& folder) {
        // The last argument of 0 keeps a driver that the caller's environment already names.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Each call gives an error text, empty on success, so the joined text is empty only when
        // both have opened.
        const std::string error = host.open({.dataFolder = folder.path()}) + window.open("Vantorel");
        if (!error.empty()) throw std::runtime_error(error);
        audio::openDevice();
    }
    // Runs before the members are destroyed, so the sound device closes while the host and the
    // window still exist.
    ~Desktop() { audio::closeDevice(); }

    // The time is checked between frames, so the last frame may run past it.
    void runFor(double milliseconds) {
        for (const auto start = Clock::now(); millisecondsSince(start) < milliseconds; loop.pace()) loop.step();
    }
    // The step makes the first frame part of what is measured, as it is in launchToTitle.
    void showEmptyScene() {
        director::replaceScene(Scene::createWith(LayerColor::create(kWhite)));
        loop.step();
    }
    void launchToTitle() {
        host.launch();
        // Paces the frames while the splash is up, so its time passes as it would for a player.
        for (loop.step(); screenName() != "CCMainMenuScene"; loop.step()) loop.pace();
    }
    // Processor time over real time: 250 ms of work within 5000 ms gives 5. Several busy threads
    // can bring it above 100.
    double percentOfACore(const std::function<void()>& during) {
        const auto start = Clock::now();
        const double cpuBefore = cpuMilliseconds();
        during();
        return 100 * (cpuMilliseconds() - cpuBefore) / millisecondsSince(start);
    }

    Window window;
    Host host;
    // Built from the host and the window, so it is declared after them and destroyed before them.
    GameLoop loop{host, window};
};

/// Runs the body once, and reports its figures as counters.
void registerOnce(const char* name, void (*body)(benchmark::UserCounters&)) {
    benchmark::RegisterBenchmark(name,
                                 [body](benchmark::State& state) {
                                     for (auto _ : state) body(state.counters);
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

void launchTime(benchmark::UserCounters& counters) {
    // Taken off each game launch, so that the time the splash is held does not count as launch
    // work: 350 ms measured enters as 250.
    constexpr double kSplashMilliseconds = 100;
    const auto timeOf = [](void (Desktop::*start)()) {
        return measure([start](const TemporaryFolder& folder) {
            // The clock starts inside the child, which leaves the fork out but takes in the
            // opening of window and sound device. Closing them comes after the figure is read.
            const auto before = Clock::now();
            Desktop desktop(folder);
            (desktop.*start)();
            return Figures{millisecondsSince(before)};
        })[0];
    };
    std::vector<double> bare, game;
    // Bare and game launches alternate, so a slow spell of the machine falls on both, and the
    // medians leave out stray runs.
    for (int run = 0; run < 9; ++run) {
        bare.push_back(timeOf(&Desktop::showEmptyScene));
        game.push_back(timeOf(&Desktop::launchToTitle) - kSplashMilliseconds);
    }
    counters = {{"bare_ms", percentile(bare, 0.5)}, {"game_ms", percentile(game, 0.5)}};
    counters["ratio"] = counters["game_ms"] / counters["bare_ms"];
}

// VmHWM is the highest resident size so far and never falls, so one reading at the end covers
// every screen visited before it.
void peakMemory(benchmark::UserCounters& counters) {
    const double bare = measure([](const TemporaryFolder& folder) {
        Desktop desktop(folder);
        desktop.showEmptyScene();
        desktop.runFor(1000);
        return Figures{megabytes("VmHWM:")};
    })[0];
    const double game = measure([](const TemporaryFolder& folder) {
        Desktop desktop(folder);
        desktop.launchToTitle();
        desktop.runFor(1000);
        director::replaceScene(CCLevelsScene::GetScene());
        desktop.runFor(1500);
        writeFullBoardLevel();
        CCGameScene::enterLevel(kFullBoardLevel);
        desktop.runFor(2000);
        // Pushed rather than replaced, so the full board stays in memory beneath the shop and both
        // count towards the peak.
        director::pushScene(ShopScene::GetScene(true));
        desktop.runFor(1000);
        return Figures{megabytes("VmHWM:")};
    })[0];
    counters = {{"bare_MB", bare}, {"game_MB", game}, {"ratio", game / bare}};
}

void idleLoad(benchmark::UserCounters& counters) {
    const Figures load = measure([](const TemporaryFolder& folder) {
        Desktop desktop(folder);
        desktop.launchToTitle();
        director::replaceScene(ShopScene::GetScene(false));
        // Lets the shop's opening pass, so that only the resting screen is measured.
        desktop.runFor(3000);
        const double still = desktop.percentOfACore([&] { desktop.runFor(5000); });

        desktop.host.enterBackground();
        // If a step in the background waits for an event, this one ends the wait. It comes after
        // the 4900 ms, so runFor then finds its time over and returns. The thread joins before the
        // desktop is destroyed, being declared later.
        const std::jthread closer([] {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            SDL_Event quit{SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        return Figures{still, desktop.percentOfACore([&] { desktop.runFor(4900); })};
    });
    counters = {{"still_shop_%", load[0]}, {"minimised_%", load[1]}};
}

// The fixed seed deals the same pieces on every run, which keeps the figures comparable.
DriverOptions scripted(const TemporaryFolder& folder) {
    DriverOptions options;
    options.dataFolder = folder.path();
    options.seed = 1;
    return options;
}

// The progress and the extra level are stored before the launch, so the game starts with them in
// place.
void goToMap(Player& player, int highestLevel) {
    store::set(keys::kHighestLevel, highestLevel);
    writeFullBoardLevel();
    player.launchToMap();
}

/// Runs one command that takes one frame, lists that frame's drawing, and returns the milliseconds.
double timeFrame(Player& player, const std::string& command, DrawList& frame) {
    const auto start = Clock::now();
    player.run("{}", command);
    // Only fills the list and hands nothing to a renderer, so the figure is the processor's share
    // of a frame.
    director::buildFrame(frame);
    return millisecondsSince(start);
}

// Thirty rounds of 100 frames give 3000 samples. Columns 0 to 8 are filled with types 1 to 6 and
// then 1 to 3, so neighbouring columns differ and the lines of one colour are all vertical.
Figures cascadeFrames(const TemporaryFolder& folder) {
    Player player(scripted(folder));
    goToMap(player, 1);
    DrawList frame;
    std::vector<double> times;
    double drawCalls = 0;
    for (int round = 0; round < 30; ++round) {
        player.run("level {}", kFullBoardLevel);
        player.wait(1);
        // Counted on the full board, before the cascade takes pieces away. Each round overwrites
        // it, so the last one is reported.
        drawCalls = player.run("stats")["drawCalls"].asInt();
        // Columns of one colour: every piece of the board leaves in the first step.
        for (int cell = 0; cell < 81; ++cell) player.run("put {} {} {}", cell / 9, cell % 9, 1 + cell / 9 % 6);
        player.swap(0);
        const int scoreBefore = player.run("board")["score"].asInt();
        for (int count = 0; count < 100; ++count) times.push_back(timeFrame(player, "wait 0.017", frame));
        // Guards against timing a board at rest: without at least 1000 points more, the throw
        // fails the child and with it the measurement.
        if (player.run("board")["score"].asInt() < scoreBefore + 1000) throw std::runtime_error("No cascade ran");
    }
    return {percentile(times, 0.5), percentile(times, 0.99), drawCalls};
}

Figures mapDragFrames(const TemporaryFolder& folder) {
    Player player(scripted(folder));
    goToMap(player, 400);
    DrawList frame;
    std::vector<double> times;
    for (int stroke = 0; stroke < 100; ++stroke) {
        player.run("down 620 450");
        // Moves from 470 to 1030 in steps of 20, which makes 29 timed frames a stroke. The frames
        // of pressing and letting go are not timed.
        for (int y = 470; y < 1050; y += 20) times.push_back(timeFrame(player, fmt::format("move 620 {}", y), frame));
        player.run("up 620 1050");
    }
    return {percentile(times, 0.5), percentile(times, 0.99)};
}

// Two processes, so the cascades leave nothing behind for the drags. The drags fill two of the
// four figures; the others stay 0 and are not read.
void frameWork(benchmark::UserCounters& counters) {
    const Figures cascade = measure(cascadeFrames);
    const Figures drag = measure(mapDragFrames);
    counters = {{"cascade_p50_ms", cascade[0]},
                {"cascade_p99_ms", cascade[1]},
                {"board_draw_calls", cascade[2]},
                {"drag_p50_ms", drag[0]},
                {"drag_p99_ms", drag[1]}};
}

// Repeats the same tour of level, map and shop, so that anything kept from a round shows as growth
// between the first and the last.
Figures manyRounds(const TemporaryFolder& folder) {
    Player player(scripted(folder));
    goToMap(player, 1);
    const auto look = [&] {
        player.wait(0.5);
        // Empties the driver's list of trace events, which would otherwise grow with every round
        // and count as the game's memory.
        player.run("events");
        return player.run("stats")["objects"].asDouble();
    };
    Figures figures{};
    for (int round = 1; round <= 200; ++round) {
        player.run("level {}", kFullBoardLevel);
        player.swap(0);
        look();
        player.run("back");
        player.tapWhenShown("Quit");
        player.waitForScreen("CCLevelsScene");
        player.tapWhenShown(res::kSettingBtn);
        player.waitForScreen("ShopScene");
        look();
        player.run("back");
        player.waitForScreen("CCLevelsScene");
        // Round 1 fills slots 0 and 2. Every later round overwrites 1 and 3, which end up holding
        // round 200.
        const std::size_t slot = round == 1 ? 0 : 1;
        figures[slot] = look();
        figures[slot + 2] = megabytes("VmRSS:");
    }
    return figures;
}

void longPlay(benchmark::UserCounters& counters) {
    const Figures figures = measure(manyRounds);
    counters = {{"objects_1", figures[0]}, {"objects_200", figures[1]}, {"MB_1", figures[2]}, {"MB_200", figures[3]}};
}

struct Registration {
    Registration() {
        registerOnce("Launch", launchTime);
        registerOnce("PeakMemory", peakMemory);
        registerOnce("Idle", idleLoad);
        registerOnce("FrameWork", frameWork);
        registerOnce("TwoHundredRounds", longPlay);
    }
};

// Static objects with a lower number are built first, and 101 is the lowest open to programs. So
// these register ahead of the benchmarks of other sources, and benchmarks run in the order they
// were registered.
[[gnu::init_priority(101)]] const Registration kRegistration;

}  // namespace
