// The lessons that teach the rules on the board itself, each once for good.

#include <algorithm>

#include "Engine/Engine.h"
#include "Gameplay/CCGameLayer.h"
#include "Gameplay/GameLayerNames.h"
#include "Platform/Android.h"
#include "UI/Look.h"
#include "Utilities/CCLocalizedString.h"

using namespace engine;
using namespace engine::actions;

// One row of the table in showDueLesson. isDue decides from the key, the level and the subjects
// whether the row may run, and showLesson acts on the rest. A row whose pattern is EMatchNone only
// brings up its text and leaves the pieces as they lie.
struct Lesson {
    // The flag in the store that showLesson sets. Once it is true, isDue rejects the row in later
    // sessions too, so renaming a key makes its lesson appear again for players who have already
    // seen it.
    const char* shownKey;
    int level;                         ///< The level that teaches it; 0 for any.
    std::vector<ECandyType> subjects;  ///< One of these kinds must be on the board, when any are named.
    // EMatchTarget points an arrow at the display instead of changing the board; the other kinds
    // except EMatchNone go to layOutPattern, which rearranges the pieces.
    EMatchType pattern;
    const char* text;  ///< The key of a localised text, or the text itself.
    const char* cloudEvent;
    const char* cloudTopic;
    const char* designTopic;
};

namespace {

// This lesson is not in the table of showDueLesson; setUpFirstLesson alone tests and sets the key.
constexpr char kMatchThreeLessonKey[] = "KeyOFTutorialMatch3";

// For the mouse, a piece of that kind is not enough: the level's list of active enemies must also
// have an entry.
bool isOnShow(CCLevel& level, ECandyType subject) {
    if (subject == ECandyEnemyMouse && level.getEnemyActiveList().empty()) return false;
    return level.getAnyCandyType(subject) != nullptr;
}

// The conditions add up. The rocket row, for example, needs level 3, an unset key and a rocket on
// the board, while the wafer row with level 0 can come up on whichever level first shows a wafer.
bool isDue(const Lesson& lesson, CCLevel& level) {
    if ((lesson.level != 0 && lesson.level != level.levelNumber) || store::getBool(lesson.shownKey)) return false;
    return lesson.subjects.empty() || std::any_of(lesson.subjects.begin(), lesson.subjects.end(),
                                                  [&](ECandyType subject) { return isOnShow(level, subject); });
}

}  // namespace

// Builds the panel hidden; showLesson fills in the text and makes it visible. The box starts a
// tenth of the window in from the left and six tenths up, and the picture and label are placed
// around a point half across the box and a quarter up it.
void CCGameLayer::addLessonPanel() {
    const Size window = windowSize();
    const Size box{0.8f * window.width, 0.2f * window.height};
    const Vec2 corner = window.at(0.1f, 0.6f);
    const Vec2 centre = corner + box.at(0.5f, 0.25f);

    tutorialLayer = add(LayerColor::create({10, 10, 10, 10}, box), corner, gameZ::kLessonPanel);
    tutorialBg = add(Sprite::createWithFrameName(res::kTutorialPopup), centre, gameZ::kLessonPanel);
    // A little to the right, or the character would cover the first letter of a long line.
    tutorialLabel = add(look::label("", 30, kBlack), centre + Vec2{25, 0}, gameZ::kLessonPanel);
    tutorialLabel->setDimensions({0.65f * window.width, 0});
    tutorialCharacter = add(Sprite::create(res::kCharacterWin), {corner.x, centre.y + 50}, gameZ::kLessonPanel);
    // The shift depends on the picture's own width, so it has to wait until the sprite exists, and
    // it is skipped when there is none.
    if (tutorialCharacter) tutorialCharacter->setPositionX(corner.x + 0.03f * tutorialCharacter->getWidth());
    setLessonPanelVisible(false);
}

// Shows or hides the four parts together and passes over a part that was not created.
void CCGameLayer::setLessonPanelVisible(bool visible) {
    for (Node* part : std::initializer_list<Node*>{tutorialLayer, tutorialBg, tutorialLabel, tutorialCharacter}) {
        if (part) part->setVisible(visible);
    }
}

// The scale is put back to 0.2 before the action starts, so the character grows in again for each
// lesson and not just for the first.
void CCGameLayer::showCharacter() {
    if (!tutorialCharacter) return;
    tutorialCharacter->setVisible(true);
    tutorialCharacter->setScale(0.2f);
    tutorialCharacter->runAction(ease(scaleTo(0.3f, 1), easeInOut(1)));
}

// The very first lesson has no words: only a prepared board and the hand.
void CCGameLayer::setUpFirstLesson() {
    // The key is set before the board is laid out, so the prepared board comes up a single time,
    // even if the player leaves before making the match.
    if (level->levelNumber != 1 || store::getBool(kMatchThreeLessonKey)) return;
    store::set(kMatchThreeLessonKey, true);
    layOutPattern(EMatchThree);
}

// Shows at most one lesson per call and tells the caller whether it did. beginNextTurn calls it
// each turn, so several due lessons spread over several turns.
bool CCGameLayer::showDueLesson() {
    // clang-format off
    static const Lesson kLessons[] = {
        {"KeyOFTutorialMatchCross", 1, {}, EMatchCross, "Did you know you can match across?",
         "tut_match_cross", "match cross", "MatchCross"},
        {"KeyOFTutorialMatchTarget", 1, {}, EMatchTarget, "Complete the target within the number of moves",
         "tut_match_target", "match target", "MatchTarget"},
        {kMatchFourLessonKey, 2, {}, EMatchFour, "Match4",
         "tut_match_4", "match 4", "Match4"},
        {"KeyOFTutorialMatchT", 2, {}, EMatchT, "Join in T or L shape to get a special \"+\" power",
         "tut_match_T", "match T", "MatchT"},
        {"KeyOFTutorialMatchPowerUp", 2, {}, EMatchCombo, "MatchCombo",
         "tut_match_Combo", "match Combo", "MatchCombo"},
        {"KeyOFTutorialMatchSquare", 3, {}, EMatchSquare, "Get a rocket by making a square!!! :D",
         "tut_match_square", "match square", "MatchSquare"},
        {"KeyOFTutorialMatchRocket", 3, {ECandyRocket}, EMatchRocket, "Tap the rocket to activate it :D",
         "tut_match_rocket", "match rocket", "MatchRocket"},
        {"KeyOFTutorialMatchBiscuit", 0, {ECandyWaferCookie}, EMatchNone, "Wafer",
         "tut_match_wafer", "match wafer", "MatchWafer"},
        {"KeyOFTutorialMatchIce", 0, {ECandyBlockerCookie}, EMatchNone, "IceTut",
         "tut_match_Ice", "match Ice", "MatchIce"},
        {"KeyOFTutorialMatchWeight", 0, {ECandyJellyCookie}, EMatchNone, "WeightTut",
         "tut_match_weight", "match weight", "MatchWeight"},
        {"KeyOFTutorialMatchBar", 0, {ECandyColoredJellyCookie}, EMatchNone, "ColorWeightTut",
         "tut_match_color_weight", "match color weight", "MatchColorWeight"},
        {"KeyOFTutorialMouse", 0, {ECandyEnemyMouse}, EMatchNone, "MouseTut",
         "tut_match_mouse", "match mouse", "MatchMouse"},
        {"KeyOFTutorialGingerbread", 0, {ECandyEnemyGingerBread}, EMatchNone, "GingerbreadTut",
         "tut_match_gingerbread", "match gingerbread", "MatchGinger"},
        {"KeyOFTutorialCollectible", 0, {ECandyPastry, ECandyIcecream, ECandyCupcake}, EMatchNone, "CollectibleTut",
         "tut_match_collectible", "match collectible", "MatchCollectible"},
    };
    // clang-format on

    // A lesson that the player could not try out stays due.
    if (level->movesLeft > 0 && !isWinCertain()) {
        // The order of the rows is their priority. On level 1 the cross lesson comes first, and
        // the target lesson waits for a later turn, when the key of the first is already set.
        for (const Lesson& lesson : kLessons) {
            if (!isDue(lesson, *level)) continue;
            showLesson(lesson);
            return true;
        }
    }
    // With no lesson to show, the last one is over. Without this reset, isStuck and swapToHint
    // would go on treating the board as a lesson's board.
    tutorialType = EMatchNone;
    return false;
}

void CCGameLayer::showLesson(const Lesson& lesson) {
    store::set(lesson.shownKey, true);
    // This lesson lays out no pattern, so it sets the type itself. It also schedules the hint,
    // because beginNextTurn returns before its own scheduleHint when a lesson was shown.
    if (lesson.pattern == EMatchTarget) {
        tutorialType = EMatchTarget;
        scheduleHint();
        if (Sprite* arrow = addUpArrow(hudLayer->getHudBackground()->getPosition() - Vec2{0, 70}, gameZ::kLesson)) {
            arrow->runAction(sequence({delay(6), actions::removeSelf()}));
        }
    } else if (lesson.pattern != EMatchNone) {
        layOutPattern(lesson.pattern);
    }

    tutorialLabel->setString(CCLocalizedString(lesson.text));
    if (tutorialType != EMatchNone) tutorialLabel->setPositionY(tutorialLabel->getPositionY() + 10);
    setLessonPanelVisible(true);
    showCharacter();
    // In the format string the doubled braces stand for single ones, so the cross lesson sends
    // {"tut":"match cross"}.
    Android::SendEventFiredForFirebase(lesson.cloudEvent, fmt::format(R"({{"tut":"{}"}})", lesson.cloudTopic));
    analytics::designEvent(fmt::format("Tutorial:{}:Complete", lesson.designTopic));
}

// The order matters. The possible swaps are detected after the pieces have changed, since
// highlightPossibleSwap would otherwise choose from the old arrangement, or reshuffle the prepared
// board if the old list were empty. The type is set before the highlight because swapToHint looks
// for a swap that fits it.
void CCGameLayer::layOutPattern(EMatchType pattern) {
    level->setTutorialCandies(pattern);
    tutorialType = pattern;
    level->detectPossibleSwaps();
    updateCandySprites();
    highlightPossibleSwap();
}

// Returns null when the picture gives no sprite, so callers must check. The two moves of 40 units
// cancel out, which keeps the arrow bobbing about its place however long it stays.
Sprite* CCGameLayer::addUpArrow(Vec2 position, int z) {
    Sprite* arrow = add(Sprite::create(res::kArrow), position, z);
    if (!arrow) return nullptr;
    arrow->setFlippedY(true);
    arrow->runAction(repeatForever(sequence({moveBy(0.5f, {0, 40}), moveBy(0.5f, {0, -40})})));
    return arrow;
}
