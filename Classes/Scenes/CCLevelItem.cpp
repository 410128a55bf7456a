/*
 * Builds a level's button, and its stars if unlocked, then routes taps by the state it was built
 * with: unlocked to `levelDelegate`, locked to `levelSceneRef`. Both are plain pointers that the
 * owner sets, and a tap is ignored while its pointer is null.
 */
#include "Scenes/CCLevelItem.h"

#include "Scenes/CCLevelsScene.h"
#include "Scenes/Controls.h"
#include "Utilities/ResourceNames.h"

using namespace engine;

void CCLevelItem::LoadButtonValue(int levelNumber, bool locked, int stars) {
    levelButton = locked ? addButton(this, res::kLevelDisabled, &CCLevelItem::LockedItemCallback, {})
                         : addButton(this, res::kLevelSelButton, &CCLevelItem::PlayItemCallback, {});
    // The stars are placed by the button's height, so without a button there are none.
    if (!levelButton) return;
    levelButton->setText(std::to_string(levelNumber), res::kFont, 38);
    levelButton->setTag(levelNumber);
    if (!locked) addStars(stars);
}

void CCLevelItem::addStars(int earned) {
    constexpr float kScale = 0.8f;
    const float y = -5 - sizeOf(levelButton).height / 2;
    const auto addStar = [&](int number) {
        // With 2 earned, stars 1 and 2 are full; a count above 3 leaves all three empty.
        Sprite* star = pictureOrBlank(earned >= number && earned <= 3 ? res::kStar : res::kStarEmpty);
        star->setScale(kScale);
        // Centres the row: a 50 wide star gives x of -40, 0 and 40.
        return add(star, {(number - 2) * kScale * star->getWidth(), y});
    };
    star1Image = addStar(1);
    star2Image = addStar(2);
    star3Image = addStar(3);
}

void CCLevelItem::PlayItemCallback(Ref* sender) {
    if (levelDelegate) levelDelegate->playCallBack(sender);
}

void CCLevelItem::LockedItemCallback(Ref* sender) {
    if (levelSceneRef) levelSceneRef->LockedCallback(sender);
}
