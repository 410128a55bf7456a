/*
 * Builds the shared score record on first use and sets its counters back to zero.
 */
#include "Gameplay/CCScores.h"

using namespace engine;

CCScores* CCScores::sharedScores() {
    static const RefPtr<CCScores> record = makeRef<CCScores>();
    return record;
}

void CCScores::reset() {
    bonusPoints = scoreValue = passValue = coins = hearts = numberOfMoves = 0;
    result = isGameDone = false;
}
