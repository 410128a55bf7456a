// The packaged levels: that they keep to the rules of their design, and that each can be won.

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>

#include "Engine/storage/Store.h"
#include "Tests/Support/Sandbox.h"
#include "Tools/levels/Plan.h"
#include "Tools/levels/Playthrough.h"
#include "Tools/levels/Seeds.h"

using namespace levels;

namespace {

// Throws when the file cannot be read, which fails the calling test with the reader's own message.
LevelFile packaged(int number) {
    const auto [level, error] = LevelFile::read(number);
    if (!level) throw std::runtime_error(error);
    return *level;
}

Cells playableCells(const LevelFile& level) {
    Cells cells;
    for (std::size_t place = 0; place < cells.size(); ++place) {
        cells[place] = level.tiles[place / kBoardSize][place % kBoardSize] != ECellNone;
    }
    return cells;
}

/// How many of each obstacle, collectible and enemy the loaded level has on its board or in its queues.
std::map<ECandyType, int> supplyOf(const LevelFile& level) {
    CCLevel model;
    model.load(level);
    std::map<ECandyType, int> supply;
    // Wafers and blocker cookies are looked up apart from the pieces and share their cells, so one
    // cell can add up to three to the supply.
    for (const CCCandy* piece : model.shuffleCandies()) {
        if (!isColorType(piece->getCandyType())) ++supply[piece->getCandyType()];
        if (model.getWaferCandyAtColumnAndRow(piece->getColumn(), piece->getRow())) ++supply[ECandyWaferCookie];
        if (model.getBlockerCookieAtColumnAndRow(piece->getColumn(), piece->getRow())) ++supply[ECandyBlockerCookie];
    }
    for (const ECandyType type : model.getCollectiblePendingList()) ++supply[type];
    for (const ECandyType type : model.getEnemySpawnList()) ++supply[type];
    return supply;
}

bool hasCellsThatTouchOnlyAtACorner(const Cells& cells) {
    for (int line = 0; line < kLastLine; ++line) {
        for (int column = 0; column < kLastLine; ++column) {
            const auto has = [&](int down, int right) { return cells[placeOf(line + down, column + right)]; };
            if (has(0, 0) == has(1, 1) && has(0, 1) == has(1, 0) && has(0, 0) != has(0, 1)) return true;
        }
    }
    return false;
}

class Levels : public testing::Test {
    Sandbox sandbox_;
};

TEST_F(Levels, EachIsSoundAndAsksOnlyForWhatItSupplies) {
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE(LevelFile::nameOf(number));
        const LevelFile level = packaged(number);
        EXPECT_THAT(level.moves, testing::AllOf(testing::Ge(kFewestMoves), testing::Le(kMostMoves)));
        EXPECT_THAT(level.targets.size(), testing::AllOf(testing::Ge(1), testing::Le(kMostTargets)));
        EXPECT_FALSE(hasCellsThatTouchOnlyAtACorner(playableCells(level)));

        std::map<ECandyType, int> supply = supplyOf(level);
        for (const auto& [type, count] : supply) {
            EXPECT_TRUE(!entersLater(type) || isGrounded(playableCells(level))) << "strands kind " << type;
        }
        for (const auto& [type, count] : level.targets) {
            // A target that the level lacks reads as 0 through `supply[type]` and so fails. That
            // lookup also adds the kind to the map, which is why the loop over `supply` comes
            // first. Colours are exempt because `supplyOf` does not count them.
            EXPECT_TRUE(count > 0 && (isColorType(type) || count <= supply[type])) << count << " of kind " << type;
        }
    }
}

TEST_F(Levels, NoneRepeatsAnotherAndNeighboursDifferInShape) {
    std::set<std::pair<CellCodes, std::map<ECandyType, int>>> seen;
    Cells previous;
    for (int number = 1; number <= kLevelCount; ++number) {
        const LevelFile level = packaged(number);
        // Copied into a map, the targets compare equal whatever order they came in. The number of
        // moves is left out, so two levels that differ only there count as repeats.
        EXPECT_TRUE(seen.insert({level.tiles, {level.targets.begin(), level.targets.end()}}).second) << number;
        EXPECT_NE(std::exchange(previous, playableCells(level)), playableCells(level)) << number;
    }
}

TEST_F(Levels, EachKindOfPieceIsFirstMetAloneOnTheLevelOfItsDebut) {
    std::map<ECandyType, int> firstMet;
    for (int number = 1; number <= kLevelCount; ++number) {
        const std::map<ECandyType, int> supply = supplyOf(packaged(number));
        for (const auto& [type, count] : supply) {
            // All collectibles share one entry, under the cupcake. `second` is true only for a
            // kind not met before, and then the supply must hold one kind alone, so a debut with
            // two sorts of collectible fails as well.
            if (!firstMet.emplace(isCollectibleType(type) ? ECandyCupcake : type, number).second) continue;
            EXPECT_EQ(supply.size(), 1u) << number;
        }
    }
    // A kind that was never met reads as 0 here, which is no level's number.
    for (const Debut& debut : kDebuts) EXPECT_EQ(firstMet[debut.feature], debut.level);
}

TEST_F(Levels, TheFirstThreeAreNotWonBeforeTheirLessons) {
    // The last lesson of each that comes whatever the player does; the rocket's needs the player to make one.
    const std::map<int, const char*> lastLessons{
        {1, "KeyOFTutorialMatchTarget"}, {2, "KeyOFTutorialMatchPowerUp"}, {3, "KeyOFTutorialMatchSquare"}};
    for (const auto& [number, lesson] : lastLessons) {
        for (int seed = 1; seed <= 10; ++seed) {
            EXPECT_GT(play({.number = number, .level = packaged(number), .seed = seed}).moves, 3) << number;
            EXPECT_TRUE(engine::store::getBool(lesson)) << lesson << ", seed " << seed;
        }
    }
}

// The shards cover the levels without gap or overrun only while `kLevelCount` is a multiple of
// this. `testing::Range` leaves out its end, so 100 levels would give the parameters 1 and 51, for
// levels 1 to 50 and 51 to 100.
constexpr int kLevelsInAShard = 50;

/// The parameter is the shard's first level.
class LevelShard : public Levels, public testing::WithParamInterface<int> {};

TEST_P(LevelShard, TheBotWinsEachLevelFromItsRecordedSeed) {
    std::map<int, int> seeds;
    std::ifstream file(kWinningSeedsFile);
    // Reads pairs of level and seed until one cannot be read. A missing file leaves the map empty;
    // `seeds.at` then throws and fails the test, where `seeds[number]` would quietly play from
    // seed 0.
    for (int number = 0, seed = 0; file >> number >> seed;) seeds[number] = seed;

    for (int number = GetParam(); number < GetParam() + kLevelsInAShard; ++number) {
        EXPECT_TRUE(play({.number = number, .level = packaged(number), .seed = seeds.at(number)}).isWon)
            << "Level " << number << ". After a change to the rules or the level, run: build/vantorel-levels record";
    }
}

INSTANTIATE_TEST_SUITE_P(From, LevelShard, testing::Range(1, kLevelCount, kLevelsInAShard),
                         testing::PrintToStringParamName());

}  // namespace
