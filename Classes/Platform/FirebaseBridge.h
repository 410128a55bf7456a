#pragma once

#include <string>
#include <string_view>

#include "Platform/CCFirebaseDelegate.h"

/// The cloud database, downloads and the remote configuration. Queries are answered later, through the handlers of
/// `CCGameUtils`. Without the Java side every call does nothing and answers false, 0 or an empty text.
class FirebaseBridge {
public:
    // Rows
    static void pushDataToContestTable(std::string_view contestKey, int points, int minutes, int attempts);
    /// See also `pushScoreTableRow`, which fills the row from the store.
    static void pushDataToScoreTable(int level, int coins, int horizontal, int vertical, int swap, int crush,
                                     int extra);
    static void pushDataToLevelHighScoreTable(int level, int score, int stars);
    static void pushDataToPurchaseTable(std::string_view productId, bool succeeded, std::string_view receipt);
    static void pushDataToLevelTable(int level, std::string_view started, std::string_view ended, bool won, int score,
                                     std::string_view powerUps, int movesLeft);

    // Queries
    static bool isUserLoggedIn();
    /// The values are written into the store only while the delegate is null.
    static void getGlobalValues(CCFirebaseDelegate* delegate);
    static void getLeaderboardScores(int count, bool contest);
    static void topScoresFromLevelFriends(std::string_view userId, int count);
    static void getDataFromScoreTable();
    static void getMyScoresFromContestTable();

    /// Nothing reports the outcome: the file is simply there, whole, some time later.
    static void downloadFileTo(std::string_view fileName, std::string_view rootDir, std::string_view subDir);

    // Remote configuration
    static bool getFirebaseBoolValue(std::string_view key);
    static std::string getFirebaseStringValue(std::string_view key);
    static int getFirebaseIntValue(std::string_view key);

    static inline CCFirebaseDelegate* mFirebaseDelegate = nullptr;  ///< Only ever compared with null.
};
