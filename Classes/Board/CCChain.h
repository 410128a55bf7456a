#pragma once

#include "Board/CCCandy.h"

/// One match: the pieces that leave the board together, and what they are worth.
class CCChain : public engine::Ref {
public:
    void addCandy(CCCandy* candy) { candies.emplace_back(candy); }

    CandyList candies;  ///< In scan order. A piece may be listed twice, and in several chains.
    PROPERTY(EChainType, chainType, ChainType);
    PROPERTY(int, score, Score);
};

using ChainList = std::vector<engine::RefPtr<CCChain>>;
