/*
 * Reads the player's coins and power-up counts from the store and passes them with a level to the
 * Firebase bridge as one row; the store itself is not changed.
 */
#include "Utilities/ScoreTable.h"

#include "Engine/storage/Store.h"
#include "Platform/FirebaseBridge.h"
#include "Utilities/Keys.h"

using namespace engine;

void pushScoreTableRow(int level, int powerUpFallback) {
    const auto held = [=](const char* key) { return store::getInt(key, powerUpFallback); };
    FirebaseBridge::pushDataToScoreTable(level, store::getInt(keys::kCoins, keys::kStartingCoins),
                                         held(keys::kRowClears), held(keys::kColumnClears), held(keys::kSwaps),
                                         held(keys::kCrushes), 0);
}

void pushScoreTableRow() {
    // Before any highest level is stored, the row goes out as level 1.
    pushScoreTableRow(store::getInt(keys::kHighestLevel, 1));
}
