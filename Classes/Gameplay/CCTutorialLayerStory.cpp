// The tutorial layer as the first-run story: one picture after another, a tap at a time.

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/CCTutorialLayer.h"
#include "Platform/Android.h"
#include "UI/Look.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/Keys.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr char kJoinsPrevious[] = "item";  ///< The type of an element that comes without a tap.
constexpr float kLockSeconds = 0.1f;

/// A picture in the writable folder goes before the packaged one.
Sprite* loadStoryPicture(const std::string& image) {
    // The name keeps its "screen/" prefix in both places, so a replacement must lie in a folder of
    // that name under the writable path.
    const std::string name = "screen/" + image;
    if (Texture* own = Texture::loadUncached(files::writablePath() + name)) {
        return Sprite::createWithFrame(SpriteFrame::ofTexture(own));
    }
    return Sprite::create(name);
}

}  // namespace

Scene* CCTutorialLayer::GetScene() {
    auto* layer = engine::create<CCTutorialLayer>();
    layer->loadTutorialData();
    return Scene::createWith(layer);
}

// Runs once, from the first `loadTutorialData`, which takes a null `storyLayer` as the sign that
// nothing is set up yet. Pictures go into `storyLayer` while the button and the label hang on this
// layer, so clearing a page leaves both in place.
void CCTutorialLayer::beginStory() {
    const Size window = windowSize();
    isStoryMode = true;
    setFill(kBlack);
    storyLayer = add(Layer::create(), {});

    skipButton = add(CCButton::createScalable(res::kBtnBuy, this, [this](Ref*) { skipButtonCallback(); }),
                     window.at(0.87f, 0.95f));
    if (skipButton) skipButton->setText("Skip", res::kFont, 26);
    tapLabel = add(look::outlinedLabel("Tap to Continue", 32), window.at(0.5f, 0.1f));
    tapLabel->runAction(repeatForever(sequence({fadeOut(0.5f), fadeIn(0.5f)})));

    audio::playMusic(res::kSoundStorymusic);
    CCGameUtils::sharedManager()->hideAdmobBanner();
}

// Each call moves one id on from `currentStoryID`: at 3 it shows element 4, and if element 5 is an
// "item" on the same page it calls itself to show that too. The list should hold ids in ascending
// order, because showing element 4 may change `currentStoryPage`, against which element 5 is then
// compared.
void CCTutorialLayer::loadTutorialData() {
    if (hasStoryEnded) return;
    if (storyLayer) {
        ++storyTapCount;
    } else {
        beginStory();
    }
    isStoryLocked = true;

    bool shown = false;
    bool nextJoins = false;
    for (const TutorialData& element : CCGameUtils::sharedManager()->tutorialData) {
        if (element.getId() == currentStoryID + 1) {
            shown = showStoryElement(element);
            if (!shown) break;
        } else if (element.getId() == currentStoryID + 2 && element.getPageNumber() == currentStoryPage) {
            nextJoins = element.getType() == kJoinsPrevious;
        }
    }
    // Reached when no element has the next id, which is the normal end, and also when its picture
    // can't be loaded.
    if (!shown) return EndStoryMode();
    // Must come before the nested call, which would otherwise show the same element again.
    ++currentStoryID;
    if (nextJoins) loadTutorialData();
}

bool CCTutorialLayer::showStoryElement(const TutorialData& element) {
    // Pictures of one page pile up; the first element of another page clears them.
    if (element.getPageNumber() != currentStoryPage) {
        storyLayer->removeAllChildren();
        currentStoryPage = element.getPageNumber();
    }
    Sprite* picture = loadStoryPicture(element.getImage());
    if (!picture) return false;

    const auto inWindow = [](Vec2 fractions) { return windowSize().at(fractions.x, fractions.y); };
    storyLayer->add(picture, inWindow(element.getStartPoint()));
    // A start scale of 1 means no scaling at all: the end scale is then ignored.
    if (element.getStartScale() != 1) {
        picture->setScale(element.getStartScale());
        picture->runAction(scaleTo(element.getScaleDuration(), element.getEndScale()));
    }
    if (element.getStartPoint() != element.getEndPoint()) {
        picture->runAction(moveTo(element.getMoveDuration(), inWindow(element.getEndPoint())));
    }
    // Lifts the lock that `loadTutorialData` set before showing this element.
    runAfter(kLockSeconds, [this] { unlockStoryMode(); });
    return true;
}

void CCTutorialLayer::skipButtonCallback() {
    if (hasStoryEnded) return;
    // The doubled braces are fmt's escapes: after 3 counted taps the text is
    // {"button":"skip_tutorial","tap_count":"3"}.
    Android::SendEventFiredForFirebase("tap_skip_tutorial",
                                       fmt::format(R"({{"button":"skip_tutorial","tap_count":"{}"}})", storyTapCount));
    EndStoryMode();
}

void CCTutorialLayer::EndStoryMode() {
    // Sets the flag and tests its old value in one step, so a second call can't load the level
    // again.
    if (std::exchange(hasStoryEnded, true)) return;
    isStoryLocked = false;
    store::set(keys::kStoryDone, true);
    audio::stopMusic();
    CCGameUtils::addLoadingCover(this);
    runAfter(0.1f, [this] { callLevelScene(); });
    CCGameUtils::sharedManager()->showAdmobBanner();
}

void CCTutorialLayer::callLevelScene() {
    CCGameUtils::sharedManager()->showLoadingScreen();
    CCGameLayer::LoadLevelScene();
}
