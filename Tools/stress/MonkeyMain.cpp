// vantorel-monkey: random input on the real game, in one run after another on the same save.

#include <atomic>
#include <fstream>

#include "Engine/Engine.h"
#include "Tools/driver/Child.h"
#include "Tools/driver/ShownNodes.h"
#include "Tools/driver/TemporaryFolder.h"
#include "Tools/stress/Monkey.h"
#include "Utilities/PowerUps.h"

using namespace engine;

namespace {

// A run that uses all its inputs returns to the map four times, after inputs 500, 1000, 1500 and
// 2000.
constexpr long long kInputsInARun = 2000;
constexpr long long kInputsBetweenReturns = 500;
constexpr long long kFirstLaunch = 1'774'000'000;  // Shortly before a change to summer time.
constexpr const char* kLanguages[]{"en", "fr", "de", "es", "ru", "ko", "ja", "pt"};
constexpr const char* kScreens[]{"CCMainMenuScene", "CCTutorialLayer", "CCLevelsScene", "CCGameLayer", "ShopScene"};

struct Plan {
    long long inputs = 10'000;
    long long seed = 1;
    std::string world = "online";
    std::string save = "fresh";
    std::string logFile;
};

struct Tally {
    long long inputs = 0;
    long long onScreen[std::size(kScreens)]{};
    // Each run starts at the time where the last one stopped, so the clock carries on when the
    // next run opens the same save.
    long long clock = kFirstLaunch;
};

DriverOptions optionsFor(const Plan& plan, const TemporaryFolder& folder, unsigned seed, long long clock) {
    DriverOptions options;
    options.dataFolder = folder.path();
    options.seed = seed;
    options.now = clock;
    // The lowest bit of the seed is left out here because it decides about the example services
    // below. So 1000 and 1001 both play in "ru" (500 % 8 = 4), one without those services and one
    // with them.
    options.language = kLanguages[seed / 2 % std::size(kLanguages)];
    options.noJava = plan.world == "none";
    if (plan.world == "offline") {
        options.servicesFile = folder.write("services.json", R"({"online": false})");
    } else if (seed % 2 == 1) {
        options.servicesFile = RESOURCES_FOLDER "/Example/services.json";
    }
    return options;
}

void writeAdvancedSave(Player& player, unsigned seed) {
    // Between 21 and 400. Seed 1001 gives 97097 % 380 = 197, and so level 218.
    const int highest = 21 + static_cast<int>(seed * 97 % 380);
    store::set(keys::kStoryDone, true);
    store::set(keys::kHighestLevel, highest);
    store::set(keys::kCoins, 40'000);
    // Stars cycle through 2, 3, 1 from level 1 on. The highest level itself gets none, as it is
    // open but not yet won.
    for (int level = 1; level < highest; ++level) store::set(keys::levelStars(level), 1 + level % 3);
    for (const PowerUp& powerUp : kPowerUps) store::set(powerUp.countKey, 25);
    player.run("set GameInstall true");
    player.run("set {} 10", keys::kHearts);
}

void playOneRun(const Plan& plan, const TemporaryFolder& folder, unsigned seed, bool isNewSave, Tally& tally) {
    Player player(optionsFor(plan, folder, seed, tally.clock));
    std::ofstream commands(plan.logFile);
    // Each run opens the file anew, which leaves just the last run's commands in it. std::endl
    // flushes every line, so the command before a crash is on disk as well.
    if (commands) player.afterEachCommand = [&](const std::string& line) { commands << line << std::endl; };
    // This has to come before "launch", so that the game starts up on the advanced save.
    if (isNewSave && plan.save == "advanced") writeAdvancedSave(player, seed);
    player.run("launch");

    Monkey monkey(player, seed);
    for (long long input = 1; input <= kInputsInARun && tally.inputs < plan.inputs && !director::hasEnded(); ++input) {
        // Counts the screen that is about to receive the input. A screen outside kScreens adds to
        // no count, so the counts can sum to less than the inputs.
        for (std::size_t i = 0; i < std::size(kScreens); ++i) tally.onScreen[i] += screenName() == kScreens[i];
        monkey.giveInput();
        // The increment stands first so that it happens on every pass. An input that throws is not
        // counted yet, which is why main reports one more than the tally. With 1200 inputs in the
        // plan, the returns come after 500, 1000 and 1200.
        if (++tally.inputs == plan.inputs || input % kInputsBetweenReturns == 0) monkey.returnToMap();
    }
    if (director::exitStatus() != 0) throw std::runtime_error("The game ended with a failure");
    tally.clock = wallClock::now();
}

}  // namespace

int main(int argc, char** argv) {
    Plan plan;
    const std::vector<Option> options{
        {"--inputs", "COUNT", "how many inputs to give", into(plan.inputs)},
        {"--seed", "NUMBER", "the same seed gives the same inputs", into(plan.seed)},
        {"--world", "KIND", "online, offline, or none for no Java side", into(plan.world)},
        {"--save", "KIND", "start from a fresh or an advanced save", into(plan.save)},
        {"--log", "FILE", "write the last run's driver commands there", into(plan.logFile)},
    };
    if (const auto status = parseOptions(argc, argv, "Throws random input at the game.", options)) return *status;

    constexpr long long kInputsOnASave = 10'000;
    Tally& tally = makeShared<Tally>();
    // Each run takes the next seed, so plan seeds 1 and 2 start at 1001 and 2002 and share no run
    // seed within their first 1001 runs.
    auto seed = static_cast<unsigned>(plan.seed * 1001);
    while (tally.inputs < plan.inputs) {
        const TemporaryFolder folder;
        // One pass of the outer loop is one save: five full runs in the same folder, or more when
        // the game ends early. Only the run that starts at first finds the folder new.
        for (const long long first = tally.inputs; tally.inputs < std::min(plan.inputs, first + kInputsOnASave);
             ++seed) {
            if (waitForChild(startChild([&] { playOneRun(plan, folder, seed, tally.inputs == first, tally); })))
                continue;
            warn("Failed at input {}. Replay with --seed {} --world {} --save {} --inputs {}", tally.inputs + 1,
                 plan.seed, plan.world, plan.save, tally.inputs + 1);
            return EXIT_FAILURE;
        }
    }
    fmt::print("{} inputs without a finding:", tally.inputs);
    for (std::size_t i = 0; i < std::size(kScreens); ++i) fmt::print(" {} on {};", tally.onScreen[i], kScreens[i]);
    fmt::print("\n");
}
