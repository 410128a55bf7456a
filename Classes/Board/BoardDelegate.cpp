/*
 * Climbs three parents from a piece's sprite to the board layer, and gives null when the climb
 * ends early or elsewhere.
 */
#include "Board/BoardDelegate.h"

BoardDelegate* BoardDelegate::of(const CCCandy& candy) {
    engine::Node* node = candy.sprite.get();
    for (int generation = 0; generation < 3 && node; ++generation) node = node->getParent();
    return dynamic_cast<BoardDelegate*>(node);
}
