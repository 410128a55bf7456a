/*
 * Chooses the picture that shows a piece and runs the bomb's animation. The choice tests the
 * piece's flags in a fixed order and falls back on its type, which picks an entry in one of two
 * tables. Those tables are indexed by the enumeration's numbers, so their order must follow it.
 */
#include "Board/CCCandy.h"

#include <fmt/printf.h>

#include <array>

#include "Utilities/ResourceNames.h"

using namespace engine;

namespace {

struct ColorPictures {
    const char* plain;
    const char* rowCombo;
    const char* columnCombo;
    const char* specialCombo;
    const char* jelly;
};

/// From `ECandyYellow` on.
constexpr std::array<ColorPictures, kColorCount> kColorPictures{{
    {res::kItemYellow, res::kItemYellowRow, res::kItemYellowColumn, res::kItemYellowBlock, res::kItemWeight5},
    {res::kItemRed, res::kItemRedRow, res::kItemRedColumn, res::kItemRedBlock, res::kItemWeight2},
    {res::kItemGreen, res::kItemGreenRow, res::kItemGreenColumn, res::kItemGreenBlock, res::kItemWeight3},
    {res::kItemPurple, res::kItemPurpleRow, res::kItemPurpleColumn, res::kItemPurpleBlock, res::kItemWeight4},
    {res::kItemOrange, res::kItemOrangeRow, res::kItemOrangeColumn, res::kItemOrangeBlock, res::kItemWeight7},
    {res::kItemBlue, res::kItemBlueRow, res::kItemBlueColumn, res::kItemBlueBlock, res::kItemWeight6},
}};

/// From `ECandyWaferCookie` on.
constexpr std::array kOtherPictures{
    res::kItemBiscuit,  res::kItemIce1,  res::kItemWeight,      res::kItemBar,   res::kItemCupcake, res::kItemPastry,
    res::kItemIcecream, res::kItemMouse, res::kItemGingerbread, res::kItemAlgea, res::kItemRocket,
};

/// The six colours have a picture for each look; every other kind has one picture only.
const char* pictureOf(ECandyType type, const char* ColorPictures::*look = &ColorPictures::plain) {
    // Red is 2, so it reads entry 2 - 1 = 1. The look counts for colours only; other kinds ignore
    // it.
    if (isColorType(type)) return kColorPictures[type - ECandyYellow].*look;
    if (type >= ECandyWaferCookie && type <= ECandyRocket) return kOtherPictures[type - ECandyWaferCookie];
    // Reached by `ECandyNone` and by numbers outside the enumeration, so the caller still gets a
    // usable picture name.
    return res::kItemYellow;
}

}  // namespace

// The first flag that is set wins, so the order matters: special pieces keep their colour as type
// and would look like plain candies if the type were asked first.
std::string CCCandy::getSpriteName() const {
    if (candyType > ECandyRocket) return res::kItemYellow;
    if (isComboCandy) {
        return pictureOf(candyType,
                         direction == EComboHorizontal ? &ColorPictures::rowCombo : &ColorPictures::columnCombo);
    }
    if (isSpecialComboCandy) return pictureOf(candyType, &ColorPictures::specialCombo);
    if (isBombCandy) return res::kItemRainbow;
    if (isRocket) return res::kItemRocket;
    // The jelly's own type says nothing of its colour, so `candyColor` takes its place. The cast
    // works because both enumerations number the colours alike: `ECandyColorGreen` and
    // `ECandyGreen` are both 3.
    if (isColoredJellyCookie) return pictureOf(static_cast<ECandyType>(candyColor), &ColorPictures::jelly);
    if (collectibleCandy) {
        if (collectibleType == ECollectiblePastry) return res::kItemPastry;
        return collectibleType == ECollectibleIcecream ? res::kItemIcecream : res::kItemCupcake;
    }
    return pictureOf(candyType);
}

// Goes by type alone, so a row combo gets the plain picture of its colour here.
std::string CCCandy::highlightedSpriteName() const {
    return pictureOf(candyType);
}

void CCCandy::runBombAnimation() {
    constexpr int kFrameCount = 3;
    constexpr float kFrameSeconds = 0.15f;
    // A board that no screen shows has no sprites, and the rules can still make bombs on it.
    if (!sprite) return;

    std::vector<SpriteFrame> frames;
    for (int number = 1; number <= kFrameCount; ++number) {
        frames.push_back(SpriteFrame::ofPicture(fmt::sprintf(res::kBombFrames, number)));
    }
    // One round takes 3 * 0.15 = 0.45 seconds.
    sprite->runAction(actions::repeatForever(actions::animate(kFrameCount * kFrameSeconds, std::move(frames))));
}
