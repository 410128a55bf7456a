/*
 * Sends rows and queries to the cloud database class, and downloads and remote configuration
 * lookups to the activity class. Rows are pushed without any result coming back to the caller.
 * Most queries return at once too, and their answers come in through the exported functions of
 * NativeEntryPoints.cpp, while the login check and the configuration getters return their value
 * directly.
 */
#include "Platform/FirebaseBridge.h"

#include "Engine/java/Java.h"
#include "Platform/JavaClasses.h"

using namespace engine;
using namespace javaClasses;

void FirebaseBridge::pushDataToContestTable(std::string_view contestKey, int points, int minutes, int attempts) {
    java::call(kCloudDatabase, "callInsertContest", contestKey, points, minutes, attempts);
}

// Seven integers in a row: the compiler can't notice two of them swapped, so keep this order in
// step with the callers and the Java method.
void FirebaseBridge::pushDataToScoreTable(int level, int coins, int horizontal, int vertical, int swap, int crush,
                                          int extra) {
    java::call(kCloudDatabase, "callInsertScoreTable", level, coins, horizontal, vertical, swap, crush, extra);
}

void FirebaseBridge::pushDataToLevelHighScoreTable(int level, int score, int stars) {
    java::call(kCloudDatabase, "callInsertLevelHighScoreTable", level, score, stars);
}

void FirebaseBridge::pushDataToPurchaseTable(std::string_view productId, bool succeeded, std::string_view receipt) {
    java::call(kCloudDatabase, "callInsertPurchaseTable", productId, succeeded, receipt);
}

void FirebaseBridge::pushDataToLevelTable(int level, std::string_view started, std::string_view ended, bool won,
                                          int score, std::string_view powerUps, int movesLeft) {
    java::call(kCloudDatabase, "callInsertLevelTable", level, started, ended, won, score, powerUps, movesLeft);
}

bool FirebaseBridge::isUserLoggedIn() {
    return java::call<bool>(kCloudDatabase, "isUserLoggedInFirebase");
}

// The delegate never reaches Java. It is stored before the request because
// `sendGlobalValuesToGame` looks at it when the answer arrives, and drops the values if it is set.
// It stays set until another call replaces it, so passing null here is what lets values through
// again.
void FirebaseBridge::getGlobalValues(CCFirebaseDelegate* delegate) {
    mFirebaseDelegate = delegate;
    java::call(kCloudDatabase, "getGlobalValues");
}

void FirebaseBridge::getLeaderboardScores(int count, bool contest) {
    java::call(kCloudDatabase, "topScoresFromLeaderboard", count, contest);
}

void FirebaseBridge::topScoresFromLevelFriends(std::string_view userId, int count) {
    java::call(kCloudDatabase, "topScoresFromLevelFriends", userId, count);
}

void FirebaseBridge::getDataFromScoreTable() {
    java::call(kCloudDatabase, "getDataFromScoreTable");
}

void FirebaseBridge::getMyScoresFromContestTable() {
    java::call(kCloudDatabase, "myTopScoreFromLeaderboard");
}

void FirebaseBridge::downloadFileTo(std::string_view fileName, std::string_view rootDir, std::string_view subDir) {
    java::call(kActivity, "downloadFileTo", fileName, rootDir, subDir);
}

// The getters differ only in the type they ask Java for, so a key must be read with the getter
// that suits its value.
bool FirebaseBridge::getFirebaseBoolValue(std::string_view key) {
    return java::call<bool>(kActivity, "getFirebaseBoolValue", key);
}

std::string FirebaseBridge::getFirebaseStringValue(std::string_view key) {
    return java::call<std::string>(kActivity, "getFirebaseStringValue", key);
}

int FirebaseBridge::getFirebaseIntValue(std::string_view key) {
    return java::call<int>(kActivity, "getFirebaseIntValue", key);
}
