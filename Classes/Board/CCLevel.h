#pragma once

#include "Board/CCCandy.h"
#include "Board/CCChain.h"
#include "Board/CCSwap.h"
#include "Board/CCTile.h"
#include "Board/LevelFile.h"

/// The rules of the game, and the state of the level being played. It draws nothing: the board layer drives it and
/// animates what it reports. All its chance comes from `lrand48`, so a seed and the moves decide a game.
///
/// One move is `isPossibleSwap` and `performSwap`; then `removeAllMatches`, `fillAllEmptySlots`,
/// `updateSwapStatusOfAllCandies`, `topUpCandies` and `updateAllCandies` until nothing matches; then
/// `detectPossibleSwaps`.
///
/// There is one board at a time (BoardTables.h), and it belongs to the newest model: making a model empties it. A raw
/// pointer to a piece is good while the piece is on the board; whatever may outlast that holds a `RefPtr`.
class CCLevel : public engine::Ref {
public:
    CCLevel();
    ~CCLevel() override;

    // Cells. Outside the board there is nothing.

    CCTile* getTileAtColumnRow(int column, int row) const;
    CCCandy* getCandyAtColumnAndRow(int column, int row) const;
    CCCandy* getWaferCandyAtColumnAndRow(int column, int row) const;
    CCCandy* getBlockerCookieAtColumnAndRow(int column, int row) const;
    void removeWaferCandyAtColumnAndRow(int column, int row);
    void removeBlockerCookieAtColumnAndRow(int column, int row);
    /// Every piece, without the cookies that lie on cells.
    CandyList getCandies() const;
    /// The first piece or cookie of that kind, by rows from the bottom; null when there is none.
    CCCandy* getAnyCandyType(ECandyType type) const;

    bool isJellyCookie(int column, int row) const;
    /// A coloured jelly of the colour of `matched`.
    bool isColoredJellyCookie(int column, int row, const CCCandy* matched) const;
    /// A coloured jelly of any colour.
    bool checkForColoredJellyCandies(int column, int row) const;
    bool isEnemyCookie(int column, int row) const;
    bool isCollectibleCookie(int column, int row) const;

    // Setting up (CCLevelSetUp.cpp)

    /// Loads the level's file, offers its gift and grants its power-ups. False, with a warning and nothing changed,
    /// when the player has no such level or the file is refused.
    bool loadLevelData(int number);
    /// Takes the cells, moves, targets and queues, and leaves the store alone: no gift, no power-ups.
    void load(const LevelFile& file);
    int getGridTypeAtColumnAndRow(int column, int row) const;
    /// Puts a new piece in the cell, in place of whatever was there.
    CCCandy* createCandyAtColumnRow(int column, int row, ECandyType type);
    /// Fills the board until a swap exists, and returns the pieces. On a board that allows none it gives up with a
    /// warning, and `getPossibleSwapsCount` is 0.
    CandyList shuffleCandies();
    /// Fills every cell so that no run of three stands ready.
    CandyList createInitialCandies();
    /// Rearranges the movable pieces until a swap exists; this may leave matches. False, with a warning, if none does.
    bool reShuffle();
    /// Whether one of the pieces came from that cell in the last reshuffle.
    static bool isCandyPresent(const CandyList& candies, int column, int row);
    /// Recolours the pieces into the lesson's pattern.
    void setTutorialCandies(EMatchType lesson);

    // Swaps and hints (CCLevelSwaps.cpp)

    /// Whether the piece exists and matches that type. Jelly matches nothing.
    static bool isCandyEqual(const CCCandy* candy, ECandyType type);
    /// The same type in the same cell.
    static bool isCandiesEqual(const CCCandy* a, const CCCandy* b);
    bool hasChainAtColumnAndRow(int column, int row) const;
    /// Finds the swaps that would make a match.
    void detectPossibleSwaps();
    int getPossibleSwapsCount() const { return static_cast<int>(possibleSwaps.size()); }
    /// Accepts a detected swap or a pair of special pieces, and remembers it for the next match pass.
    bool isPossibleSwap(CCSwap* swap);
    void performSwap(CCSwap* swap);
    /// A swap to hint at; null when there is none.
    engine::RefPtr<CCSwap> getPossibleCandySwap() const;
    /// The swap that a lesson's pattern is made for; null when it has none, or its cells are empty.
    engine::RefPtr<CCSwap> getMatchPowerUpCandySwap(EMatchType lesson) const;

    // The match pass (CCLevelMatches.cpp)

    /// Resolves the swapped pair of special pieces, or else every match. Empty when there is nothing to resolve.
    ChainList removeAllMatches();
    // Each scan widens its chains by the special pieces in them, and changes no cell.
    ChainList detectHorizontalMatches();
    ChainList detectVerticalMatches();
    ChainList detectSquareMatches();
    void removeCandies(const ChainList& chains);
    void calculateScores(const ChainList& chains) const;
    void resetComboMultiplier() { comboMultiplier = 1; }
    /// Adds to the list, for each of its chains, a chain of the jelly and the enemies hit beside it.
    ChainList& removeJellyOrEnemyCandies(ChainList& chains);
    /// Takes off what the chain hits; null when that is nothing.
    engine::RefPtr<CCChain> getAllJellyOrEnemyCandiesAroundMathcedCookies(const CCChain* chain);

    // Special pieces and power-ups (CCLevelSpecials.cpp)

    /// Leaves a special piece where the chain has four or five pieces, and takes the others off.
    void checkForComboCandies(const CandyList& candies, EChainType chainType);
    static bool isRecentllySwappedCandyExist(const CandyList& candies);
    /// What a swapped pair of special pieces clears.
    ChainList detectAllPossibleComboMatches(const CCSwap* swap) const;
    void removeAllCandies(const ChainList& chains);
    /// Takes off what the power-up hits at that cell, and the jelly and enemies beside it.
    ChainList removePowerUpMatches(EPowerItemType kind, int column, int row);
    /// Takes off what the special piece clears at the end of a won level.
    ChainList removePowerUpOnGameOver(const CCCandy* special);
    /// A random piece that may become a bonus special; null when none may.
    CCCandy* getRandomBonusCandy() const;

    // Gravity and refill (CCLevelRefill.cpp)

    /// Lets the pieces fall. Returns nine lists of those that moved, each bottom first.
    CandyColumns fillAllEmptySlots();
    /// Returns the new pieces, top first, of each column that got any. It may also turn pieces of the bottom row into
    /// enemies, whose sprites then need their new picture.
    CandyColumns topUpCandies();
    /// Ends the protection of the special pieces just made.
    void updateAllCandies();
    /// Forgets which pieces were swapped or made special in this turn.
    void updateSwapStatusOfAllCandies();
    /// The nearest row at or below `row` that holds a piece; else 0.
    int getBottomRow(int column, int row) const;
    /// The nearest row at or above `row` that holds a piece; else 8.
    int getTopRow(int column, int row) const;
    /// The bottom row without its collectibles and enemies.
    CandyList getCandiesAtBottom() const;
    CandyList getCollectiblesAtBottom() const;
    CandyList getGingerbreadAtTop() const;

    // Targets (CCLevel.cpp)

    /// Counts the piece as collected.
    void updateGameTargets(const CCCandy* candy);
    /// Whether more of its kind are wanted.
    bool isCandyInTarget(const CCCandy* candy) const;
    bool isTargetsAcheieved() const;
    void setInitialTargetCount();
    /// From 0 to 100; 0 on a level without targets.
    float GetTargetPercentAchieved() const;

    // Enemies (CCLevelEnemies.cpp)

    /// Lets every enemy that is on screen step, climb or eat once, through the board layer.
    void RunEnemyMoveProperties();

    // State

    const SwapList& getPossibleSwaps() const { return possibleSwaps; }
    void setPossibleSwaps(SwapList swaps) { possibleSwaps = std::move(swaps); }
    const CandyTargets& getCandyTargets() const { return candyTargets; }
    void setCandyTargets(CandyTargets targets) { candyTargets = std::move(targets); }
    /// In the order they appeared. The board layer takes an enemy out when it shows its removal.
    CandyList& getEnemyActiveList() { return enemyActiveList; }
    void setEnemyActiveList(CandyList enemies) { enemyActiveList = std::move(enemies); }

    PROPERTY(bool, isGiftPresent, IsGiftPresent);
    PROPERTY(int, giftValue, GiftValue);
    PROPERTY(CellCodes, gridsArray, GridsArray);
    PROPERTY(std::vector<ECandyType>, collectiblePendingList, CollectiblePendingList);  ///< Taken from the end.
    PROPERTY(std::vector<ECandyType>, enemySpawnList, EnemySpawnList);                  ///< Taken from the end.
    PROPERTY(bool, gameComplete, GameComplete);  ///< The targets are met and the closing sequence runs.
    PROPERTY(int, bottomRowIndex, BottomRowIndex, kLastLine);
    PROPERTY(int, topRowIndex, TopRowIndex, kLastLine);
    PROPERTY(CandyList, rocketCandies, RocketCandies);  ///< The rockets on the board, oldest first.

    int levelNumber = 1;
    int movesLeft = 0;
    int currentScore = 0;
    int targetScore = 0;
    int oneStarScore = 0;
    int twoStarScore = 0;
    int threeStarScore = 0;

private:
    void scheduleQueues(int moves);
    void reShuffleOnce();
    void setComboSwap(CCSwap* swap);
    /// The one way in which a piece leaves the board. Does nothing to a piece that has left already.
    void takeOff(CCCandy* candy);
    void makeSpecial(CCCandy* candy, std::size_t chainSize, EChainType chainType);
    ECandyType nextNewType(ECandyType previous);
    bool isDue(const std::vector<ECandyType>& queue, int countdown) const;
    static void turnIntoEnemy(CCCandy& candy, ECandyType type);
    void spawnDueEnemies();
    void moveEnemy(const CCCandy& enemy);

    SwapList possibleSwaps;
    CandyTargets candyTargets;
    CandyList enemyActiveList;
    std::int64_t initialTargetCount = 0;

    // The next piece of a queue is due once `movesLeft` has fallen to its countdown, which then drops by its interval.
    int collectibleInterval = 20;
    int collectibleCountdown = 0;
    int enemyInterval = 20;
    int enemyCountdown = 0;

    int comboMultiplier = 1;
    bool isComboSwapPending = false;
    engine::RefPtr<CCSwap> comboSwap;  ///< The pair of special pieces that the next match pass resolves.
};
