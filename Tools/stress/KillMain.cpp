// vantorel-kill: kills the game while it saves wins, purchases and claims, and looks at what is left.
//
// The story is the same on every run, so one undisturbed run records what the save must hold after each step. A run
// that is killed must leave exactly the state after its last finished step, or after the step that it was in.

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "Engine/Engine.h"
#include "Tools/driver/Child.h"
#include "Tools/driver/Player.h"
#include "Tools/driver/ShownNodes.h"
#include "Tools/driver/TemporaryFolder.h"
#include "Utilities/PowerUps.h"

using namespace engine;

namespace {

constexpr int kMostSteps = 100'000;

struct Record {
    std::size_t states[kMostSteps];  ///< After each step of the undisturbed run.
    int steps = 0;
    std::atomic<int> finished = -1;  ///< The last step that the present run has finished.
};

/// A fingerprint of what the player owns and has achieved.
std::size_t savedState() {
    std::vector<std::string> watched{keys::kCoins,
                                     keys::kHearts,
                                     keys::kHeartTime,
                                     keys::kHighestLevel,
                                     keys::kTotalScore,
                                     keys::kAdsOn,
                                     keys::levelStars(1),
                                     keys::levelScore(1),
                                     "KeyOfStarCompleted",
                                     "KeyOfDailyChallengePreviousDay",
                                     "KeyOfDailyChallengeClaimDate",
                                     "KeyOfLevelChallengeDay0",
                                     "KeyOfInAppPurchaseShopCoinsCount"};
    for (const PowerUp& powerUp : kPowerUps) watched.emplace_back(powerUp.countKey);
    std::string state;
    for (const std::string& key : watched) state += store::get(key).description() + ",";
    return std::hash<std::string>()(state);
}

void expectChange(const char* key, const std::function<void()>& step) {
    const Value before = store::get(key);
    step();
    if (store::get(key) == before) throw std::runtime_error(fmt::format("The story no longer changes {}", key));
}

void claimRewards(Player& player) {
    expectChange("KeyOfDailyChallengePreviousDay", [&] { player.tapWhenShown("REWARD"); });
    player.wait(1.5);
    for (const auto& [entry, button] : {std::pair{res::kStarChallenge, "Reward"}, {res::kCookieChallenge, "REWARD"}}) {
        player.tapWhenShown(entry);
        expectChange(keys::kCoins, [&player, name = button] { player.tapWhenShown(name); });
        player.run("back");
    }
}

/// Every key of a purchase changes within one step, or a kill could leave half of it.
void buyPacks(Player& player) {
    for (const char* product : {"bigsale60", "pointscoins5000", "bigsale65", "bigsale50"}) {
        expectChange(keys::kCoins, [&] {
            player.run(R"(native com/ostrevo/Game/inappbilling/LorquinInApp onPurchaseSuccess ["{}"])", product);
        });
        const std::size_t delivered = savedState();
        player.wait(0.2);
        if (savedState() != delivered) throw std::runtime_error("A purchase was spread over several frames");
    }
}

void winLevel(Player& player) {
    player.run("level 1");
    const auto isSettled = [&] { return player.run("board")["ready"].asBool(); };
    for (unsigned move = 0; store::getInt(keys::levelStars(1)) == 0; ++move) {
        player.waitUntil("the board", [&] { return !findShown("CCPopup").empty() || isSettled(); });
        if (findShown("CCPopup").empty()) {
            player.swap(move);
        } else {
            player.tapIfShown(res::kBtnOk);  // Five more moves, for coins.
            player.wait(0.2);
        }
    }
}

void playStory(const TemporaryFolder& folder, const std::function<void(int step)>& afterStep) {
    DriverOptions options;
    options.dataFolder = folder.path();
    options.seed = 1;
    options.now = 1'768'305'600;
    Player player(options);
    player.afterEachCommand = [&afterStep, step = 0](const std::string&) mutable { afterStep(step++); };

    player.run("set {} true", keys::kStoryDone);
    player.run("set {} 6", keys::kHighestLevel);
    for (int level = 2; level <= 5; ++level) player.run("set {} 3", keys::levelStars(level));
    player.run("launch");
    player.tapWhenShown(res::kBtnPlay);
    claimRewards(player);
    buyPacks(player);
    winLevel(player);
    player.wait(0.5);
}

/// Kills the run at some moment in or just after the given step.
void killDuring(int step, const TemporaryFolder& folder, Record& record, std::mt19937& random) {
    const pid_t child = startChild([&] { playStory(folder, [&](int finished) { record.finished = finished; }); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (record.finished < step - 1 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (1u << random() % 13)));
    kill(child, SIGKILL);
    waitForChild(child);
}

/// From the given step on no write succeeds, and the game plays on to the end of the story.
bool fillDiskAt(int step, const TemporaryFolder& folder, Record& record) {
    return waitForChild(startChild([&] {
        playStory(folder, [&](int finished) {
            if (finished != step - 1) return;
            record.finished = finished;
            const rlimit nothing{0, 0};
            setrlimit(RLIMIT_FSIZE, &nothing);
        });
    }));
}

bool isSaveSound(const TemporaryFolder& folder, const Record& record, int step) {
    const store::OpenResult save = store::open(folder.path() / "save.db");
    const std::size_t state = savedState();
    store::close();
    const int last = record.finished;
    if (last < step - 1) return warn("The run ended before step {}", step), false;
    if (!save.usable || !save.message.empty()) return warn("{}", save.message), false;
    return state == record.states[last] || state == record.states[std::min(last + 1, record.steps - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    long long rounds = 500;
    long long seed = 1;
    bool fullDisk = false;
    const std::vector<Option> options{
        {"--rounds", "COUNT", "how many runs to break", into(rounds)},
        {"--seed", "NUMBER", "chooses the moments", into(seed)},
        {"--full-disk", "", "let the disk fill up instead of killing", into(fullDisk)},
    };
    if (const auto status = parseOptions(argc, argv, "Kills the game while it saves.", options)) return *status;

    Record& record = makeShared<Record>();
    const auto recordStep = [&](int step) {
        if (step >= kMostSteps) throw std::runtime_error("The story does not end");
        record.states[step] = savedState();
        record.steps = step + 1;
    };
    if (const TemporaryFolder folder; !waitForChild(startChild([&] { playStory(folder, recordStep); })))
        return EXIT_FAILURE;

    std::vector<int> savingSteps;
    for (int step = 7; step < record.steps; ++step) {  // The first few only lay out the save.
        if (record.states[step] != record.states[step - 1]) savingSteps.push_back(step);
    }

    std::mt19937 random(seed);
    int caughtInTheStep = 0;
    for (long long round = 0; round < rounds; ++round) {
        const int step = savingSteps[random() % savingSteps.size()];
        const TemporaryFolder folder;
        record.finished = -1;
        if (!fullDisk) killDuring(step, folder, record, random);
        if ((fullDisk && !fillDiskAt(step, folder, record)) || !isSaveSound(folder, record, step)) {
            warn("Round {}: after step {} the save is not what the player had seen.", round, record.finished.load());
            return EXIT_FAILURE;
        }
        caughtInTheStep += record.finished == step - 1;
    }
    fmt::print("{} runs broken at {} saving steps, {} of them inside the step: every save was whole and current.\n",
               rounds, savingSteps.size(), caughtInTheStep);
}
