#pragma once

// The board layer: it draws the level's model, takes the player's touches and leads the level from move to result.
//
// The player, the power-ups, the rockets and the enemies may all act on the board while it still moves. Three rules
// keep that sound:
//  - There is one cascade. Whatever removes pieces joins it and sends it back to its gravity step, so it has at most
//    one step pending, and it ends only on a full board without a match.
//  - The model is the truth. A sprite goes when its piece has left the board, and it has one movement at a time,
//    which ends on its piece's cell.
//  - What needs a still board (a turn start, a hint, the offer of more moves, a bonus blast) waits for one.

#include <functional>
#include <limits>
#include <string_view>

#include "Board/BoardDelegate.h"
#include "Board/CCLevel.h"
#include "Engine/render/ClippingNode.h"
#include "Gameplay/CCHUDLayer.h"

class OfferManager;
class SpinnerCover;
struct Lesson;

class CCGameLayer : public engine::Layer, public BoardDelegate, public CCPopupDelegate, public CCHUDLayerDelegate {
public:
    static constexpr int kNoCell = std::numeric_limits<int>::max();
    static constexpr float tileWidth = 65;
    static constexpr float tileHeight = 65;

    // The screen (CCGameLayer.cpp)

    static CCGameLayer* create();
    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::Key key, engine::KeyEvent& event) override;
    /// The board takes touches and will not change without one: nothing moves, flies or is about to.
    bool isSettled() const;
    /// The player is asked whether to pay for more moves.
    bool isContinueOffered() const;
    /// The level's one result pop-up has been shown; `isSuccessShown` tells which.
    bool hasResult() const { return isResultShown; }
    /// The player is leaving. From now on the layer takes no input and leaves the board's tables alone.
    void stopPlaying();
    void showCharacter();
    void ShowGradientLoading();
    void HideGradientLoading();
    static void LoadLevelScene();

    // Drawing (CCGameLayerDrawing.cpp). Points are in the space of `candiesLayer`.

    static engine::Vec2 createPointForCandy(int column, int row);
    /// Off the board it is false, and both are `kNoCell`.
    static bool convertPointToCandyLayer(engine::Vec2 point, int* column, int* row);
    void addTiles();
    void addWaferCookies();
    void addBlockerCookies();
    void addSpritesForCandies(const CandyList& candies);
    void addSpritesForCandiesAfterReshuffle(const CandyList& candies);
    void createCandies();
    void updateCandySprites() override;

    // Touches and swaps (CCGameLayerInput.cpp)

    void setTouchEnabledV3(bool enabled) { setTouchEnabled(enabled); }
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override { onTouchesEnded(touches); }
    /// A forced swap is an enemy's step: it needs no match, costs no move and starts no cascade.
    void tryCandySwap(int dx, int dy, bool forced) override;
    void showSelectionIndicatorForCandy(CCCandy* candy);
    void hideSelectionIndicator();
    /// Follows `performSwap`.
    void animateSwap(CCSwap* swap, bool withCallback);
    void animateInvalidSwap(CCSwap* swap);
    void animateSwapDidEnd();
    void animateInvalidSwapDidEnd();

    // The cascade (CCGameLayerCascade.cpp)

    void handleMatches();
    void handlePowerUpMatches(int column, int row) override;
    void animateMatchedCandies(const ChainList& chains);
    void animateCandyRemove(CCCandy* candy);
    void removeBlockerCandy(int column, int row);
    void removeWaferCandy(int column, int row);
    void animateMatchedCandiesDidEnd();
    void animateFallingCandies(const CandyColumns& columns);
    void animateFallingCandiesDidEnd();
    void animateNewCandies(const CandyColumns& columns);
    void animateNewCandiesDidEnd();
    /// Adds to the score.
    void setCurrentPoints(int points);
    /// Spends a move.
    void setRemainingMoves();
    /// Sends a copy of the piece flying to the targets, where it counts when it lands.
    void RunTargetAnimationForCandy(CCCandy* candy);
    void UpdateTargetValues(engine::Node* flyer, CCCandy* candy);
    void removeSelf(engine::Node* node) { node->removeFromParent(); }

    // Turns and hints (CCGameLayerTurn.cpp)

    void beginNextTurn();
    void highlightPossibleSwap(float elapsed = 0);
    void stopHighlightingPossibleSwaps();

    // Power-ups (CCGameLayerPowerUps.cpp). Points are in the window.

    void powerUpItemSelected(EPowerItemType kind) override { selectedPowerUp = kind; }
    void highLightForPosition(engine::Vec2 point, EPowerItemType kind) override;
    void stopHighLight() override;
    bool isTutorialVisible() override;
    /// Without a power-up it selects the piece.
    void activatePowerForPosition(engine::Vec2 point, EPowerItemType kind) override;
    void HighlightCandies(CCCandy* candy, bool row, bool column, bool cell, bool block, bool pair);

    // Special pieces (CCGameLayerEffects.cpp)

    void ComboCandyMatchCallback(EComboType kind, CCCandy* candy) override;
    void ShowCombineAnimation(const CandyList& candies, CCCandy* centre) override;
    void StepRotateAllRockets();
    void ActivateRocketPower(CCCandy* rocket);
    /// One step of a flight. The copy's tag is its `ERocketDirection`.
    void RunRocketPower(engine::Sprite* copy);
    bool isRocketFiring() const { return rocketsInFlight > 0; }

    // The end of the level (CCGameLayerEnding.cpp)

    void GameEnd();
    void AddBonusPoints();
    void IncrementBonusScore();
    void UpdateCandyForSpecial(engine::Node* star, CCCandy* candy);
    void BlastArrayCandy(engine::Ref* sender = nullptr);
    void ShowSuccessGameOver(int stars, int score, int bonusPoints, const CandyTargets& targets);
    void ShowFailGameOver(const CandyTargets& targets) override;
    void FacebookScorePost() {}

    // Answers, continues and rewards (CCGameLayerAnswers.cpp)

    void popupOkCallBack(engine::Ref* sender) override;
    void popupCancelCallBack(engine::Ref* sender) override;
    void ShowRatePopUp();
    void buyMovesSuccess(engine::Ref* sender = nullptr);
    void buyMovesFailed(engine::Ref* sender = nullptr);
    void onAdColonyVideoDidRequest();
    void onAdColonyVideoDidFinish();
    void onAdColonyVideoNotReady();
    void showChartBoostAd();
    /// To the title screen.
    static void quitGame();
    static void resumeGame() {}

    engine::RefPtr<CCLevel> level;               ///< Null until the scene's `setLevel`.
    engine::WeakPtr<OfferManager> offerManager;  ///< The store's offer of more moves, while it is open.
    EMatchType tutorialType = EMatchNone;        ///< The lesson of this turn, when it is taught on the board.
    bool isGameEnded = false;                    ///< The level is decided; its result may be yet to come.
    bool isSuccessShown = false;

    PROPERTY(engine::WeakPtr<CCPopup>, popup, Popup);        ///< The pop-up opened last, while it is open.
    PROPERTY(int, selectedColumn, SelectedColumn, kNoCell);  ///< With the row, the cell that a swap starts from.
    PROPERTY(int, selectedRow, SelectedRow, kNoCell);
    PROPERTY(EPowerItemType, selectedPowerUp, SelectedPowerUp, EPowerItemNone);
    PROPERTY(int, mouseActionActive, MouseActionActive, 0);  ///< The bites of mice in the running cascade.
    PROPERTY(CandyList, comboArray, ComboArray);             ///< The bonus specials that are yet to go off.
    PROPERTY(std::vector<engine::RefPtr<engine::Sprite>>, blastAnimSprites, BlastAnimSprites);
    REF_PROPERTY(CCCandy, currentCandy, CurrentCandy);  ///< The piece under the selection highlight.
    REF_PROPERTY(engine::Sprite, selectedSprite, SelectedSprite);

    REF_PROPERTY(CCHUDLayer, hudLayer, HudLayer);
    REF_PROPERTY(engine::Layer, tilesLayer, TilesLayer);
    REF_PROPERTY(engine::Layer, candiesLayer, CandiesLayer);  ///< Its position is the board's origin.
    REF_PROPERTY(engine::Layer, maskLayer, MaskLayer);
    REF_PROPERTY(engine::ClippingNode, clippingNode, ClippingNode);  ///< Shows the pieces only over the cells.
    REF_PROPERTY(engine::LayerColor, greyTintlayer, GreyTintlayer);  ///< The darkness behind the last line clear.
    REF_PROPERTY(SpinnerCover, gradientLayer, GradientLayer);
    REF_PROPERTY(engine::Layer, progressLayer, ProgressLayer);

    // The spotlight on the cells that a dragged power-up would hit, and its five shapes.
    REF_PROPERTY(engine::ClippingNode, tutorialClippingNode, TutorialClippingNode);
    REF_PROPERTY(engine::LayerColor, tutorialGradient, TutorialGradient);
    REF_PROPERTY(engine::Layer, tutorialMaskLayer, TutorialMaskLayer);
    REF_PROPERTY(engine::LayerColor, tutorialHorizontalLine, TutorialHorizontalLine);
    REF_PROPERTY(engine::LayerColor, tutorialVerticalLine, TutorialVerticalLine);
    REF_PROPERTY(engine::LayerColor, tutorialSwapLine, TutorialSwapLine);
    REF_PROPERTY(engine::LayerColor, tutorialSingleBox, TutorialSingleBox);
    REF_PROPERTY(engine::LayerColor, tutorialComboBox, TutorialComboBox);

    // The lessons' panel.
    REF_PROPERTY(engine::LayerColor, tutorialLayer, TutorialLayer);
    REF_PROPERTY(engine::Sprite, tutorialBg, TutorialBg);
    REF_PROPERTY(engine::Label, tutorialLabel, TutorialLabel);
    REF_PROPERTY(engine::Sprite, tutorialCharacter, TutorialCharacter);

private:
    static constexpr char kMatchFourLessonKey[] = "KeyOFTutorialMatch4";

    void addBoardLayers();
    void listenForOfferAnswers();
    /// Takes a step of play later, in place of the pending one of that name; never after `stopPlaying`.
    void after(std::string_view timer, float seconds, std::function<void()> step);
    /// A swap or a cascade runs, or will be followed up.
    bool isBusy() const;
    /// The level is on, and nothing is being asked of the player.
    bool isInPlay() const;
    bool takesTouches() const;

    void addCornerFrames();
    engine::Sprite* addSpriteFor(CCCandy* candy, int z);
    void popIn(const CandyList& candies, float seconds);
    static engine::Vec2 cellCentre(const CCCandy* candy);
    /// Where the piece is seen, in this layer's space.
    engine::Vec2 pointOnLayer(const CCCandy* candy) const;
    CCCandy* candyUnder(engine::Vec2 windowPoint) const;
    bool isStillOnBoard(const CCCandy* candy) const;

    bool isSwapArmed() const;
    bool isSwappable(int column, int row) const;
    void swapSelectionToward(int dx, int dy);
    void clearSelection();

    void joinCascade();
    void endCascade();
    void clearPiece(CCCandy* candy);
    void clearCookies(const CCCandy* candy);
    void collectCookie(CCCandy* cookie);
    engine::Vec2 targetPointFor(const CCCandy* candy) const;
    /// The targets are met, or will be when the pieces in the air have landed.
    bool isWinCertain() const;

    void runEnemyStep();
    /// The player has no move to make.
    bool isStuck() const;
    void reshuffleBoard();
    void collectAtBottom();
    bool loseToGingerbread();
    /// Follows whatever may have left the board still: offers more moves, or sees to a board without a swap.
    void reviewStillBoard();
    void scheduleHint();
    engine::RefPtr<CCSwap> swapToHint() const;
    void addHintHand();

    // Lessons (CCGameLayerLessons.cpp)
    void addLessonPanel();
    void setLessonPanelVisible(bool visible);
    void setUpFirstLesson();
    bool showDueLesson();
    void showLesson(const Lesson& lesson);
    void layOutPattern(EMatchType pattern);
    /// A bobbing arrow that points at what is above it.
    engine::Sprite* addUpArrow(engine::Vec2 position, int z);

    void addSpotlight();
    CCCandy* swapPairStart(const CCCandy* touched) const;
    void useSwapPowerUp(const CCCandy* touched);

    void cheer();
    void showLineClear(EComboType direction, const CCCandy* candy);

    void finishBonusPhase();
    void reportWin();
    void pointAtNextButton();
    CCPopup* openPopup(EPopupType type, int z);

    void offerContinue();
    void closeContinueOffer();
    void grantMoves(int moves);
    void leaveResult(EGameOverOption choice);
    void showAdBetweenLevels();

    bool touchEnabled = true;  ///< Off from a swap or a removal until the next turn.
    engine::Vec2 touchStartLocation;
    bool isSwapFree = false;   ///< The swap being shown was made with the power-up.
    bool isCascading = false;  ///< From a removal until the board is full again.
    bool isTurnOwed = false;   ///< The cascade is more than a mouse's meal, so a turn start must follow it.
    int rocketsInFlight = 0;
    int fruitlessReshuffles = 0;
    CandyTargets flyersInAir;  ///< By kind.
    bool isResultShown = false;
    bool isWinReported = false;  ///< "Level%d:Win" has been sent at least once.
    bool hasLeft = false;

    engine::RefPtr<CCCandy> hintCandyA;
    engine::RefPtr<CCCandy> hintCandyB;
    engine::RefPtr<engine::Sprite> hintHandSprite;
    engine::WeakPtr<CCPopup> outOfMovesPopup;
};
