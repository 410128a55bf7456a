/*
 * Builds the board that the challenge panels share and shows their prizes over it. The board's
 * parts go on `holderLayer`, so they move as one, while a prize is added to the panel itself.
 */
#include "Challenges/ChallengePanel.h"

#include "Engine/Engine.h"
#include "UI/CCButton.h"
#include "UI/RewardOverlay.h"
#include "Utilities/ResourceNames.h"

using namespace engine;
using namespace engine::actions;

void ChallengePanel::addBoard(std::string_view titlePicture, Vec2 closeAt) {
    const Size window = windowSize();
    holderLayer = add(Layer::create(), {});
    background = holderLayer->add(Sprite::createWithPicture(res::kBgMission), window.center());
    titleImage = holderLayer->add(Sprite::createWithPicture(titlePicture), window.at(0.5f, 0.8f));

    // Without the board's picture the window's size stands in, so there is still a close button.
    const Size board = background ? background->getContentSize() : window;
    holderLayer->add(
        CCButton::createScalable(res::kBtnBack2, this, [this](Ref* sender) { closeButtonCallback(sender); }),
        window.center() + board.at(closeAt.x, closeAt.y));
}

void ChallengePanel::present(RewardOverlay* prize) {
    addChild(prize);
    // The prize removes itself when its time is over, so the caller has nothing to clean up.
    prize->runAction(sequence({delay(RewardOverlay::kSeconds), removeSelf()}));
}
