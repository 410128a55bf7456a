/*
 * Feeds the challenge screens broken and partly bad tables from a sandbox, and checks that they
 * fall back to empty lists or skip rows, and that a reward is paid once.
 */
#include <gmock/gmock.h>

#include "Challenges/AchievementLayer.h"
#include "Challenges/LevelChallenge.h"
#include "Challenges/StarChallenge.h"
#include "Challenges/TravelLayer.h"
#include "Engine/Engine.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;

namespace {

TEST(ChallengeTables, WithoutTheirTablesTheChallengesAreEmptyAndNeverAchieved) {
    const Sandbox sandbox;
    sandbox.write("LevelChallenge.plist", "<plist><dict>");
    sandbox.write("Mission.plist", "");
    EXPECT_TRUE(LevelChallenge::sharedInstance()->getCoinsArray().empty());
    EXPECT_FALSE(StarChallenge::create(500)->getIsChallengeAchieved());
    EXPECT_TRUE(create<TravelLayer>()->getAchievementsArray().empty());
    EXPECT_THAT(sandbox.problems(), testing::IsEmpty());
}

TEST(ChallengeTables, AchievementsSkipBadRowsAndPayOnceWhenReached) {
    const Sandbox sandbox;
    // The ID contains the target, which keeps the goals' records apart.
    const auto goal = [](Value target) {
        return ValueMap{{"Key", "wins"},
                        {"Target", target},
                        {"ID", "paid" + target.asString()},
                        {"Reward", ValueMap{{"CoinsKey", 50}}}};
    };
    const ValueVector rows{goal("many"), "no row", goal("0"), goal("10")};
    plist::write(sandbox.path() / "Mission.plist", ValueMap{{"Achievements", rows}});

    auto* tab = create<AchievementLayer>();
    director::replaceScene(Scene::createWith(tab));
    ASSERT_EQ(tab->getAchievementsArray().size(), 2u);
    Sandbox::run(1);

    // The tag picks the row, counted from zero among the rows that were kept. Here that is the
    // goal of ten wins.
    Node* secondRow = Node::create();
    secondRow->setTag(1);
    // Nine wins pay nothing, ten pay 50, and at eleven the sum stays 50 because the reward was
    // already taken.
    for (const auto& [wins, coins] : {std::pair{9, 0}, {10, 50}, {11, 50}}) {
        store::set("wins", wins);
        tab->BuyButtonCallBack(secondRow);
        EXPECT_EQ(store::getInt("CoinsKey"), coins) << wins;
    }
}

}  // namespace
