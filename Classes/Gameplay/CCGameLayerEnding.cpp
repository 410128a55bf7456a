// The end of a level: the bonus for the moves left over, the result, and the progress that a win saves.

#include <array>

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/CCScores.h"
#include "Gameplay/GameLayerNames.h"
#include "Platform/Android.h"
#include "Platform/FirebaseBridge.h"
#include "Platform/Share.h"
#include "Utilities/Balances.h"
#include "Utilities/CCGameUtils.h"
#include "Utilities/Configured.h"
#include "Utilities/ScoreTable.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Takes a level from its last move to the result. GameEnd goes straight to the failure popup when
// targets are open; otherwise AddBonusPoints and IncrementBonusScore take turns until the leftover
// moves have become points and special pieces in comboArray. BlastArrayCandy sets those off one by
// one, each cascade leading back to it, and with none left ShowSuccessGameOver saves progress and
// reports the score. isGameEnded and isResultShown let the ending and the result each run once,
// though several events can ask for them.
constexpr int kPointsPerMove = 50;
constexpr int kLastEasyLevel = 4;  ///< Up to here every win has three stars.
constexpr int kRateRequestLevel = 3;
constexpr char kRateRequestedKey[] = "FreshTutorial";
constexpr char kNextButtonShownKey[] = "KeyOFTutorialLevel2";

/// The levels with an achievement. All but the first also have one that counts the levels on the way there.
constexpr std::array kMilestones{1, 10, 25, 50, 200};

int starsFor(const CCLevel& level) {
    // Beyond the easy levels, with a target score of 1000, a score of 1000 gives three stars, 500
    // two and 200 one. A win never gives fewer than one.
    if (level.levelNumber <= kLastEasyLevel || level.currentScore >= level.targetScore) return 3;
    return level.currentScore >= 0.3 * level.targetScore ? 2 : 1;
}

/// True when the level was won for the first time.
bool unlockLevelAfter(int number) {
    // Winning level 5 offers 6 as the highest level. Winning level 3 again offers 4, which raises
    // nothing, so the counting achievements below move only on a first win.
    if (!balances::raiseTo(keys::kHighestLevel, number + 1, 1)) return false;
    for (const int milestone : kMilestones) {
        if (milestone > 1)
            Share::incrementAchievement(configured::achievementId(fmt::format("reachLevel{}", milestone)), 1);
    }
    return true;
}

void saveBest(int number, int stars, int score) {
    // Stars and score are raised separately, so the two stored bests may come from different wins.
    // The table receives a row only for a new best score, with the stars of that same win.
    balances::raiseTo(keys::levelStars(number), stars);
    if (balances::raiseTo(keys::levelScore(number), score)) {
        FirebaseBridge::pushDataToLevelHighScoreTable(number, score, stars);
    }
}

void reportToLeaderboards(int number, int score) {
    const int minutes = Value(store::getFloat(keys::kSecondsPlayed) / 60).asInt();
    const int attempts = store::getInt(keys::levelAttempts(number), 1);
    // In contest mode the score goes to the contest alone; the return skips the overall table and
    // the achievements for winning a level.
    if (store::getBool(keys::kContestMode)) {
        const int points = balances::add(keys::kContestPoints, score);
        return FirebaseBridge::pushDataToContestTable("telvaroContestID", points, minutes, attempts);
    }
    const int total = store::getInt(keys::kTotalScore);
    FirebaseBridge::pushDataToContestTable("globalContestID", total, minutes, attempts);
    Share::postArcadeScore(total);
    for (const int milestone : kMilestones) {
        if (milestone == number)
            Share::unlockAchievement(configured::achievementId(fmt::format("winLevel{}", milestone)));
    }
}

}  // namespace

void CCGameLayer::GameEnd() {
    if (hasLeft) return;
    stopHighlightingPossibleSwaps();
    // The lines up to the exchange run on every call. Pieces that land after the win call this
    // again, and the stored score then takes in what has been added since.
    hudLayer->setStopTime(CCGameUtils::getCurrentStringTime());
    CCScores* scores = CCScores::sharedScores();
    scores->setScoreValue(level->currentScore);
    scores->setIsGameDone(true);
    if (std::exchange(isGameEnded, true)) return;

    clearSelection();
    stopHighLight();
    setLessonPanelVisible(false);
    closeContinueOffer();
    if (!level->isTargetsAcheieved()) {
        // isGameEnded is already set here, so this call opens the popup and does not come back to
        // GameEnd.
        ShowFailGameOver(level->getCandyTargets());
        scores->setIsGameFailed(true);
        pushScoreTableRow(level->levelNumber);
    } else if (level->movesLeft > 0) {
        after(timers::kBonus, 1.8f, [this] { AddBonusPoints(); });
        hudLayer->ShowLabelSurprise("Drellwick");
    } else {
        level->setGameComplete(true);
        BlastArrayCandy();
    }
}

void CCGameLayer::AddBonusPoints() {
    if (level->movesLeft <= 0) return finishBonusPhase();  // The last move was under way when the level was won.
    // One round takes one move: with 3 left, three rounds 0.3 s apart give 3 * 50 = 150 points,
    // and the fourth call finds 0 and finishes.
    --level->movesLeft;
    SkeletonAnimation* queen = hudLayer->iceQueenAnimation;
    // The throw loops, and setting it again every 0.3 s would restart it, so the running animation
    // is checked first.
    if (queen && queen->currentAnimation(1) != "throw_star") queen->setAnimation(1, "throw_star", true);

    if (CCCandy* candy = level->getRandomBonusCandy()) {
        Sprite* star =
            add(Sprite::createWithFrameName(res::kSnowGlow), hudLayer->getMovesLabel()->getPosition(), gameZ::kFlyer);
        // The piece changes at once, without waiting for the star to arrive a second later, and
        // also when the star's picture is missing.
        UpdateCandyForSpecial(star, candy);
        if (star) {
            star->setScale(0.14f);
            star->runAction(sequence({moveTo(1, pointOnLayer(candy)), actions::removeSelf()}));
        }
    }
    after(timers::kBonus, 0.3f, [this] { IncrementBonusScore(); });
}

void CCGameLayer::UpdateCandyForSpecial(Node* /*star*/, CCCandy* candy) {
    candy->setIsSpecialComboCandy(true);
    // Asked for after the flag is set, since the name of the picture depends on what the piece is
    // now.
    if (candy->sprite) candy->sprite->setFile(candy->getSpriteName());
    comboArray.emplace_back(candy);
}

void CCGameLayer::IncrementBonusScore() {
    setCurrentPoints(kPointsPerMove);
    hudLayer->setNumberOfMoves(level->movesLeft);
    CCScores* scores = CCScores::sharedScores();
    // The same 50 points are already in the total; this separate sum is there for the popup to
    // show.
    scores->setBonusPoints(scores->getBonusPoints() + kPointsPerMove);
    AddBonusPoints();
}

void CCGameLayer::finishBonusPhase() {
    if (SkeletonAnimation* queen = hudLayer->iceQueenAnimation) queen->addAnimation(1, "idle", true);
    level->setGameComplete(true);
    BlastArrayCandy();
}

void CCGameLayer::reportWin() {
    isWinReported = true;
    analytics::designEvent(fmt::format("Level{}:Win", level->levelNumber), level->movesLeft);
}

// Each blast's cascade ends in a turn start, which comes back here for the next.
void CCGameLayer::BlastArrayCandy(Ref* /*sender*/) {
    // A turn start still waiting would lead here a second time, so it is dropped.
    unschedule(timers::kTurnStart);
    // Raised before the busy check: a cascade still running then ends in a turn start instead of
    // being taken for a mere meal.
    isTurnOwed = true;
    if (isBusy()) return;

    while (!comboArray.empty()) {
        const auto drawn = comboArray.begin() + randomBelow(static_cast<int>(comboArray.size()));
        // Held here because the next line takes the piece out of the array and the blast takes it
        // off the board.
        const RefPtr<CCCandy> special = *drawn;
        comboArray.erase(drawn);
        // An earlier blast may have swept this piece away or left it ordinary; the loop then
        // simply draws another.
        if (!isStillOnBoard(special) || !(special->getIsComboCandy() || special->getIsSpecialComboCandy())) continue;
        // Shown before the removal, while the piece still has its sprite on the board.
        ComboCandyMatchCallback(special->getDirection(), special);
        return animateMatchedCandies(level->removePowerUpOnGameOver(special));
    }
    // A turn start reports the win before it sets off a blast. A win on the last move needs none, as the result does
    // not wait for the pause after that move, so it is reported here.
    if (!isWinReported) reportWin();
    ShowSuccessGameOver(starsFor(*level), level->currentScore, CCScores::sharedScores()->getBonusPoints(),
                        level->getCandyTargets());
}

CCPopup* CCGameLayer::openPopup(EPopupType type, int z) {
    popup = add(CCPopup::createPopupWithType(type), {0, 0}, z);
    // popup may be null after this, so callers test the result before they fill it in.
    if (popup) popup->setDelegate(this);
    return popup;
}

void CCGameLayer::ShowSuccessGameOver(int stars, int score, int bonusPoints, const CandyTargets& /*targets*/) {
    if (std::exchange(isResultShown, true)) return;
    const int number = level->levelNumber;
    analytics::progressionEvent(analytics::Progress::Complete, "World1", "Stage1", fmt::format("Level{}", number),
                                score);
    isSuccessShown = true;
    balances::add(keys::kHearts, 1, 10);
    Android::SendEventFired("Success Game");

    // Asked before the popup opens, because only a first win passes the level number on to it.
    const bool isFirstWin = unlockLevelAfter(number);
    if (openPopup(EPopupGameWon, gameZ::kPopup)) {
        if (isFirstWin) popup->setCurrentLevel(number);
        popup->SetGameOverPopup(stars, score, bonusPoints);
    }
    saveBest(number, stars, score);
    reportToLeaderboards(number, score);

    if (number == kRateRequestLevel && !store::getBool(kRateRequestedKey)) {
        after(timers::kRateRequest, 1, [this] { ShowRatePopUp(); });
        // Stored when the request is planned, not when it is answered, so winning this level again
        // does not ask a second time.
        store::set(kRateRequestedKey, true);
    }
    FacebookScorePost();
    pushScoreTableRow();
    if (popup && !store::getBool(kNextButtonShownKey)) pointAtNextButton();
}

void CCGameLayer::pointAtNextButton() {
    // Marks the hint as given, so the arrow appears after one win only.
    store::set(kNextButtonShownKey, true);
    addUpArrow(popup->okButton->getPosition() - Vec2{0, 90}, gameZ::kAbovePopup);
    Android::SendEventFiredForFirebase("tut_level_2", R"({"tut":"level_2"})");
    analytics::designEvent("Tutorial:Level2:Complete");
}

void CCGameLayer::ShowFailGameOver(const CandyTargets& targets) {
    // When pieces in the air are enough to meet every target, nothing is done here: their landing
    // calls GameEnd, and the level counts as won. Otherwise GameEnd sets the flag and calls this
    // method again for the popup.
    if (!isGameEnded) {
        // A gingerbread's step asks for this directly; the level ends as it does in any other way.
        if (!isWinCertain()) GameEnd();
        return;
    }
    if (std::exchange(isResultShown, true)) return;
    Android::SendEventFired("Fail Game");
    analytics::progressionEvent(analytics::Progress::Fail, "World1", "Stage1",
                                fmt::format("Level{}", level->levelNumber));
    if (!openPopup(EPopupGameFailed, gameZ::kPopup)) return;
    popup->SetGameOverFailPopup();
    popup->ShowTargetProgress(targets, level->levelNumber, true);
}
