// A level file, as a download may bring one: it is refused, or it can be played.

#include <cstdlib>

#include "Board/CCLevel.h"
#include "Tools/fuzz/Ground.h"

// Parses the input as a level and, if it is accepted, plays up to six moves on it. After each
// swap, matches are removed and the board refilled until no match is left. A cascade that is still
// going after 1000 refills aborts, which the fuzzer reports as a crash.
void fuzz(std::string_view input) {
    constexpr int kMoves = 6;
    constexpr int kLongestCascade = 1000;

    const LevelFileResult file = LevelFile::parse(input, "Level.plist");
    if (!file.level) return;

    // A fixed seed makes draws from the drand48 family repeat for the same input.
    srand48(1);
    const auto level = engine::makeRef<CCLevel>();
    level->load(*file.level);
    level->shuffleCandies();
    for (int move = 0; move < kMoves && level->movesLeft > 0; ++move, --level->movesLeft) {
        // With no swap left and a failed reshuffle, play ends quietly.
        if (level->getPossibleSwapsCount() == 0 && !level->reShuffle()) return;
        const engine::RefPtr<CCSwap> swap = level->getPossibleCandySwap();
        level->isPossibleSwap(swap);
        level->performSwap(swap);
        for (int step = 0; !level->removeAllMatches().empty(); ++step) {
            if (step == kLongestCascade) std::abort();
            level->fillAllEmptySlots();
            level->updateSwapStatusOfAllCandies();
            level->topUpCandies();
            level->updateAllCandies();
        }
        level->detectPossibleSwaps();
        level->GetTargetPercentAchieved();
    }
}
