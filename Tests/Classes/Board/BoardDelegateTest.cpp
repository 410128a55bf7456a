// What the rules ask of the layer that shows the board: effects, and the enemies' step.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "Board/BoardDelegate.h"
#include "Tests/Classes/Board/TextBoard.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;

namespace {

/// Gives the pieces sprites, does at once what the rules ask, and notes the effects.
class ShownBoard : public Node, public BoardDelegate {
public:
    // Each piece gets a sprite of its own, two nodes below the board, so rules that touch a
    // piece's sprite find one.
    explicit ShownBoard(const Rows& rows) : level(boardOf(rows)) {
        Node* pieces = add(Node::create(), {})->add(Node::create(), {});
        for (CCCandy* candy : level->getCandies()) candy->sprite = pieces->add(make<Sprite>(), {});
    }

    void ComboCandyMatchCallback(EComboType kind, CCCandy*) override {
        // The unary plus turns the enum into a number, so effects read like "off 3".
        effects.push_back(fmt::format("off {}", +kind));
    }
    void ShowCombineAnimation(const CandyList& candies, CCCandy* centre) override {
        effects.push_back(fmt::format("{} into {},{}", candies.size(), centre->getColumn(), centre->getRow()));
    }
    void ShowFailGameOver(const CandyTargets&) override { effects.push_back("lost"); }
    void updateCandySprites() override {}

    int getMouseActionActive() const override { return meals_; }
    void setMouseActionActive(int meals) override { meals_ = meals; }
    void setSelectedColumn(int column) override { selected_.column = column; }
    void setSelectedRow(int row) override { selected_.row = row; }
    void setSelectedPowerUp(EPowerItemType kind) override { powerUp_ = kind; }
    // Uses the kind noted last, so setSelectedPowerUp has to be called first.
    void handlePowerUpMatches(int column, int row) override { level->removePowerUpMatches(powerUp_, column, row); }
    void tryCandySwap(int dx, int dy, bool forced) override {
        const auto swap = makeRef<CCSwap>(board::candyAt(selected_.column, selected_.row),
                                          board::candyAt(selected_.column + dx, selected_.row + dy));
        // Only forced swaps are carried out; an unforced one changes nothing here.
        if (forced) level->performSwap(swap);
    }

    RefPtr<CCLevel> level;
    Rows effects;

private:
    int meals_ = 0;
    board::Cell selected_{};
    EPowerItemType powerUp_ = EPowerItemNone;
};

/// Every board that one step of the enemies can lead to.
std::set<Rows> outcomesOf(const Rows& rows) {
    std::set<Rows> outcomes;
    // Seeded once, outside the loop: the trials differ from each other, yet the whole run repeats
    // exactly. Seeding inside would play the same step a hundred times.
    srand48(1);
    for (int trial = 0; trial < 100; ++trial) {
        const auto shown = makeRef<ShownBoard>(rows);
        shown->level->RunEnemyMoveProperties();
        outcomes.insert(picture(*shown->level));
    }
    return outcomes;
}

}  // namespace

TEST(BoardEffects, TheLayerHearsOfSpecialPiecesMadeAndGoingOff) {
    // Text rows run from the top, so "5 into 2,2" names the top right corner, where the row and
    // the column of R meet. The last two cases hold the same special piece: it is reported in a
    // column match but not in a row match.
    const std::pair<Rows, Rows> cases[]{
        {{"R R R R"}, {"4 into 3,0"}}, {{"R R R", "G B R", "B G R"}, {"5 into 2,2"}},
        {{"R R- R"}, {"off 0"}},       {{"R", "R!", "R"}, {"off 3"}},
        {{"R", "R*", "R"}, {"off 2"}}, {{"R R* R"}, {}},
    };
    for (const auto& [rows, effects] : cases) {
        const auto shown = makeRef<ShownBoard>(rows);
        shown->level->removeAllMatches();
        EXPECT_EQ(shown->effects, effects) << testing::PrintToString(rows);
    }
}

TEST(BoardEffects, ABombCyclesThroughItsFrames) {
    Sandbox sandbox;
    const auto shown = makeRef<ShownBoard>(Rows{"R!"});
    CCCandy* bomb = board::candyAt(0, 0);
    // The board is in no running scene, so the sprite's actions are set going by hand.
    bomb->sprite->resumeActions();
    bomb->runBombAnimation();
    // Half a frame's time: the looks fall at 0.075, 0.225, 0.375 and 0.525 seconds, in the middle
    // of each frame, and the fourth shows the cycle starting over.
    Sandbox::run(0.075);
    for (const char* frame : {"Bomb1.png", "Bomb2.png", "Bomb3.png", "Bomb1.png"}) {
        EXPECT_EQ(bomb->sprite->getFrame().name, frame);
        Sandbox::run(0.15);
    }
}

TEST(Enemies, StepOntoCandiesOnlyAndAMouseSurvivesItsMeal) {
    // From the lower left corner X can trade places with the G above it or the R beside it.
    EXPECT_EQ(outcomesOf({"G B", "X R"}), (std::set<Rows>{{"X B", "G R"}, {"G B", "R X"}}));
    // The mouse stays, trades places with the G above, or removes it and remains where it was; it
    // never moves onto C.
    EXPECT_EQ(outcomesOf({"G| B", "M C"}), (std::set<Rows>{{"G| B", "M C"}, {"M B", "G| C"}, {". B", "M C"}}));
    // The left H climbs past G, while the right one is held under J, so there is a single outcome.
    EXPECT_EQ(outcomesOf({"G J", "H H"}), (std::set<Rows>{{"H J", "G H"}}));
}

TEST(Enemies, AGingerbreadThatCannotClimbOnLosesTheLevelUnlessItIsWon) {
    // H starts one row below the top. The first step brings it there without loss, and the second
    // finds nowhere to climb and loses.
    const auto shown = makeRef<ShownBoard>(Rows{"G", "H", "#", "#", "#", "#", "#", "#", "#"});
    CCLevel& level = *shown->level;
    level.RunEnemyMoveProperties();
    EXPECT_EQ(level.getGingerbreadAtTop().size(), 1u);
    EXPECT_EQ(shown->effects, Rows{});
    level.RunEnemyMoveProperties();
    EXPECT_EQ(shown->effects, Rows{"lost"});

    // Without targets the level counts as won, so the same blocked step adds no second "lost".
    level.setCandyTargets({});
    level.RunEnemyMoveProperties();
    EXPECT_EQ(shown->effects, Rows{"lost"});
}
