// The pop-up's views of a level: won, failed, and its targets.

#include <array>

#include "Board/CCCandy.h"
#include "Engine/Engine.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Social/CCFriendsLevelStatusLayer.h"
#include "UI/CCPopup.h"
#include "UI/Look.h"
#include "UI/Motion.h"
#include "Utilities/Balances.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

struct Star {
    Vec2 place;  ///< From the frame's centre, in fractions of its size.
    int coins;   ///< What a level pays when this is its last star.
};
// A level pays only the entry of its last star, not the sum: two stars pay kStars[1].coins, 400.
constexpr std::array kStars{Star{{-0.3, 0.52}, 300}, Star{{0, 0.65}, 400}, Star{{0.3, 0.52}, 500}};
constexpr int kStarCount = kStars.size();
constexpr float kStarBeat = 0.4f;  ///< How long a star takes to land; the next one starts then.
// In degrees. Nothing turns a landed star back, so it rests at this angle over its upright empty
// star.
constexpr float kStarTilt = -17;

constexpr float kCompanionScale = 0.9f;
constexpr float kTargetScale = 1.1f;

}  // namespace

// Lays out the won view and pays for it in the same call, so a second call would add coins and
// score again. The empty stars go in first so that the full ones, added later at the same depth,
// cover them.
void CCPopup::SetGameOverPopup(int stars, int score, int /*unused*/) {
    audio::playEffect(res::kSoundCorrect);
    for (int index = 0; index < kStarCount; ++index) addStar(res::kResultStarEmpty, index);
    // The range also keeps kStars[stars - 1] inside the array. With 0 stars no coins are paid and
    // no full star appears, but the score below still counts.
    if (stars >= 1 && stars <= kStarCount) {
        SetUpStar1Animation();
        if (stars >= 2) SetUpStar2Animation();
        if (stars >= 3) SetUpStar3Animation();
        ShowStar1Animation();
        const int coins = kStars[stars - 1].coins;
        balances::add(keys::kCoins, coins);
        analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, coins, "LevelComplete",
                                 fmt::format("star{}", stars));
    }
    balances::add(keys::kTotalScore, score);

    close->setVisible(true);
    close->setPosition(fromFrameCentre(0.58f, 0.62f));
    // Must follow the payment above, because the label reads the stored coins once: 100 coins
    // before and two stars show x 500.
    addCoinCounter();
    SetTitle("");
    SetDescription(std::to_string(score));
    mDescription->setPosition(fromFrameCentre(0, 0.15f));

    const Size window = windowSize();
    const float buttonsY = fromFrameCentre(0, -0.7f).y;
    replaceOkButton(res::kNextBut2, &CCPopup::PlayCallback, {0.4f * window.width, buttonsY});
    replayButton = addButton(res::kReplayBut, &CCPopup::ReplayCallback, {0.6f * window.width, buttonsY});
    if (Node* companion = addCompanion("Won")) companion->setPosition(window.at(0.2f, 0.45f));
}

void CCPopup::addCoinCounter() {
    coinLabel = look::label(fmt::format(" x {}", store::getInt(keys::kCoins)), 32);
    coinSprite = Sprite::createWithPicture(res::kCoin);
    const Vec2 centre = fromFrameCentre(0, -0.23f);
    // The coin stands half of both widths to the left of the label's centre, so the two touch: a
    // label of 100 and a coin of 40 give 70, which is 50 + 20.
    popupLayer->add(coinSprite.get(), centre - Vec2{(coinLabel->getWidth() + coinSprite->getWidth()) / 2, 0}, kViewZ);
    popupLayer->add(coinLabel.get(), centre, kViewZ);
}

// Null when the skeleton can't be created, so callers check before they place it. The scale is set
// here because standBesideFrame measures with it.
Node* CCPopup::addCompanion(std::string_view animation) {
    auto* companion = SkeletonAnimation::create(res::kCompanionSkeleton, res::kCompanionAtlas, 0.5f);
    if (!companion) return nullptr;
    companion->setScale(kCompanionScale);
    companion->setAnimation(1, animation, true);
    popupLayer->addChild(companion, kCharacterZ);
    return companion;
}

Sprite* CCPopup::addStar(const char* picture, int index) {
    const Vec2 place = kStars[index].place;
    return add(Sprite::createWithPicture(picture), fromFrameCentre(place.x, place.y), kViewZ);
}

void CCPopup::SetUpStar1Animation() {
    star1 = addStar(res::kResultStarFull, 0);
    star1->setScale(1.5f);
    // The moves cancel out, x 10 - 20 + 20 - 10 and y 20 - 10 + 0 - 10, so the shaken star ends
    // where it began. A changed step needs a matching change in another. The moves of the next
    // sequence cancel in the same way.
    star1->runAction(sequence({scaleTo(0.5f, 1), moveBy(0.1f, {10, 20}), moveBy(0.05f, {-20, -10}),
                               moveBy(0.1f, {20, 0}), moveBy(0.1f, {-10, -10})}));
    star1->runAction(sequence({scaleTo(kStarBeat, 1), call([this] { ShowStar1Animation(); }), moveBy(0.1f, {2, 4}),
                               moveBy(0.05f, {-4, -2}), moveBy(0.05f, {4, 0}), moveBy(0.05f, {-2, -2})}));
    star1->runAction(sequence({fadeIn(0.8f), rotateBy(kStarBeat, kStarTilt)}));
}

void CCPopup::SetUpStar2Animation() {
    setUpLaterStar(star2, 1, &CCPopup::ShowStar2Animation);
}

void CCPopup::SetUpStar3Animation() {
    setUpLaterStar(star3, 2, &CCPopup::ShowStar3Animation);
}

// The star waits one beat for each index: index 1 starts at 0.4 s and lands at 0.8 s, index 2
// lands at 1.2 s. It is transparent during the wait, then the zero-second fade and scale make it
// appear at once at 3.5 times its size. `star` is the member itself, because the burst method
// reads that member when the star lands.
void CCPopup::setUpLaterStar(RefPtr<Sprite>& star, int index, void (CCPopup::*burst)()) {
    star = addStar(res::kResultStarFull, index);
    star->setOpacity(0);
    star->runAction(
        sequence({delay(kStarBeat * static_cast<float>(index)), fadeIn(0), scaleTo(0, 3.5f),
                  spawn({scaleTo(kStarBeat, 1), rotateBy(kStarBeat, kStarTilt)}), call(std::bind_front(burst, this))}));
}

void CCPopup::ShowStar1Animation() {
    showBurst(star1, 30, res::kSoundAchievementStar1);
}

void CCPopup::ShowStar2Animation() {
    showBurst(star2, -30 / 1.4f, res::kSoundAchievementStar2);
}

void CCPopup::ShowStar3Animation() {
    showBurst(star3, 30 / 1.8f, res::kSoundAchievementStar3);
}

void CCPopup::showBurst(Sprite* star, float degreesPerSecond, const char* sound) {
    audio::playEffect(sound);
    Sprite* burst = add(Sprite::createWithPicture(res::kBlastCircle), star->getPosition(), kViewZ);
    if (!burst) return;
    star->setZOrder(kViewZ);  // Back above its burst.
    burst->setScale(0);
    burst->runAction(sequence({scaleTo(1, 4), call([this, burst, star] {
                                   UpdateStarToNormal(burst, star);
                                   removeSelf(burst);
                               })}));
    // The sequence above removes the burst after 1 s, so this fade is cut off with about a sixth
    // of the opacity left, and the endless spin stops with the node.
    burst->runAction(fadeOut(1.2f));
    burst->runAction(motion::spin(degreesPerSecond));
}

void CCPopup::UpdateStarToNormal(Node* /*burst*/, Sprite* star) {
    star->setFrame(SpriteFrame::ofPicture(res::kResultStarFull));
}

void CCPopup::SetGameOverFailPopup() {
    SetTitle("");
    mDescription->setPosition({1.03f * background->getPositionX(), background->getPositionY()});
    close->setVisible(true);
    replaceOkButton(res::kBtnOk, &CCPopup::ReplayCallback, fromFrameCentre(0, -0.62f));
    okButton->setText(CCLocalizedString("Restart"), res::kFont, 32);
    if (Node* companion = addCompanion("Failed")) standBesideFrame(companion);
}

// The lift is a quarter of the scaled height, so the scale must be set before the call: a height
// of 400 at scale 0.9 stands 90 above the frame's centre.
void CCPopup::standBesideFrame(Node* character) const {
    const float lift = 0.25f * character->getHeight() * character->getScale();
    character->setPosition({0.12f * windowSize().width, background->getPositionY() + lift});
}

void CCPopup::ShowTargetProgress(const CandyTargets& targets, int level, bool /*unused*/) {
    const bool isLevelStart = popupType == EPopupLevelStart;
    if (isLevelStart) {
        characterSprite = popupLayer->add(Sprite::create(res::kCharacterWin), {}, kCharacterZ);
        if (characterSprite) standBesideFrame(characterSprite);
    }

    const Size frame = background->getContentSize();
    Vec2 position = isLevelStart ? frame.at(0.25f, 0.45f) : frame.at(0.3f, 0.6f);
    for (const auto& [kind, count] : targets) {
        addTarget(kind, count, position);
        // In a frame 600 wide, two targets give a step of 0.8 * 600 / 3 = 160, so at a level's
        // start the pieces stand at x 150 and 310. These are the frame's own coordinates, since
        // addTarget adds to the background.
        position.x += 0.8f * frame.width / static_cast<float>(targets.size() + 1);
    }

    if (isResult()) return;
    if (auto* friends = add(CCFriendsLevelStatusLayer::create(), {}, 300)) {
        friends->populateLevelStatus(CCGameUtils::sharedManager()->getFriendsScoreDictionary(), level);
    }
}

void CCPopup::addTarget(ECandyType kind, int count, Vec2 position) {
    Sprite* icon = background->add(Sprite::create(CCCandy(kind).getSpriteName()), position, 10);
    if (!icon) return;
    icon->setScale(kTargetScale);

    // Half of the scaled width and 0.4 of the unscaled height: for an icon of 80 by 80 the corner
    // lies 44 right of its centre and 32 below.
    const Vec2 corner = position + icon->getContentSize().at(kTargetScale / 2, -0.4f);
    if (count == 0) {
        background->add(Sprite::createWithPicture(res::kTick), corner + Vec2{5, 0}, 20);
        return;
    }
    background->add(look::label(std::to_string(count), 28), corner + Vec2{3, 0}, 20);
    // The outline keeps the digits readable where they lie on a piece that fills its cell.
    background->add(look::label(std::to_string(count), 28, kBlack), corner, 20)->enableStroke(kWhite, 2);
}
