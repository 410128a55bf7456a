/*
 * Checks loading of pictures and sprite sheets, with files written into the sandbox where a test
 * needs special ones. Missing resources are reported as problems, while unreadable pictures loaded
 * with loadUncached are only refused.
 */
#include <gmock/gmock.h>

#include "Engine/render/Sprite.h"
#include "Engine/storage/Files.h"
#include "Tests/Engine/EngineStage.h"

using namespace engine;

namespace {

using Pictures = EngineStage;

TEST_F(Pictures, SizesComeFromHeadersAndMissingFilesAreLookedForAgain) {
    EXPECT_EQ(Sprite::create("gameBg.jpg")->getContentSize(), (Size{640, 1136}));
    // Gives null and one report. The failure must not be remembered, or the file written next
    // would not be found.
    EXPECT_EQ(Sprite::create("late.png"), nullptr);
    ASSERT_TRUE(Image::blank(3, 5).savePng(sandbox.path() / "late.png"));
    EXPECT_EQ(Sprite::create("late.png")->getContentSize(), (Size{3, 5}));
    EXPECT_THAT(sandbox.problems(), testing::ElementsAre("Missing picture: late.png"));
}

TEST_F(Pictures, BrokenOnesFromOutsideAreRefusedQuietly) {
    const std::string whole = files::read("Items/y-0.png").value();
    std::string huge = whole;
    // A PNG stores its width big-endian in bytes 16 to 19, so this makes it at least 0x7F0000 =
    // 8,323,072 pixels.
    huge[17] = 0x7F;  // In the width.
    for (const std::string& bytes : {std::string(), std::string("<html>"), whole.substr(0, 200), huge}) {
        EXPECT_EQ(Texture::loadUncached(sandbox.write("photo.png", bytes)), nullptr);
    }
    EXPECT_NE(Texture::loadUncached(sandbox.write("photo.png", whole)), nullptr);
    EXPECT_THAT(sandbox.problems(), testing::IsEmpty());
}

TEST_F(Pictures, SheetFramesAnimateAndOutliveTheirSheet) {
    sandbox.write("two.plist", R"(<plist><dict><key>image</key><string>gameBg.jpg</string><key>frames</key><dict>
        <key>a</key><dict><key>width</key><integer>4</integer><key>height</key><integer>4</integer></dict>
        <key>b</key><dict><key>width</key><integer>9</integer><key>height</key><integer>4</integer></dict>
        </dict></dict></plist>)");
    sheets::add("two.plist");
    Sprite* sprite = scene->add(Sprite::createWithPicture("a"), {});
    sprite->runAction(actions::animate(1, {SpriteFrame::ofSheet("a"), SpriteFrame::ofSheet("b")}));
    // Both frames must keep what they need, as the animation goes on after the sheet is gone.
    // Their widths, 4 and 9, tell which one shows.
    sheets::remove("two.plist");
    EXPECT_FALSE(sheets::hasFrame("a"));

    Sandbox::run(0.4);
    EXPECT_EQ(sprite->getWidth(), 4);
    Sandbox::run(2);
    EXPECT_EQ(sprite->getWidth(), 9);
}

}  // namespace
