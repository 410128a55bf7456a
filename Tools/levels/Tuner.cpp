#include "Tools/levels/Tuner.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Tools/levels/Playthrough.h"
#include "Tools/levels/Seeds.h"

namespace levels {
namespace {

constexpr int kMostVariants = 16;
constexpr int kFirstSparseVariant = 8;  ///< From here on a level may do without an obstacle that has no room.
constexpr int kMostSketches = 4;
constexpr int kSketchGames = 16;
constexpr int kBatchGames = 40;
constexpr int kOvertime = 8;  ///< A game that needs this many moves more than the level has says nothing more.
constexpr int kNever = 1000;
/// The opening levels are for people who have never played, so they have this many moves more than the bot needs.
constexpr int kBeginnersMoves = 5;

class Tuner {
public:
    explicit Tuner(const Plan& plan) : plan_(plan) {}

    Knobs run(int firstVariant) {
        for (int variant = firstVariant; variant < kMostVariants; ++variant) {
            knobs_ = firstGuess(plan_, variant);
            if (variant < kFirstSparseVariant && !hasItsFeatures()) continue;
            if (sketch() && refine()) return knobs_;
        }
        throw std::runtime_error(fmt::format("Level {}: no variant can be tuned", plan_.number));
    }

private:
    bool hasItsFeatures() const {
        const CandyTargets targets = layOut(plan_, knobs_).targets;
        return std::all_of(plan_.features.begin(), plan_.features.end(),
                           [&](ECandyType type) { return isCollectibleType(type) || targets.contains(type); });
    }

    /// A few games at a time, to find how many sweets to ask for. False when no number will do.
    bool sketch() {
        for (int round = 0; round < kMostSketches; ++round) {
            needed_.clear();
            playGames(kSketchGames);
            const int moves = knobs_.moves = fittingMoves();
            if (moves >= std::max(plan_.length - 3, kFewestMoves + 1) && moves <= plan_.length + 6) return true;

            const CandyTargets before = layOut(plan_, knobs_).targets;
            knobs_.sweets = static_cast<int>(knobs_.sweets * std::clamp(1.0 * plan_.length / moves, 0.6, 1.6));
            // Without a change, the obstacles alone set the length.
            if (layOut(plan_, knobs_).targets == before) return moves > kFewestMoves && moves <= longest();
            knobs_.moves = std::clamp(moves, plan_.length, plan_.length + 7);
        }
        return false;
    }

    /// A level that only its obstacles make long may run over, the more so the more variants have failed.
    int longest() const { return plan_.length + (plan_.isDebut || plan_.band == &kOpening ? 6 : 10) + knobs_.variant; }

    /// Settles the moves. False when no number of them gives the planned rate.
    bool refine() {
        const int games = plan_.band == &kHard ? 240 : 160;  // The hard band is the narrowest.
        const bool movesSetThePace = std::any_of(plan_.features.begin(), plan_.features.end(), entersLater);
        for (int batch = 0; std::ssize(needed_) < games; ++batch) {
            const int played = knobs_.moves;
            playGames(kBatchGames);
            knobs_.moves = fittingMoves();
            // Games in which the queued pieces came at quite other times were games of another level.
            if (movesSetThePace && std::abs(knobs_.moves - played) > 1) needed_.clear();
            if (batch == 10 || knobs_.moves < kFewestMoves - 1 || knobs_.moves > kMostMoves) return false;
        }
        knobs_.moves = std::max(knobs_.moves, kFewestMoves);
        if (std::abs(winRateWith(knobs_.moves) - plan_.winRate) > 0.05) return false;
        if (plan_.band == &kOpening) knobs_.moves = std::min(knobs_.moves + kBeginnersMoves, kMostMoves);
        return true;
    }

    void playGames(int count) {
        GameSetUp game{
            .number = plan_.number, .level = layOut(plan_, knobs_), .overtimeUntil = knobs_.moves + kOvertime};
        for (; count > 0; --count) {
            game.seed = tuningSeed(plan_.number, gamesPlayed_++);
            const Outcome outcome = play(game);
            needed_.push_back(outcome.isWon ? outcome.moves : kNever);
        }
    }

    double winRateWith(int moves) const {
        const auto wins = std::count_if(needed_.begin(), needed_.end(), [&](int needed) { return needed <= moves; });
        return static_cast<double>(wins) / static_cast<double>(needed_.size());
    }

    /// The moves that come closest to the planned rate; the end of the overtime when even that falls well short.
    int fittingMoves() const {
        const int most = knobs_.moves + kOvertime;
        if (winRateWith(most) < plan_.winRate - 0.05) return most;
        int moves = 1;
        while (moves < most && winRateWith(moves) < plan_.winRate) ++moves;
        const auto miss = [&](int given) { return std::abs(winRateWith(given) - plan_.winRate); };
        return miss(moves - 1) < miss(moves) ? moves - 1 : moves;
    }

    const Plan& plan_;
    Knobs knobs_;
    std::vector<int> needed_;  ///< The moves that each game of the level as it now is took to win.
    int gamesPlayed_ = 0;
};

}  // namespace

Knobs tune(const Plan& plan, int firstVariant) {
    return Tuner(plan).run(firstVariant);
}

}  // namespace levels
