/*
 * Shows a notice as a coloured bar with a fitted label, driven by one action sequence that also
 * removes the bar at its end.
 */
#include "Desktop/NoticeBar.h"

#include "Engine/Engine.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr Color kBarColor{28, 27, 66, 235};
constexpr Size kBarSize{640, 76};
constexpr Size kTextRoom{600, 66};
constexpr float kSlideSeconds = 0.18f;

}  // namespace

void NoticeBar::show(const std::string& text, float seconds) {
    removeAllChildren();
    // The bar waits at the window's top edge and comes down by its own height, 76.
    const Vec2 hidden = windowSize().at(0, 1);
    auto* bar = add(LayerColor::create(kBarColor, kBarSize), hidden);

    auto* label = bar->add(Label::create(text, "Arial", 24), kBarSize.center());
    label->setDimensions({kTextRoom.width, 0});
    label->shrinkToFit(kTextRoom);

    bar->runAction(sequence({moveTo(kSlideSeconds, hidden - kBarSize.at(0, 1)), delay(seconds),
                             moveTo(kSlideSeconds, hidden), removeSelf()}));
}
