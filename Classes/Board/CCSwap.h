#pragma once

#include "Board/CCCandy.h"

/// Two pieces that change places. The model may keep the record, so make it with `engine::makeRef<CCSwap>(a, b)`.
class CCSwap : public engine::Ref {
public:
    CCSwap() = default;
    CCSwap(CCCandy* moved, CCCandy* neighbour) : candyA(moved), candyB(neighbour) {}

    /// The same two pieces, in either order.
    bool isCandyEqual(const CCSwap* other) const {
        return (candyA == other->candyA && candyB == other->candyB) ||
               (candyA == other->candyB && candyB == other->candyA);
    }

    engine::RefPtr<CCCandy> candyA;  ///< The piece being moved.
    engine::RefPtr<CCCandy> candyB;  ///< Its neighbour.
};

using SwapList = std::vector<engine::RefPtr<CCSwap>>;
