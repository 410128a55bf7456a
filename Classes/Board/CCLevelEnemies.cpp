// How enemies enter the board, and what they do after every turn.

#include "Board/BoardDelegate.h"
#include "Board/BoardTables.h"
#include "Board/CCLevel.h"
#include "Engine/audio/Audio.h"
#include "Utilities/ResourceNames.h"

using namespace board;
using namespace engine;

namespace {

// Changes colour pieces at the bottom of the board into queued enemies when a countdown meets the
// moves left, and later gives the active ones their step. The step is drawn first; then the enemy
// changes places with a plain piece, or a mouse may eat it instead, while a gingerbread in the
// last row ends the game. Replays depend on the order of the random draws, so a draw must not be
// added, dropped or moved past a return.
constexpr int kShortestEnemyInterval = 2;
constexpr int kSidewaysOneIn = 4;
constexpr int kMealOneIn = 2;

/// +1 or -1 from that row or column, staying on the board. It takes one draw even where there is no choice.
int drawStepFrom(int line) {
    std::vector<int> steps;
    if (line < kLastLine) steps.push_back(1);
    if (line > 0) steps.push_back(-1);
    return steps[draw(static_cast<int>(steps.size()))];
}

// The sideways draw precedes the gingerbread test, so a gingerbread uses one draw too. Its step up
// is not checked against the edge; moveEnemy handles the last row.
Cell drawStep(const CCCandy& enemy) {
    const bool sideways = draw(kSidewaysOneIn) == 0;
    if (enemy.getIsEnemyGingerBread()) return {0, 1};
    return sideways ? Cell{drawStepFrom(enemy.getColumn()), 0} : Cell{0, drawStepFrom(enemy.getRow())};
}

/// A candy of one of the colours, special or not: all that an enemy may push aside or eat.
bool isPlain(const CCCandy& candy) {
    return isColorType(candy.getCandyType()) && !candy.getIsRocket() && !candy.getIsMovingEnemy() &&
           !candy.getCollectibleCandy() && !candy.getIsBlockerCookie() && !candy.getIsJellyCookie() &&
           !candy.getIsColoredJellyCookie();
}

void disarm(CCCandy& candy) {
    candy.setIsComboCandy(false);
    candy.setIsSpecialComboCandy(false);
    candy.setIsBombCandy(false);
}

// Disarming comes first, because crushedWith answers for a bomb or a combo piece with whole lines.
// The raised count makes isMouseEating true, which spares the enemies beside the meal.
void eat(CCCandy& meal, BoardDelegate& layer) {
    disarm(meal);
    layer.setMouseActionActive(layer.getMouseActionActive() + 1);
    layer.setSelectedPowerUp(EPowerItemCandyCrush);
    layer.handlePowerUpMatches(meal.getColumn(), meal.getRow());
    audio::playEffect(res::kSoundMouseEat);
}

}  // namespace

// The piece changes in place and keeps its cell. Its old marks go first, so that it does not still
// act as a bomb or a jelly.
void CCLevel::turnIntoEnemy(CCCandy& candy, ECandyType type) {
    disarm(candy);
    candy.setShouldUpgarde(false);
    candy.setIsEaten(false);
    candy.setIsWaferCookie(false);
    candy.setIsBlockerCookie(false);
    candy.setIsJellyCookie(false);
    candy.setIsColoredJellyCookie(false);

    candy.setCandyType(type);
    candy.setIsEnemyMouse(type == ECandyEnemyMouse);
    candy.setIsEnemyGingerBread(type == ECandyEnemyGingerBread);
    candy.setIsEnemyMonster(type == ECandyEnemyMonster);
    candy.setIsMovingEnemy(true);
}

void CCLevel::spawnDueEnemies() {
    if (!isDue(enemySpawnList, enemyCountdown)) return;
    for (CCCandy* candy : getCandiesAtBottom()) {
        // Asked again for each piece, since an entry moves the countdown on and may empty the
        // queue, on which back() must not be called.
        if (!isColorType(candy->getCandyType()) || !isDue(enemySpawnList, enemyCountdown)) continue;
        turnIntoEnemy(*candy, enemySpawnList.back());
        enemySpawnList.pop_back();
        // With 20 moves and 4 enemies the interval starts at 5 and the countdown at 19, so the
        // entries fall due at 19, 15, 12 and 10 moves left.
        if (enemyInterval > kShortestEnemyInterval) --enemyInterval;
        enemyCountdown -= enemyInterval;
        enemyActiveList.emplace_back(candy);
        if (candy->getIsEnemyMouse()) audio::playEffect(res::kSoundMouseSqueak);
    }
}

void CCLevel::RunEnemyMoveProperties() {
    if (isTargetsAcheieved()) return;
    // A copy, since the layer changes the list while the enemies act.
    for (const CCCandy* enemy : CandyList(enemyActiveList)) {
        if (holds(enemy) && !enemy->getIsFirtMovePassed()) moveEnemy(*enemy);
    }
}

void CCLevel::moveEnemy(const CCCandy& enemy) {
    BoardDelegate* layer = BoardDelegate::of(enemy);
    if (!layer) return;
    layer->setSelectedColumn(enemy.getColumn());
    layer->setSelectedRow(enemy.getRow());

    const Cell step = drawStep(enemy);
    if (enemy.getIsEnemyGingerBread() && enemy.getRow() == kLastLine) return layer->ShowFailGameOver(candyTargets);

    const RefPtr<CCCandy> target = candyAt(enemy.getColumn() + step.column, enemy.getRow() + step.row);
    if (!target || !target->sprite) return;
    // Drawn before the target is judged, so a mouse beside a jelly uses up this draw as well.
    const bool hungry = enemy.getIsEnemyMouse() && draw(kMealOneIn) == 0;
    if (!isPlain(*target)) return;

    if (hungry) {
        eat(*target, *layer);
    } else {
        layer->tryCandySwap(step.column, step.row, true);
    }
    detectPossibleSwaps();
    layer->updateCandySprites();
}
