/*
 * Plays one game from a level and a seed: it sets up the scene, then waits for the board to
 * settle, asks the player for a move and sends it as touches, until the game is decided. `enter`
 * must come first, since it sets the layer that the other steps use. The director, the store and
 * the random generators are shared, so games must be played one after another.
 */
#include "Tools/levels/Playthrough.h"

#include <cstdlib>

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/CCGameScene.h"
#include "Gameplay/GameLayerNames.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace levels {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// Two minutes of game time, or 7200 frames.
constexpr int kMostFramesForAMove = 120 * 60;

class Playthrough {
public:
    explicit Playthrough(const GameSetUp& setUp) : setUp_(setUp), dice_(setUp.seed) {
        // The observer only notes the problem; `waitForTurn` throws it after the next frame, not
        // from within the engine's own call.
        setTraceObserver([this](const TraceEvent& event) {
            if (event.kind == "problem") problem_ = event.name + ": " + event.args.at(0).asString();
        });
    }

    // Also runs when `run` throws and the fault is caught. The observer holds `this`, so it must
    // be gone before the object is.
    ~Playthrough() {
        director::shutDown();
        setTraceObserver(nullptr);
    }

    Outcome run() {
        enter();
        Outcome outcome;
        for (int swaps = 0; waitForTurn();) {
            const std::optional<Move> move = setUp_.player(*layer_->level, dice_);
            if (!move) fail("the board has no move");
            outcome.moves = swaps + 1;  // A tap is free, but only while a move is left.
            if (!move->isTap()) ++swaps;
            // With 20 moves and `overtimeUntil` at 30, the 20th swap finds one move left and is
            // given another, so the game goes on. The 30th gets none. This must come before the
            // touch, which uses the move up.
            if (layer_->level->movesLeft == 1 && swaps < setUp_.overtimeUntil) ++layer_->level->movesLeft;
            touch(*move);
        }
        outcome.isWon = layer_->level->isTargetsAcheieved();
        return outcome;
    }

private:
    void enter() {
        store::close();
        sheets::add(res::kGenericSheet);
        // Both generators are seeded before the scene is made and the level loaded, so that
        // whatever these draw is the same for the same seed.
        srand48(setUp_.seed);
        seedRandom(setUp_.seed);

        CCGameScene* scene = CCGameScene::GetScene();
        if (!scene) fail("the scene cannot be made");
        const RefPtr<CCLevel> model = makeRef<CCLevel>();
        model->load(setUp_.level);
        model->levelNumber = setUp_.number;
        scene->showLevel(model);
        layer_ = scene->gameLayer;
        director::replaceScene(scene);
    }

    /// False once the game is decided: the bonus phase and the pop-ups would change nothing.
    bool waitForTurn() {
        for (int frame = 0; frame < kMostFramesForAMove; ++frame) {
            director::runFrame(kFrameSeconds);
            // Checked before the end of the game, so that a win or a loss cannot hide a problem.
            if (!problem_.empty()) fail(problem_);
            if (layer_->isGameEnded || layer_->isContinueOffered()) return false;
            if (layer_->isSettled()) return true;
        }
        fail("the board does not settle");
    }

    void touch(Move move) {
        const auto pointOf = [this](board::Cell cell) {
            return layer_->getCandiesLayer()->convertToWindowSpace(
                CCGameLayer::createPointForCandy(cell.column, cell.row));
        };
        dispatchTouch(TouchPhase::Began, pointOf(move.from));
        if (!move.isTap()) dispatchTouch(TouchPhase::Moved, pointOf(move.to));
        dispatchTouch(TouchPhase::Ended, pointOf(move.to));
        // Checked before another frame runs, so it sees what the touch itself has started.
        if (move.isTap() ? !layer_->isRocketFiring() : !layer_->isScheduled(timers::kSwap)) {
            fail(fmt::format("the move from {} {} to {} {} was not taken", move.from.column, move.from.row,
                             move.to.column, move.to.row));
        }
    }

    [[noreturn]] void fail(std::string_view what) const {
        throw GameFault(fmt::format("Level {}, seed {}: {}", setUp_.number, setUp_.seed, what));
    }

    const GameSetUp& setUp_;
    Dice dice_;
    CCGameLayer* layer_ = nullptr;
    std::string problem_;
};

}  // namespace

Outcome play(const GameSetUp& setUp) {
    return Playthrough(setUp).run();
}

}  // namespace levels
