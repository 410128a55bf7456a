#pragma once

// The keys of the store that several screens share, and the custom events by which screens tell each other things.
// A key that only one class uses stands beside that class. Saves hold these texts: never respell them.

#include <fmt/core.h>

#include <string>

namespace keys {

// What the player owns
inline constexpr char kCoins[] = "CoinsKey";
inline constexpr int kStartingCoins = 2000;  ///< What `kCoins` reads as until it is first written.
inline constexpr char kHearts[] = "KeyOfHearts";
inline constexpr char kHeartTime[] = "KeyOfHeartTime";  ///< When the heart now refilling began, as a time string.
inline constexpr char kRowClears[] = "KeyOfHorizontalLineCrush";
inline constexpr char kColumnClears[] = "KeyOfVerticalLineCrush";
inline constexpr char kSwaps[] = "KeyOfCandySwap";
inline constexpr char kCrushes[] = "KeyOfCandyCrush";
inline constexpr char kMegaCrushes[] = "KeyOfMegaCrush";
inline constexpr char kPendingRewardType[] = "KeyOfRewardReceivedType";  ///< The key that the reward is added to.
inline constexpr char kPendingRewardCount[] = "KeyOfRewardReceivedCount";

// Progress
inline constexpr char kHighestLevel[] = "KeyOfLevel";
inline constexpr char kLevelCount[] = "TotalLevelsLoaded";
inline constexpr int kPackagedLevelCount = 400;  ///< What `kLevelCount` reads as until levels are downloaded.
inline constexpr char kTotalScore[] = "KeyOfCurrentScore";
inline constexpr char kSecondsPlayed[] = "KeyOfSessionTimer";
inline constexpr char kContestPoints[] = "KeyOfContestPoints";
inline constexpr char kStoryDone[] = "storydone";
inline constexpr char kInstallTime[] = "InstallTime";  ///< When the first map was built, as a time string.
inline constexpr char kOfferWindowStart[] = "KeyOfIAPPreviousShowTime";

inline std::string levelStars(int level) {
    return fmt::format("KeyOfLevel{}Star", level);
}
inline std::string levelScore(int level) {
    return fmt::format("KeyOfLevel{}Score", level);
}
inline std::string levelAttempts(int level) {
    return fmt::format("KeyOfLevel{}Attempt", level);
}
inline std::string levelGiftTaken(int level) {
    return fmt::format("LevelGift{}", level);
}

// Switches
inline constexpr char kMusicOn[] = "KeyOfSound";
inline constexpr char kEffectsOn[] = "KeyOfSfx";
inline constexpr char kRemindersOn[] = "KeyOfLocalNotification";
inline constexpr char kAdsOn[] = "KeyOfAds";
inline constexpr char kBannerOn[] = "showBanner";
inline constexpr char kContestMode[] = "isTelvaroContest";

}  // namespace keys

namespace events {

inline constexpr char kVideoWatched[] = "videowatched";
inline constexpr char kVideoFailed[] = "videofailed";
inline constexpr char kMovesBought[] = "bigsale5";
inline constexpr char kMovesDeclined[] = "bigsale5fail";
inline constexpr char kLeaderboard[] = "LeaderboardScreen";  ///< Carries the rows as JSON text.

}  // namespace events
