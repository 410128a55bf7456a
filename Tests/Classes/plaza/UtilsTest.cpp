/*
 * Checks the JSON, string and file helpers at their edges: number limits, embedded zero bytes,
 * damaged input and failed writes. The parser turns text into Value trees and the writer turns
 * them back, so several cases compare whole trees or whole texts. Tests that touch files or expect
 * a reported problem create a Sandbox first.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <cmath>

#include "Engine/storage/Files.h"
#include "Tests/Support/Sandbox.h"
#include "plaza/utils/JsonUtils.h"
#include "plaza/utils/PlazaFileUtils.h"
#include "plaza/utils/StringUtils.h"

using namespace engine;
using namespace plaza::utils;
using namespace std::string_literals;
using testing::ElementsAre;

TEST(Json, ScalarsKeepTheirKindAndLargeIntegersEveryDigit) {
    // Integers outside the 32-bit range become strings to keep their digits, up to the 64-bit
    // limit; one past 18446744073709551615 falls back to a double. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int, and the expected Value would get another
    // type.
    const std::pair<std::string, Value> cases[]{
        {"null", {}},
        {"true", true},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", "2147483648"},
        {"4294967295", "4294967295"},
        {"-2147483649", "-2147483649"},
        {"18446744073709551615", "18446744073709551615"},
        {"18446744073709551616", 18446744073709551616.0},
        {"1.0", 1.0},
        {R"("a\u0000b")", "a\0b"s},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(JsonUtils::parse("[" + text + "]"), Value(ValueVector{expected})) << text;
    }
}

TEST(Json, NestedMembersFindTheirNamesAndTheLastDuplicateWins) {
    const char* text = R"({"a":null,"b":{"c":[1,{"d":"e"}]},"a":2})";
    const Value root = JsonUtils::parse(text);
    EXPECT_EQ(JsonUtils::toJsonString(root), R"({"a":2,"b":{"c":[1,{"d":"e"}]}})");

    rapidjson::Document document;
    EXPECT_EQ(JsonUtils::json2Value(document.Parse(text)), root);
}

TEST(Json, WhatIsNoWholeObjectOrArrayFailsAndLeavesTheMapAlone) {
    const ValueMap before{{"kept", 1}};
    // A million open brackets must be refused, not followed down until the stack runs out.
    const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    for (const std::string& text : {""s, "7"s, R"("text")"s, R"({"a":1)"s, "{} x"s, "{}\0x"s, "[1,]"s, deep}) {
        ValueMap out = before;
        EXPECT_FALSE(JsonUtils::parse(text, out)) << text.substr(0, 10);
        EXPECT_EQ(out, before);
    }
    ValueMap out = before;
    // An array is well formed, so parsing succeeds, but it has no members to put into the map.
    EXPECT_TRUE(JsonUtils::parse("[] ", out));
    EXPECT_EQ(out, before);
}

TEST(Json, IsWrittenEscapedAndWithFixedDecimals) {
    Sandbox sandbox;
    // A float gets seven decimals and a double sixteen. NAN has no JSON form and becomes null, and
    // the integer key 7 becomes a string.
    const ValueVector items{"say \"é\"\n\x01", 2.f, 0.1, NAN, false, ValueIntMap{{7, ValueVector()}}};
    EXPECT_EQ(JsonUtils::toJsonString(items),
              R"(["say \"é\"\n\u0001",2.0000000,0.1000000000000000,null,false,{"7":[]}])");

    EXPECT_EQ(JsonUtils::toJsonString(Value(5)), "5");
    EXPECT_THAT(sandbox.problems(), ElementsAre("Assert failed: Only map and vector are valid"));
}

TEST(StringUtils, SplitKeepsEmptyPiecesAndJoinUndoesIt) {
    EXPECT_THAT(StringUtils::split("/a//b/", "/"), ElementsAre("", "a", "", "b", ""));
    // Matching runs from the left without overlap: the first two letters are the separator and one
    // is left over.
    EXPECT_THAT(StringUtils::split("aaa", "aa"), ElementsAre("", "a"));
    EXPECT_THAT(StringUtils::split("", "/"), ElementsAre(""));
    EXPECT_THAT(StringUtils::split("ab", ""), ElementsAre("ab"));
    EXPECT_EQ(StringUtils::join(StringUtils::split("/a//b/", "/"), "/"), "/a//b/");
    EXPECT_EQ(StringUtils::join(std::list<std::string>(), ","), "");
}

TEST(PlazaFileUtils, AFailedWriteIsReportedAndLeavesTheOldFile) {
    Sandbox sandbox;
    EXPECT_TRUE(PlazaFileUtils::createDirectory("pictures"));
    EXPECT_FALSE(PlazaFileUtils::createDirectory("pictures"));
    const std::string path = PlazaFileUtils::getDocumentPath("pictures/a");
    EXPECT_TRUE(PlazaFileUtils::createFile("o\0ld", 4, path));

    // Every write to /dev/full fails for lack of space. The new content goes to the .part file
    // first, so the link makes that write fail while the old file is untouched.
    std::filesystem::create_symlink("/dev/full", path + ".part");
    EXPECT_FALSE(PlazaFileUtils::createFile("new", path));
    EXPECT_EQ(files::read(path), "o\0ld"s);
}
