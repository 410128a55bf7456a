/*
 * Checks presses on menu items, from the finger going down to the callback. Touches go through the
 * stage's helpers, which play a frame after each phase, and the outcome is read from a press
 * counter and from which of the item's two pictures is visible. The fixture keeps its own
 * references to the item and the menu, so tests can take either off the stage and put it back.
 */
#include "Engine/widgets/Menu.h"

#include "Tests/Engine/EngineStage.h"

using namespace engine;

namespace {

constexpr Vec2 kOnButton{200, 300};
// The button is 100 wide, so 200 to its right is well outside it.
constexpr Vec2 kBeside{400, 300};

class Menus : public EngineStage {
protected:
    Menus() { scene->add(menu.get(), kOnButton); }

    bool looksPressed() const { return item->getSelectedImage()->isVisible() && !item->getNormalImage()->isVisible(); }

    int presses = 0;
    RefPtr<MenuItemSprite> item = MenuItemSprite::create(
        LayerColor::create(kWhite, {100, 50}), LayerColor::create(kBlack, {100, 50}), [this](Ref*) { ++presses; });
    // Has to be declared after the item, which it is built from.
    RefPtr<Menu> menu = Menu::create({item});
};

TEST_F(Menus, AnItemFiresOnlyWhenTheFingerLiftsOnIt) {
    down(kOnButton);
    EXPECT_TRUE(looksPressed());
    move(kBeside);
    EXPECT_FALSE(looksPressed());
    up(kBeside);
    down(kBeside);
    up(kOnButton);
    down(kOnButton);
    // Three misses so far: slid off, slid on from outside, and pressed then lifted elsewhere.
    up(kBeside);
    EXPECT_EQ(presses, 0);

    down(kOnButton);
    move(kBeside);
    move(kOnButton);
    up(kOnButton);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(looksPressed());
}

TEST_F(Menus, TheTopmostUsableItemTakesTheTouchFromEverythingBeneath) {
    int heardBeneath = 0;
    int upperPresses = 0;
    scene->listen(AllAtOnceTouches{.began = [&](const Touches&) { ++heardBeneath; }});
    auto* upper = menu->add(MenuItem::create({20, 20}, [&](Ref*) { ++upperPresses; }), {});

    tap(kOnButton);
    upper->setEnabled(false);
    tap(kOnButton);
    item->setVisible(false);
    tap(kOnButton);
    // One tap each: the upper item, the one below once the upper is disabled, and the scene's
    // listener once that one is hidden.
    EXPECT_EQ(std::tuple(upperPresses, presses, heardBeneath), std::tuple(1, 1, 1));
}

TEST_F(Menus, APressThatIsInterruptedFiresNothingAndLeavesTheButtonUsable) {
    const std::pair<const char*, std::function<void()>> interruptions[]{
        {"item disabled", [&] { item->setEnabled(false); }}, {"item hidden", [&] { item->setVisible(false); }},
        {"item removed", [&] { item->removeFromParent(); }}, {"menu disabled", [&] { menu->setEnabled(false); }},
        {"menu hidden", [&] { menu->setVisible(false); }},   {"menu removed", [&] { menu->removeFromParent(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        presses = 0;
        down(kOnButton);
        interrupt();
        Sandbox::run();
        up(kOnButton);
        EXPECT_EQ(presses, 0);

        // Undoes whichever interruption ran; the other calls repeat a state that already holds.
        item->setEnabled(true);
        item->setVisible(true);
        menu->setEnabled(true);
        menu->setVisible(true);
        if (!item->getParent()) menu->addChild(item);
        if (!menu->getParent()) scene->addChild(menu);
        // Making the item usable again must not bring the old press back.
        EXPECT_FALSE(looksPressed());
        tap(kOnButton);
        EXPECT_EQ(presses, 1);
    }
}

TEST_F(Menus, ACallbackMayDestroyItsOwnMenu) {
    const WeakPtr<Menu> watched = menu.get();
    item->setCallback([this](Ref*) {
        // Replaces the callback while it is running, so the menu must keep the running one alive
        // until it returns.
        item->setCallback(nullptr);
        menu->removeFromParent();
        item = nullptr;
        menu = nullptr;
    });
    tap(kOnButton);
    EXPECT_EQ(watched.get(), nullptr);
}

}  // namespace
