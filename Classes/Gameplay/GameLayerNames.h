#pragma once

// What the files of the board layer share: its z orders, and the names under which it runs timers and movements.

namespace gameZ {

inline constexpr int kBackground = 10;
inline constexpr int kTiles = 20;
inline constexpr int kLineTint = 23;
inline constexpr int kPieces = 24;
inline constexpr int kBurst = 30;
inline constexpr int kScoreLabel = 40;
inline constexpr int kHand = 40;
inline constexpr int kLessonPanel = 45;  ///< Under the heads-up display, whose menu and pop-ups it must not hide.
inline constexpr int kHud = 50;
inline constexpr int kLesson = 60;
inline constexpr int kComet = 60;
inline constexpr int kFlyer = 80;
inline constexpr int kPopup = 80;
inline constexpr int kAbovePopup = 100;
inline constexpr int kCover = 250;

// Among the pieces
inline constexpr int kPiece = 0;
inline constexpr int kBlocker = 5;

}  // namespace gameZ

/// The layer has at most one timer of each name pending.
namespace timers {

inline constexpr char kSwap[] = "swap";
inline constexpr char kRefusedSwap[] = "refused swap";
inline constexpr char kCascade[] = "cascade";
inline constexpr char kTurnStart[] = "turn start";
inline constexpr char kEnemies[] = "enemies";
inline constexpr char kHint[] = "hint";
inline constexpr char kBonus[] = "bonus";
inline constexpr char kRateRequest[] = "rate request";

}  // namespace timers

/// A piece's sprite runs one action on each track: a new one cuts the last one short.
namespace tracks {

inline constexpr char kMove[] = "move";
inline constexpr char kScale[] = "scale";
inline constexpr char kTurn[] = "turn";

}  // namespace tracks
