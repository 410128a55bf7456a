// Whole moves on the board model: the swap, every step of its cascade, and the search for the next swaps.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <random>

#include "Board/CCLevel.h"

namespace {

constexpr int kMoves = 1'000'000;
constexpr int kMovesInALevel = 50;

/// All 81 cells, with a row of jelly and with collectibles and enemies queued.
LevelFile busyLevel() {
    LevelFile file{.moves = kMovesInALevel};
    for (auto& codes : file.tiles) codes.fill(ECellPlain);
    file.tiles[0] = {ECellQueuesCupcake, ECellQueuesPastry, ECellQueuesGingerBread, ECellQueuesMonster, ECellWafer,
                     ECellWafer,         ECellWafer,        ECellBlocker,           ECellBlocker};
    file.tiles[kLastLine].fill(ECellJelly);
    return file;
}

/// Returns the number of steps.
int runCascade(CCLevel& level) {
    int steps = 0;
    for (; !level.removeAllMatches().empty(); ++steps) {
        level.fillAllEmptySlots();
        level.updateSwapStatusOfAllCandies();
        level.topUpCandies();
        level.updateAllCandies();
    }
    level.detectPossibleSwaps();
    return steps;
}

double heapKilobytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

/// Plays level after level with random swaps. Setting the levels up and reshuffling count towards the time.
void wholeMoves(benchmark::State& state) {
    srand48(1);
    std::minstd_rand player(1);
    const LevelFile file = busyLevel();
    engine::RefPtr<CCLevel> level;
    double steps = 0, earlyHeap = 0;
    int moves = 0;

    for (auto _ : state) {
        while (!level || level->movesLeft == 0 || (level->getPossibleSwapsCount() == 0 && !level->reShuffle())) {
            level = engine::makeRef<CCLevel>();
            level->load(file);
            level->shuffleCandies();
        }
        const SwapList& swaps = level->getPossibleSwaps();
        const engine::RefPtr<CCSwap> swap = swaps[player() % swaps.size()];
        level->isPossibleSwap(swap);
        level->performSwap(swap);
        --level->movesLeft;
        steps += runCascade(*level);
        if (++moves == kMoves / 100) earlyHeap = heapKilobytes();
    }

    state.counters["moves"] = {static_cast<double>(moves), benchmark::Counter::kIsRate};
    state.counters["steps_a_move"] = steps / moves;
    state.counters["heap_early_kB"] = earlyHeap;
    state.counters["heap_end_kB"] = heapKilobytes();
}
BENCHMARK(wholeMoves)->Iterations(kMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
