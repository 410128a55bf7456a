// What opens over the map, and the tutorials that point at it the first time.

#include <algorithm>
#include <array>

#include "Challenges/LevelChallenge.h"
#include "Challenges/MissionScene.h"
#include "Challenges/StarChallenge.h"
#include "Engine/Engine.h"
#include "Platform/Android.h"
#include "Platform/Share.h"
#include "Scenes/CCLevelsScene.h"
#include "Scenes/Controls.h"
#include "Social/FacebookManager.h"
#include "Store/SlotMachine.h"
#include "UI/Look.h"
#include "UI/Motion.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr char kFriendsOnFirstIslands[] = "KeyOfFacebookFriends";

// One row for each feature that has a tutorial. ShowTutorialFor finds the row by its screen, sends
// both events, uses the text as a key for the localized string and asks the getter for the button
// to point at.
struct Tutorial {
    ETutorialScreen screen;
    const char* cloudEvent;
    const char* name;
    const char* designEvent;
    const char* text;
    // A getter and not a button, because the table is constant and shared, while the buttons
    // belong to one particular map.
    CCButton* (CCLevelsScene::*button)() const;
};

constexpr std::array kTutorials{
    Tutorial{ETutorialScreenFreeSpin, "tut_Free_Spin", "Free Spin", "Tutorial:Spin:Complete", "FreeSpin",
             &CCLevelsScene::getSlotMachineButton},
    Tutorial{ETutorialScreenStarChallenge, "tut_Star_Challenge", "Star Challenge", "Tutorial:StarChallenge:Start",
             "StarChallenge", &CCLevelsScene::getStarChallengeButton},
    Tutorial{ETutorialScreenLevelChallenge, "tut_Level_Challenge", "Level Challenge", "Tutorial:LevelChallenge:Start",
             "CookieChallenge", &CCLevelsScene::getLevelsChallengeButton},
};

}  // namespace

// The wheel, the challenges and the missions

/// The player has followed the badge or the tutorial, so both go.
void CCLevelsScene::beginFeature(RefPtr<Sprite>& badgeImage, RefPtr<Label>& badgeText) {
    // The exchange empties the caller's field first, while the returned reference keeps the sprite
    // alive until it has left its parent. A second call finds null and does nothing.
    if (badgeImage) std::exchange(badgeImage, nullptr)->removeFromParent();
    if (badgeText) std::exchange(badgeText, nullptr)->removeFromParent();
    hideTutorial();
}

void CCLevelsScene::ShowSlotMachine(Ref* /*sender*/) {
    // Levels above highestLevel_ are locked, so a value of 20 means level 20 is open but not yet
    // cleared. The wheel opens at 21. The return comes before beginFeature, so a locked tap leaves
    // the badge and the tutorial in place.
    if (highestLevel_ <= kWheelUnlocksAbove) {
        analytics::designEvent("SlotMachineLocked", highestLevel_);
        return showMessage("Locked!!!", fmt::format("Clear level {} to enable Slot Machine.", kWheelUnlocksAbove));
    }
    analytics::designEvent("SlotMachine", highestLevel_);
    beginFeature(slotNotifImage, slotNotifText);
    slotMachineLayer = add(SlotMachine::create(), {}, kModalZ);
    if (slotMachineLayer && hasFreeSpin()) slotMachineLayer->SetIsFreeSpin(true);
}

void CCLevelsScene::ShowLevelsChallenge(Ref* /*sender*/) {
    analytics::designEvent("LevelChallengeScreen");
    Android::SendScreenEntered("Level Challenge");
    beginFeature(levelNotifImage, levelNotifText);

    auto* challenge = make<LevelChallenge>();
    // Set between make and init so that init already finds the flag. If init fails,
    // levelChallengeLayer keeps the instance it had, though the badge has gone by then.
    challenge->setShowRewardTutorial(true);
    if (!challenge->init()) return;
    levelChallengeLayer = add(challenge, {}, kLevelChallengeZ);
    motion::slideIn(challenge->getHolderLayer(), 0.8f);
}

void CCLevelsScene::ShowStarsChallenge(Ref* /*sender*/) {
    analytics::designEvent("StarChallengeScreen");
    Android::SendScreenEntered("Star Challenge");
    beginFeature(coinNotifImage, coinNotifText);

    StarChallenge* challenge = StarChallenge::create(totalStars_);
    if (!challenge) return;
    // The instance from LoadLateUIForLevelScreen gets no such call, as it is kept unshown to
    // answer whether a reward waits. The one shown here is new, and takes its place in the field.
    challenge->SetUpUI();
    starChallengeLayer = add(challenge, {}, kModalZ);
    motion::slideIn(challenge->getHolderLayer(), 1.2f);
}

void CCLevelsScene::MissionCallback(Ref* sender) {
    hideTutorial();
    // Starts six tenths of a window to the left and slides to the origin in half a second.
    missionLayer = add(engine::create<MissionScene>(), windowSize().at(-0.6f, 0), kCoverZ);
    if (!missionLayer) return;
    missionLayer->runAction(ease(moveTo(0.5f, {}), backInOut()));
    missionLayer->setMiniList(false);

    // The sender picks the screen. One that is neither of the two tabs leaves the layer open
    // without choosing either.
    const CCButton* button = CCButton::of(sender);
    if (button == travelButton) {
        missionLayer->ShowTravelScreen(sender);
        analytics::designEvent("TravelScreen");
    } else if (button == rankingButton) {
        missionLayer->ShowRankingScreen(sender);
        analytics::designEvent("RankingScreen");
    }
}

void CCLevelsScene::AchievementButtonCallback(Ref* /*sender*/) {
    analytics::designEvent("Achievements");
    Share::showAchievements();
}

// Tutorials

void CCLevelsScene::addTutorialLayer() {
    const Size window = windowSize();
    const Vec2 centre = window.at(0.5f, 0.4f);
    tutorialLayer = add(LayerColor::create(kClear), {}, kTutorialZ);
    // Built once and kept hidden. ShowTutorialFor fills and reveals it, and hideTutorial hides it
    // without a null test, so this must run before any touch or feature button is handled.
    tutorialLayer->setVisible(false);
    tutorialLayerGradient = tutorialLayer->add(
        LayerColor::create({10, 10, 10, 10}, {window.width * 0.8, window.height * 0.2}), window.at(0.1f, 0.65f));
    tutorialBg = tutorialLayer->add(pictureOrBlank(res::kTutorialPopup), centre);
    tutorialLabel = tutorialLayer->add(look::label("", 30, kBlack), centre);
    tutorialLabel->setDimensions({window.width * 0.65, 0});
    // The text wraps at 65% of the window's width, and is then held to three quarters of the
    // picture's height, so that longer translations still fit.
    tutorialLabel->shrinkToFit({0, tutorialBg->getHeight() * 0.75f});
}

bool CCLevelsScene::showDueTutorial() {
    // An unset flag reads as true, meaning still to show. The flag is cleared only after the
    // tutorial was shown, so one that is not due yet keeps its turn for a later visit.
    const auto showOnce = [this](const char* stillToShow, bool isDue, ETutorialScreen screen) {
        if (!isDue || !store::getBool(stillToShow, true)) return false;
        ShowTutorialFor(screen);
        store::set(stillToShow, false);
        return true;
    };
    // The order is the priority: || stops at the first tutorial shown, and the others keep their
    // flags.
    return showOnce("KeyOFTutorialFreeSpin", hasFreeSpin(), ETutorialScreenFreeSpin) ||
           showOnce("KeyOFTutorialLevelChallenge", isLevelRewardDue(), ETutorialScreenLevelChallenge) ||
           showOnce("KeyOFTutorialStarChallenge", isStarRewardDue(), ETutorialScreenStarChallenge);
}

void CCLevelsScene::ShowTutorialFor(ETutorialScreen screen) {
    if (screen == ETutorialScreenHide) {
        tutorialLayer->setVisible(true);
        tutorialLabel->setVisible(false);
        tutorialBg->setVisible(false);
    }
    const auto tutorial = std::find_if(kTutorials.begin(), kTutorials.end(),
                                       [screen](const Tutorial& entry) { return entry.screen == screen; });
    if (tutorial == kTutorials.end()) return;

    // Doubled braces are literal ones to fmt, so the free spin row sends {"tut":"Free Spin"}.
    Android::SendEventFiredForFirebase(tutorial->cloudEvent, fmt::format(R"({{"tut":"{}"}})", tutorial->name));
    analytics::designEvent(tutorial->designEvent);
    tutorialLayer->setVisible(true);
    tutorialLabel->setString(CCLocalizedString(tutorial->text));

    const CCButton* button = (this->*tutorial->button)();
    // Without a button the text still shows, just with no arrow.
    if (!button) return;
    Sprite* arrow = pictureOrBlank(res::kArrow);
    // tutorialLayer lies at the map's origin, so the button's position on the map serves here
    // unchanged. As a child of that layer, the arrow disappears with it.
    tutorialLayer->add(arrow, motion::arrowPointAbove(button->getPosition(), sizeOf(button).height, arrow));
    arrow->runAction(motion::bobArrow());
}

void CCLevelsScene::hideTutorial() {
    tutorialLayer->setVisible(false);
}

// Friends

void CCLevelsScene::onFriendsScoreFetched(const CustomEvent& /*event*/) {
    const auto scores = FacebookManager::sharedManager()->getLavelStatusOfFriends();
    // Counts friends whose score lies from 1 to the number of points in the level map. With 60
    // points, scores of 0, 12, 60 and 75 give 2. std::ssize is signed, which keeps the comparison
    // with a signed score sound.
    const auto count = std::count_if(scores.begin(), scores.end(), [this](const auto& score) {
        return score->getScore() >= 1 && score->getScore() <= std::ssize(levelDictionary.points);
    });
    store::set(kFriendsOnFirstIslands, static_cast<int>(count));
}
