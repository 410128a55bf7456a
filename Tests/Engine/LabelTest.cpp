/*
 * Checks how labels measure, wrap, shrink and report trouble, and that a change of look reaches
 * the draw list. Most tests compare one label with another rather than with fixed sizes, so they
 * don't depend on the exact metrics of the font. Problems noted by the engine are collected in the
 * sandbox and compared at the end of a test.
 */
#include "Engine/text/Label.h"

#include <gmock/gmock.h>

#include "Engine/core/Device.h"
#include "Engine/render/DrawList.h"
#include "Tests/Engine/EngineStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Labels = EngineStage;

Label* titled(std::string_view text) {
    return Label::create(text, "TitanOne-Regular.ttf", 40);
}

// Divides by the height of a one-line label in the same font and size, so it holds only for labels
// from titled() that have not been resized.
int linesIn(const Label* label) {
    return static_cast<int>(std::lround(label->getHeight() / titled("A")->getHeight()));
}

TEST_F(Labels, AreAsLargeAsTheirTextWhateverThePaint) {
    Label* label = titled("Play");
    const Size plain = label->getContentSize();
    label->enableStroke(kBlack, 5);
    label->enableShadow({3, 3}, 255, 2);
    EXPECT_EQ(label->getContentSize(), plain);
    label->setFontSize(80);
    EXPECT_EQ(label->getContentSize(), plain * 2);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size{});
}

TEST_F(Labels, WrapInTheirBoxAndShrinkToTheirRoom) {
    Label* label = titled("three short words");
    label->setDimensions({170, 0});
    EXPECT_EQ(linesIn(label), 3);
    // A zero leaves that direction unlimited. The lower bound of 35 catches shrinking much further
    // than needed.
    label->shrinkToFit({0, 70});
    EXPECT_THAT(label->getHeight(), testing::AllOf(testing::Le(70), testing::Gt(35)));

    label->setDimensions({});
    label->shrinkToFit({100, 0});
    EXPECT_NEAR(label->getWidth(), 100, 0.01);
}

TEST_F(Labels, KoreanWrapsAtSpaces) {
    Label* label = titled("가나다 라마바 사아자");
    // The box fits the first word and two of the three letters of the second. Breaking between
    // letters would need two lines, breaking at spaces needs three.
    label->setDimensions({titled("가나다 라마")->getWidth() + 5, 0});
    EXPECT_EQ(linesIn(label), 3);
}

TEST_F(Labels, EveryScriptOfTheGameHasItsLettersAndOthersAreReported) {
    for (const char* language : {"en", "ja"}) {
        setLanguage(language);
        for (const char* text : {"Größe, œuf, coração, ¡año!", "Ещё ход", "레벨 완료", "レベル達成"}) {
            EXPECT_EQ(linesIn(titled(text)), 1);
            EXPECT_GT(Label::create(text, "Arial", 20)->getWidth(), 0);
        }
    }
    EXPECT_THAT(sandbox.problems(), IsEmpty());

    // The widths are discarded; asking for them has the text measured, and the problems must be
    // noted by then.
    titled("ᚠ")->getWidth();
    Label::create("A", "Nowhere.ttf", 20)->getWidth();
    EXPECT_THAT(sandbox.problems(), ElementsAre("Missing glyph: ᚠ", "Missing font: Nowhere.ttf"));
}

TEST_F(Labels, BrokenAndEndlessTextsAreHarmless) {
    // The explicit length keeps the zero byte inside the text. Each of the four unusable bytes
    // counts as one question mark.
    EXPECT_EQ(titled(std::string("a\xFF\0\xE3\x81", 5))->getWidth(), titled("a????")->getWidth());
    EXPECT_EQ(titled(std::string(1'000'000, 'W'))->getWidth(), titled(std::string(3000, 'W'))->getWidth());
    EXPECT_THAT(sandbox.problems(), IsEmpty());
}

TEST_F(Labels, EveryChangeOfTheirLookChangesTheFrame) {
    Label* label = scene->add(titled("10"), {300, 300});
    const std::function<void()> changes[]{
        [&] { label->setString("01"); },         [&] { label->setColor(kBlack); },        [&] { label->setOpacity(9); },
        [&] { label->enableStroke(kWhite, 2); }, [&] { label->enableStroke(kBlack, 2); },
    };
    for (const auto& change : changes) {
        DrawList before, unchanged, after;
        director::buildFrame(before);
        // Two frames without a change must be equal, or a difference after the change would prove
        // nothing.
        director::buildFrame(unchanged);
        change();
        director::buildFrame(after);
        EXPECT_TRUE(before == unchanged);
        EXPECT_FALSE(before == after);
    }
}

}  // namespace
