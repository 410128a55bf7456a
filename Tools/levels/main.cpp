// The level designer's tool. It reads and writes the project's own files; see docs/levels.md.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>

#include "Engine/storage/Files.h"
#include "Tools/levels/Playthrough.h"
#include "Tools/levels/Report.h"
#include "Tools/levels/Seeds.h"
#include "Tools/levels/Tuner.h"
#include "Tools/levels/Workers.h"

using namespace engine;
using namespace levels;

namespace {

constexpr char kUsage[] = R"(usage: vantorel-levels COMMAND
  tune [LEVEL...]   lays out and tunes these levels, or all, and writes them to Resources/Levels
  record            finds a seed on which the bot wins each level, for the tests
  measure           plays every level on fresh seeds, and writes the figures to docs/levels.md and docs/levels.svg
)";

constexpr char kPage[] = PROJECT_FOLDER "/docs/levels.md";
constexpr char kPlot[] = PROJECT_FOLDER "/docs/levels.svg";
/// The page is written by hand down to here.
constexpr std::string_view kMeasuredHeading = "## Measured\n";

std::string pathOfLevel(int number) {
    return PROJECT_FOLDER "/Resources/" + LevelFile::nameOf(number);
}

// Throws rather than returning false, so that a failed write inside a worker fails the whole run.
void write(const std::string& path, std::string_view text) {
    if (!files::write(path, text)) throw std::runtime_error("Cannot write " + path);
}

/// From the sources, since the build's copy is older after a tuning.
LevelFile readLevel(int number) {
    // A file that cannot be read goes to the parser as empty text, so it is the parser that
    // decides what becomes of it.
    const std::string path = pathOfLevel(number);
    const auto [level, error] = LevelFile::parse(files::read(path).value_or(""), path);
    if (!level) throw std::runtime_error(error);
    return *level;
}

// Level 1 stands at index 0, which is why results made in this order are looked up with `number -
// 1`.
std::vector<int> allLevels() {
    std::vector<int> numbers(kLevelCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// Compares tiles and targets alone, so levels that differ in nothing but other fields count as the
// same. `levels` must hold the levels from 1 on, in order. Only those before `number` are
// searched, so level 1 never repeats anything.
bool repeatsAnEarlierLevel(int number, const std::vector<LevelFile>& levels) {
    const auto essenceOf = [](const LevelFile& level) {
        // The map sorts the targets by type, so their order in the file makes no difference.
        return std::pair(level.tiles, std::map<ECandyType, int>(level.targets.begin(), level.targets.end()));
    };
    return std::any_of(levels.begin(), levels.begin() + number - 1,
                       [&](const LevelFile& earlier) { return essenceOf(earlier) == essenceOf(levels[number - 1]); });
}

/// A level that comes out the same as an earlier one is tuned again, from its next variant.
void tuneLevels(std::vector<int> numbers) {
    // The workers see a forked copy of this map, and what they change in it is lost. That is why
    // each returns the variant it settled on and the parent does the updating. A level without an
    // entry starts from variant 0.
    std::map<int, int> firstVariants;
    while (!numbers.empty()) {
        const std::vector<int> variants = forEachLevel("Tuning", numbers, [&](int number) {
            const Knobs knobs = tune(planOf(number), firstVariants[number]);
            write(pathOfLevel(number), toPropertyList(layOut(planOf(number), knobs)));
            return knobs.variant;
        });
        // A level that settled on variant 2 starts from 3 if it has to go again. The start rises
        // with every round, and `tune` throws when the variants run out, so the outer loop comes
        // to an end.
        for (std::size_t index = 0; index < numbers.size(); ++index)
            firstVariants[numbers[index]] = variants[index] + 1;

        // Read back from disk, because the new levels were written by other processes. This takes
        // in all the levels, so each file must be readable even when only one level is tuned.
        std::vector<LevelFile> levels;
        for (const int number : allLevels()) levels.push_back(readLevel(number));
        // If levels 3 and 8 have come out alike, 3 is dropped from the list and 8 stays for
        // another round.
        std::erase_if(numbers, [&](int number) { return !repeatsAnEarlierLevel(number, levels); });
    }
}

// Tries the same seeds that `measureLevels` plays and keeps the first win. For level 12 these are
// 1'200'000 to 1'200'059.
void recordSeeds() {
    const std::vector<int> seeds = forEachLevel("Recording", allLevels(), [](int number) {
        const LevelFile level = readLevel(number);
        for (int game = 0; game < kMeasuredGames; ++game) {
            const int seed = measuringSeed(number, game);
            if (play({.number = number, .level = level, .seed = seed}).isWon) return seed;
        }
        // Ends the worker with a failure, so `forEachLevel` throws and the seeds file is left as
        // it was.
        throw std::runtime_error(fmt::format("The bot never wins level {}", number));
    });
    std::string text;
    for (const int number : allLevels()) text += fmt::format("{} {}\n", number, seeds[number - 1]);
    write(kWinningSeedsFile, text);
}

// Both players get the same seeds, so the gap between their wins comes from how they choose moves
// and not from luck with the boards. Each count lies between 0 and `kMeasuredGames`.
void measureLevels() {
    const std::vector<Wins> wins = forEachLevel("Measuring", allLevels(), [](int number) {
        const LevelFile level = readLevel(number);
        Wins won;
        for (int game = 0; game < kMeasuredGames; ++game) {
            const int seed = measuringSeed(number, game);
            won.bot += play({.number = number, .level = level, .seed = seed}).isWon;
            won.random += play({.number = number, .level = level, .seed = seed, .player = randomMove}).isWon;
        }
        return won;
    });
    std::vector<Measurement> measured;
    for (const int number : allLevels()) measured.push_back({number, readLevel(number), wins[number - 1]});

    const std::string page = files::read(kPage).value_or("");
    // Everything from the heading on is replaced. Without the heading, `find` gives `npos`,
    // `substr` keeps the whole page, and the section is added at its end.
    write(kPage, fmt::format("{}{}\n![The difficulty curve](levels.svg)\n\n{}\n{}",
                             page.substr(0, page.find(kMeasuredHeading)), kMeasuredHeading, summaryOf(measured),
                             tableOf(measured)));
    write(kPlot, plotOf(measured));
    fmt::print("{}", summaryOf(measured));
}

/// False when the words make no command.
bool run(const std::vector<std::string>& words) {
    if (words == std::vector<std::string>{"record"}) {
        recordSeeds();
    } else if (words == std::vector<std::string>{"measure"}) {
        measureLevels();
    } else if (!words.empty() && words[0] == "tune") {
        std::vector<int> numbers;
        for (auto word = words.begin() + 1; word != words.end(); ++word) {
            // A word that is no number becomes 0 and fails the range check. The whole list is
            // checked before any tuning starts, so one bad word means that no level is written.
            numbers.push_back(std::atoi(word->c_str()));
            if (numbers.back() < 1 || numbers.back() > kLevelCount) return false;
        }
        tuneLevels(numbers.empty() ? allLevels() : numbers);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Succeeds only when a command has run to its end. Unknown words print the usage, an exception
// prints its message, and both end in failure.
int main(int argc, char** argv) {
    files::setRoots(RESOURCES_FOLDER, std::filesystem::temp_directory_path().string());
    try {
        if (run({argv + 1, argv + argc})) return EXIT_SUCCESS;
        fmt::print(stderr, "{}", kUsage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}
