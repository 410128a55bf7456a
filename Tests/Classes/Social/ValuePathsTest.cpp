/*
 * Checks the slash-separated paths into nested value maps, their saving to a file, and the rule
 * for ids that may become part of a path.
 */
#include <gmock/gmock.h>

#include "Tests/Support/Sandbox.h"
#include "plaza/data/Data.h"
#include "plaza/facebook/GraphObject.h"

using namespace engine;
using plaza::data::Data;

TEST(ValuePaths, StoringMakesTheMapsOnTheWayAndClearingRemovesASubtree) {
    Data tree;
    tree.set("a/b/c", 1);
    tree.set("a/x", true);
    EXPECT_EQ(tree.get("a"), Value(ValueMap{{"b", ValueMap{{"c", 1}}}, {"x", true}}));
    // A missing entry reads as null, and asking for it does not create it.
    EXPECT_TRUE(tree.get("a/missing").isNull());

    tree.clear("nowhere/b");
    tree.clear("a/b");
    EXPECT_EQ(tree.get("a"), Value(ValueMap{{"x", true}}));

    // Storing at a path that holds a map replaces the whole map.
    tree.set("a", "text");
    EXPECT_EQ(tree.get("a"), Value("text"));
}

TEST(ValuePaths, WideNumbersAreStoredAsTextAndReadBack) {
    Data tree;
    tree.set("long", 42L);
    tree.set("float", 2.5f);
    tree.set("double", 0.25);
    // A long is kept as its digits, a float with seven decimals and a double with sixteen; the
    // typed getters turn the text back into numbers.
    EXPECT_EQ(tree.get("long"), Value("42"));
    EXPECT_EQ(tree.get("float"), Value("2.5000000"));
    EXPECT_EQ(tree.get("double"), Value("0.2500000000000000"));
    EXPECT_EQ(tree.getLong("long"), 42);
    EXPECT_EQ(tree.getFloat("float"), 2.5f);
}

TEST(ValuePaths, APathThroughSomethingThatIsNoMapIsReportedAndChangesNothing) {
    Sandbox sandbox;
    Data tree(ValueMap{{"a", 7}});
    EXPECT_TRUE(tree.get("a/b").isNull());
    tree.set("a/b/c", 1);
    tree.clear("a/b");
    EXPECT_EQ(tree.get("a"), Value(7));
    // Three calls run into the 7, and two of them are reported.
    EXPECT_THAT(sandbox.problems(), testing::SizeIs(2));
}

TEST(DataFile, TheFileWinsOverTheDefaultsAndSurvivesAFailedSave) {
    Sandbox sandbox;
    const std::string path = sandbox.path() / "data.plist";
    Data first(ValueMap{{"kept", 1}}, path);
    ASSERT_TRUE(first.save());

    first.set("kept", 2);
    // Nothing can be created beneath a regular file, so this save fails. The 2 stays in memory and
    // the first file keeps its 1.
    EXPECT_FALSE(first.save(path + "/beneath-a-file"));
    const Data second(ValueMap{{"ignored", 1}}, path);
    EXPECT_EQ(second.getInt("kept"), 1);
    // Defaults are not merged into a file that exists.
    EXPECT_TRUE(second.get("ignored").isNull());
}

TEST(GraphIds, OnlyThoseThatCannotLeadElsewhereAreSafe) {
    for (const char* id : {"42", "10153000000000001_77", "first.last"})
        EXPECT_TRUE(plaza::facebook::isSafeId(id)) << id;
    // A dot within an id is fine, but an id that is just "." or ".." would name a folder.
    for (const char* id : {"", ".", "..", "../42", "a/b", "a\\b", "42?x=1", "42#", "%2e%2e", "4 2", "42\n"}) {
        EXPECT_FALSE(plaza::facebook::isSafeId(id)) << id;
    }
}
