/*
 * Puts single widgets on a test stage and checks how they look and what they do with input:
 * buttons, modal layers, toasts, the spinner, page dots and sound switches. Most checks look at
 * the child nodes a widget shows, or at the stage's counters for input that went through. Where a
 * widget moves or animates, the sandbox has to run before the new state can be seen.
 */
#include "Tests/Classes/UI/Stage.h"
#include "UI/CCActivityIndicator.h"
#include "UI/CCButton.h"
#include "UI/CCPageControl.h"
#include "UI/ModalLayer.h"
#include "UI/Notification.h"
#include "UI/SoundSwitch.h"
#include "Utilities/Keys.h"

using namespace engine;

namespace {

using Widgets = Stage;
constexpr Vec2 kSpot{320, 500};

TEST_F(Widgets, AButtonRunsEveryTapOnItsPictureOrTitleButClicksOnlyOnce) {
    std::vector<Ref*> senders;
    CCButton* button = CCButton::createScalable(res::kBtnOk, nullptr, [&](Ref* sender) { senders.push_back(sender); });
    scene->add(button, kSpot)->setText("OK", res::kFont, 30);
    // Lies 40 percent of the touch area's width to the side of the centre, past the title but
    // still on the picture. This is why the first tap reports the title as sender and the next two
    // report the menu item.
    const Vec2 besideTitle = kSpot + button->getTouchArea().at(0.4f, 0);

    for (Vec2 point : {kSpot, besideTitle, besideTitle}) tap(point);
    EXPECT_TRUE(button->getMenuItem()->getSelectedImage()->isVisible());
    button->setEnabled(false);
    // These taps must leave the list at three senders, as the button is disabled by now.
    for (Vec2 point : {kSpot, besideTitle}) tap(point);

    EXPECT_THAT(senders, testing::ElementsAre(button->getButtonText(), button->getMenuItem(), button->getMenuItem()));
    EXPECT_EQ(CCButton::of(senders.front()), button);
    // Three taps with no time between them give three callbacks but a single click sound.
    EXPECT_EQ(timesPlayed(res::kSoundButton1), 1);
}

TEST_F(Widgets, ADisabledButtonShowsItsPictureFadedAndTakesNoTaps) {
    int taps = 0;
    CCButton* button = scene->add(CCButton::createScalable(res::kBtnOk, nullptr, [&](Ref*) { ++taps; }), kSpot);
    const MyMenuItem* item = button->getMenuItem();
    const auto shown = [item]() -> const Sprite* {
        const Sprite* picture = nullptr;
        for (const RefPtr<Node>& child : item->getChildren()) {
            if (!child->isVisible()) continue;
            // Exactly one picture may show at a time; a normal and a faded one together would be
            // drawn over each other.
            EXPECT_EQ(picture, nullptr) << "more than one picture shows";
            picture = dynamic_cast<const Sprite*>(child.get());
        }
        return picture;
    };
    const auto* normal = static_cast<const Sprite*>(button->getNormalImage());

    button->setEnabled(false);
    tap(kSpot);
    const Sprite* faded = shown();
    ASSERT_NE(faded, nullptr);
    EXPECT_NE(faded, normal);
    EXPECT_EQ(faded->getOpacity(), 125);
    // The faded picture is a different node, but it has the same frame and the same box, so the
    // button neither changes nor moves when it is disabled.
    EXPECT_EQ(faded->getFrame().name, normal->getFrame().name);
    EXPECT_EQ(faded->getWindowBox(), normal->getWindowBox());
    EXPECT_EQ(taps, 0);

    button->setEnabled(true);
    EXPECT_EQ(shown(), normal);
    EXPECT_EQ(normal->getOpacity(), 255);
    tap(kSpot);
    EXPECT_EQ(taps, 1);

    // A new picture brings its own faded look.
    button->setPicture(res::kMusicon);
    button->setEnabled(false);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getOpacity(), 125);
    EXPECT_EQ(shown()->getFrame().name, static_cast<const Sprite*>(button->getNormalImage())->getFrame().name);
}

TEST_F(Widgets, AScaledButtonKeepsItsPlaceItsTitleAndItsTouchArea) {
    int taps = 0;
    CCButton* button = scene->add(CCButton::createScalable(res::kBtnOk, nullptr, [&](Ref*) { ++taps; }), {});
    button->setText("A title far too long for any button", res::kFont, 30);
    // A title that is too long is shrunk to three quarters of the button's width.
    EXPECT_NEAR(button->getButtonText()->getBoundingBox().size.width, 0.75f * button->getWidth(), 0.01);

    button->setScale(0.5f);
    button->setPositionRelative(kSpot);
    // The area is given in the button's own units. At scale 0.5 a height of 400 covers 200 on
    // screen, 100 to each side of the centre, so the tap at 95 hits and the one at 105 misses.
    button->setTouchArea({400, 400});
    EXPECT_NEAR(button->getNormalImage()->getWindowBox().center().distanceTo(kSpot), 0, 0.01);
    tap(kSpot + Vec2{0, 95});
    tap(kSpot + Vec2{0, 105});
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, AModalLayerLetsNothingThroughAndClosesOnce) {
    struct Panel : ModalLayer {
        // A refused slideOut would add 100, so a total of 1 means one accepted close and no
        // further call from the other back key.
        void closeButtonCallback(Ref*) override { closings += slideOut() ? 1 : 100; }
        int closings = 0;
    };
    const RefPtr<Panel> panel = scene->add(create<Panel>(), {-640, 0});  // Still sliding in.

    tap(kSpot);
    pressBack();
    Sandbox::run(0.9);
    tap(kSpot);
    pressBack();
    EXPECT_EQ(panel->closings, 1);
    EXPECT_EQ(touchesBeneath + keysBeneath, 0);

    Sandbox::run(0.2);
    // The panel has left by now, and the same tap that it swallowed before reaches the scene.
    tap(kSpot);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(touchesBeneath, 1);
}

TEST_F(Widgets, ToastsTakeTurnsAndOutliveTheScene) {
    Notification* toast = Notification::getInstance();
    const auto shown = [toast] {
        // A hidden toast counts as no text, whatever its label still holds.
        return toast->isVisible() ? static_cast<Label*>(toast->getChildren().at(0).get())->getString() : "";
    };
    toast->show("first", 1);
    toast->show("second", 0);

    Sandbox::run(1.3);
    EXPECT_EQ(shown(), "first");
    // The second toast is still waiting at this point and has to appear over a scene that did not
    // exist when it was requested.
    director::replaceScene(Scene::create());
    Sandbox::run(0.3);
    EXPECT_EQ(shown(), "second");
    Sandbox::run(0.3);
    EXPECT_EQ(shown(), "");
}

TEST_F(Widgets, TheSpinnerShowsOnlyWhileItTurns) {
    CCActivityIndicator* spinner = scene->add(CCActivityIndicator::create(), kSpot);
    const auto* picture = static_cast<Sprite*>(spinner->getChildren().at(0).get());
    EXPECT_FALSE(picture->isVisible());

    spinner->startAnimating();
    // A second start must not stack another animation on the picture, which would leave two
    // running actions.
    spinner->startAnimating();
    Sandbox::run(1.2 + 0.35);
    EXPECT_EQ(picture->runningActionCount(), 1u);
    EXPECT_EQ(picture->getFrame().name, "ccactivityindicator_4.png");

    spinner->stopAnimating();
    EXPECT_FALSE(picture->isVisible());
}

TEST_F(Widgets, TheFullPageDotFollowsOnlyPagesThatExist) {
    CCPageControl* dots = CCPageControl::create();
    dots->setHidesForSinglePage(true);
    dots->setNumberOfPages(1);
    EXPECT_FALSE(dots->isVisible());

    dots->setNumberOfPages(3);
    // With three pages the valid numbers are 0 to 2. Page 2 is taken, while 3 and -1 leave the
    // full dot where it is.
    for (int page : {2, 3, -1}) dots->setCurrentPage(page);
    EXPECT_TRUE(dots->isVisible());
    ASSERT_EQ(dots->getChildren().size(), 4u);
    // The first three children are the page dots and the fourth is the full dot, which lies on top
    // of the current one.
    EXPECT_EQ(dots->getChildren()[3]->getPosition(), dots->getChildren()[2]->getPosition());
}

TEST_F(Widgets, ASoundSwitchSilencesAnyVolumeAndRemembersIt) {
    audio::setMusicVolume(0.4f);
    SoundSwitch::kMusic.toggle();
    // Raises the volume behind the switch's back, so that the 0 below can come only from the
    // remembered setting. The effects switch was never toggled and keeps full volume.
    audio::setMusicVolume(1);

    SoundSwitch::kMusic.restore();
    SoundSwitch::kEffects.restore();
    EXPECT_EQ(audio::musicVolume(), 0);
    EXPECT_EQ(audio::effectsVolume(), 1);
}

}  // namespace
