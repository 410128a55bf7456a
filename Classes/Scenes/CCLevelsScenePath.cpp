// The scrolling part of the map: two islands that leapfrog each other, and the level buttons on them.

#include <algorithm>
#include <array>

#include "Engine/Engine.h"
#include "Scenes/CCLevelsScene.h"
#include "Scenes/CCPanLayer.h"
#include "Scenes/Controls.h"
#include "Utilities/Bounds.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kFirstIslandTag = 1000;
constexpr float kScrollCheckSeconds = 0.05f;
// Keeps a button visible until its centre is this far outside the window, so that it does not
// vanish while part of it still shows.
constexpr float kCullingMargin = 40;
constexpr int kMostStars = 3;  ///< A level shows no more, and a save or the cloud may hold anything.

// In window heights.
constexpr float kCurrentLevelHeight = 0.4f;
constexpr float kLandAboveWindow = 0.2f;
constexpr float kLandBelowWindow = 0.1f;

struct Animal {
    const char* frameNames;
    int frameCount;
    int island;
    Vec2 position;  ///< From the foot of the pair.
};

constexpr std::array kIslands{res::kMapIsland1, res::kMapIsland2};
constexpr std::array kAnimals{
    Animal{res::kDecorPFrames, 4, 0, {120, 1121}},
    Animal{res::kDecorSFrames, 3, 0, {562, 448}},
    Animal{res::kDecorPBFrames, 3, 1, {460, 2057}},
    Animal{res::kDecorYFrames, 4, 1, {502, 3200}},
};

Sprite* animated(const Animal& animal) {
    std::vector<SpriteFrame> frames;
    // Frame numbers start at 1, so a count of 4 fills the name with 1 to 4. The sprite itself
    // starts on frame 1.
    for (int number = 1; number <= animal.frameCount; ++number) {
        frames.push_back(SpriteFrame::ofPicture(fillPlaceholders(animal.frameNames, {number})));
    }
    Sprite* sprite = pictureOrBlank(fillPlaceholders(animal.frameNames, {1}));
    sprite->setScale(0.5f);
    sprite->runAction(repeatForever(animate(0.6f, std::move(frames))));
    return sprite;
}

}  // namespace

void CCLevelsScene::addPath() {
    levelLayer = add(CCPanLayer::create(), {}, kPathZ);
    // With x fixed and both scale limits at 1, the path can only be scrolled up and down.
    levelLayer->setIsFixedX(true);
    levelLayer->setMinScale(1);
    levelLayer->setMaxScale(1);
    levelLayer->setbottomBoundary(0);

    levelDictionary = LevelMap::read();
    // The islands come first because their summed height goes into each level's position, and the
    // markers next because AddStepLevelPoints places the glow.
    addIslands();
    addMarkers();
    AddStepLevelPoints();
}

void CCLevelsScene::addIslands() {
    std::array<Sprite*, kIslands.size()> islands{};
    for (std::size_t index = 0; index < islands.size(); ++index) {
        Sprite* island = islands[index] = pictureOrBlank(kIslands[index]);
        // Stacks the islands from the foot up. With heights of 1800 and 1900, the centres are at
        // 900 and 1800 + 950 = 2750, and the pair is 3700 high.
        levelLayer->add(island, {windowSize().width / 2, islandPairHeight_ + island->getHeight() / 2});
        island->setTag(kFirstIslandTag + static_cast<int>(index));
        islandPairHeight_ += island->getHeight();
    }
    bottomIsland = islands[0];
    topIsland = islands[1];

    for (const Animal& animal : kAnimals) {
        Sprite* island = islands[animal.island];
        // The height is stored relative to the island's centre, so it stays right when the island
        // moves. An animal at 2057 on an island centred at 2750 keeps -693.
        decorations_.push_back(
            {levelLayer->add(animated(animal), animal.position), island, animal.position.y - island->getPositionY()});
    }
}

void CCLevelsScene::addMarkers() {
    currentBaloonSprite = levelLayer->add(pictureOrBlank(res::kFreebtn), {});
    // The first three moves add up to (10, -5), so the closing moveTo is what stops the sprite
    // from drifting a little further each round.
    currentBaloonSprite->runAction(repeatForever(
        sequence({moveBy(0.5f, {10, 5}), moveBy(0.5f, {-5, -5}), moveBy(0.5f, {5, -5}), moveTo(0.5f, {})})));

    currentLevelGlow_ = levelLayer->add(pictureOrBlank(res::kGlow), {});
    currentLevelGlow_->setScale(0.5f);
    currentLevelGlow_->setVisible(false);
}

void CCLevelsScene::AddStepLevelPoints() {
    const int levelCount = bounds::levelCount();
    // A player who has won the last level stays on it.
    const int currentLevel = std::min(highestLevel_, levelCount);

    // Starts after the buttons that already exist, which keeps level n at index n - 1.
    for (int level = static_cast<int>(buttonArray.size()) + 1; level <= levelCount; ++level) {
        const Vec2 position = levelDictionary.positionOf(level, islandPairHeight_);
        if (level == currentLevel) {
            currentLevelGlow_->setPosition(position);
            // In a window 1000 high, a level at 1500 gives 400 - 1500 = -1100. One at 250 would
            // give 150, and is held at 0 so that no gap opens below the path's foot.
            currentJumpPosition = std::min(0.0f, windowSize().height * kCurrentLevelHeight - position.y);
        }
        const int stars = store::getInt(keys::levelStars(level));
        // A stored 7 counts as 3 and a negative value as 0, so one bad entry cannot distort the
        // total.
        totalStars_ += std::clamp(stars, 0, kMostStars);

        CCLevelItem* item = CCLevelItem::create();
        item->LoadButtonValue(level, level > highestLevel_, stars);
        item->setLevelSceneRef(this);
        item->setLevelDelegate(this);
        item->setTag(level);
        buttonArray.push_back(levelLayer->add(item, position));
    }

    moveToPageNumber();
    runAction(repeatForever(sequence({call([this] { CheckRepeatImagePostion(); }), delay(kScrollCheckSeconds)})));
}

void CCLevelsScene::moveToPageNumber() {
    if (currentJumpPosition < 0) levelLayer->setPositionY(currentJumpPosition);
    followScroll();
}

void CCLevelsScene::CheckRepeatImagePostion() {
    followScroll();
    UpdateCoins();
    followHearts();
}

/// Brings the islands under the window, however far it has moved, and hides the buttons outside it.
void CCLevelsScene::followScroll() {
    const float height = windowSize().height;
    // The path moves down as the player climbs, so its negated y is the window's lower edge in
    // path coordinates: -1100 means the window starts at 1100.
    const float bottom = -levelLayer->getPositionY();
    const float top = bottom + height;

    const auto leapfrog = [this](Sprite* island, float distance) {
        island->setPositionY(island->getPositionY() + distance);
        // The names swap with each jump, so the loops below can go on testing topIsland and
        // bottomIsland after several jumps.
        std::swap(bottomIsland, topIsland);
    };
    // With a pair height of 0 a jump would move nothing, and the loops could run for ever.
    if (islandPairHeight_ > 0) {
        // With islands of 1800 and 1900 and a window from 2600 to 3600, land must reach 3800 but
        // ends at 3700. The lower island goes from 900 to 4600, and now covers 3700 to 5500.
        while (topIsland->getBoundingBox().maxY() < top + height * kLandAboveWindow) {
            leapfrog(bottomIsland, islandPairHeight_);
        }
        // The floor of 0 keeps islands from being moved below the path's foot, however low the
        // margin reaches.
        while (bottomIsland->getBoundingBox().minY() > std::max(0.0f, bottom - height * kLandBelowWindow)) {
            leapfrog(topIsland, -islandPairHeight_);
        }
    }
    // Runs after the jumps, so each animal lands on its island's new place in the same pass.
    for (const Decoration& decoration : decorations_) {
        decoration.sprite->setPositionY(decoration.island->getPositionY() + decoration.heightAboveCentre);
    }
    for (CCLevelItem* item : buttonArray) {
        const float y = item->getPositionY();
        item->setVisible(y >= bottom - kCullingMargin && y <= top + kCullingMargin);
    }
}

void CCLevelsScene::onTouchesBegan(const Touches& touches) {
    const Vec2 point = touches.front().location;
    // Subtracting the path's y turns the touch into path coordinates: 300 on screen with the path
    // at -1100 is 1400.
    log("{:f} {:f}", point.x, point.y - levelLayer->getPositionY());
    hideTutorial();
}

/// The path lies above the map, so it has moved by now. A quick drag would outrun the scroll check.
void CCLevelsScene::onTouchesMoved(const Touches& /*touches*/) {
    followScroll();
}

void CCLevelsScene::onTouchesEnded(const Touches& /*touches*/) {
    hideTutorial();
}
