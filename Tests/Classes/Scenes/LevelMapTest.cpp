/*
 * Builds the level screen from faulty map tables and checks that each fault is reported once by
 * file name while all 400 level buttons still get a place.
 */
#include "Scenes/LevelMap.h"

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Scenes/CCLevelsScene.h"
#include "Tests/Support/Sandbox.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

// Gives `rows` points in all, the last being `lastRow`, so a fault can sit at the very end.
ValueMap tableOf(int rows, const Value& lastRow) {
    ValueVector points(rows - 1, ValueMap{{"x", 100}, {"y", 200}});
    points.push_back(lastRow);
    return {{"points", points}};
}

TEST(LevelMap, ATableWithoutEnoughPointsIsReportedByNameAndEveryLevelStillHasAPlace) {
    Sandbox sandbox;
    sheets::add(res::kGenericSheet);
    const std::pair<const char*, std::optional<ValueMap>> tables[]{
        {"unreadable", std::nullopt},
        {"no points", ValueMap{}},
        {"one row short", tableOf(24, ValueMap{{"x", 1}, {"y", 2}})},
        {"a row without y", tableOf(25, ValueMap{{"x", 1}})},
    };
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        // Replaces the table of the previous case and, for the unreadable one, leaves an empty
        // file.
        sandbox.write("LevelMap.plist", "");
        if (table) plist::write(sandbox.path() / "LevelMap.plist", *table);
        sandbox.events.clear();

        const auto levels = create<CCLevelsScene>()->getButtonArray();
        EXPECT_THAT(sandbox.problems(), testing::ElementsAre(testing::HasSubstr("LevelMap.plist")));
        ASSERT_EQ(levels.size(), 400u);
        for (std::size_t i = 1; i < levels.size(); ++i) {
            // Each button must lie more than 100 above the one before, so none overlap or run
            // backwards.
            ASSERT_GT(levels[i]->getPositionY() - levels[i - 1]->getPositionY(), 100) << "level " << i + 1;
        }
    }
}

}  // namespace
