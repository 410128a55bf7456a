// How a row of the level challenge looks in each of its states.

#include "Challenges/LevelChallenge.h"
#include "Challenges/RewardHint.h"
#include "Engine/Engine.h"
#include "Gameplay/CCTutorialLayer.h"
#include "UI/Look.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/PowerUps.h"

using namespace engine;

namespace {

constexpr Size kCell{448, 150};
constexpr Size kLineRoom{280, 0};
constexpr Size kPlateRoom{124, 0};  ///< On the cover, between the two prizes.

// The rows share this one hint, so its stored key allows the hand on one row at most.
constexpr RewardHint kHint{"KeyOFTutorialLevelChallengeReward", "tut_level_challenge",
                           R"({"tut":"level challenge tap"})", "Tutorial:LevelChallenge:Complete"};

void addCover(Node* cell) {
    cell->add(Sprite::create(res::kCookiemissionFrameMissionCover), kCell.center());
}

/// A picture over its amount. `lift` is the distance between them, in heights of the picture.
Sprite* addPrize(Node* cell, float across, int amount, const char* picture, float lift) {
    // The amount is drawn even without a picture, and the result is then null, so callers check it
    // before scaling. With a `lift` of 0.75, a picture 40 high sits 30 above its amount.
    const Vec2 place = kCell.at(across, 0.25f);
    cell->add(look::label(fmt::format("x {}", amount), 26, look::kBrown), place);
    Sprite* sprite = picture ? Sprite::create(picture) : nullptr;
    return sprite ? cell->add(sprite, place + sprite->getContentSize().at(0, lift)) : nullptr;
}

void addDayBadge(Node* cell, Size frame, int day) {
    // Measured from the middle of the frame: a frame of 448 by 150 puts the badge near (40, 100).
    const Vec2 place = kCell.center() + frame.at(-0.41f, 0.17f);
    cell->add(Sprite::create(res::kDay), place);
    Label* text = cell->add(look::label(formatLocalized("DayFormat", day), 26), place + Vec2{-13, 13});
    text->shrinkToFit({86, 0});
    text->setRotation(-50);
}

}  // namespace

int LevelChallenge::numberOfCellsInTableView(TableView* /*table*/) {
    return static_cast<int>(rows.size());
}

Size LevelChallenge::tableCellSizeForIndex(TableView* /*table*/, int /*index*/) {
    return kCell;
}

TableViewCell* LevelChallenge::tableCellAtIndex(TableView* /*table*/, int index) {
    TableViewCell* cell = TableViewCell::create();
    const Sprite* frame = cell->add(Sprite::create(res::kCookiemissionFrameMission), kCell.center());
    addPrizes(cell, rows[index]);
    // This comes before `addState`, so a row that becomes due is already drawn as running in the
    // same build. The prizes are added earlier still, which puts the cover over them, and the day
    // badge comes last to stay above it.
    startIfDue(index);
    addState(cell, index);
    addDayBadge(cell, frame ? frame->getContentSize() : kCell, index + 1);
    return cell;
}

void LevelChallenge::addPrizes(Node* cell, const LevelChallengeRow& row) {
    cell->add(look::label(formatLocalized("PassLevelFormat", row.level), 26, look::kBrown), {kCell.width / 2, 123})
        ->shrinkToFit(kLineRoom);
    addPrize(cell, 0.24f, row.coins, res::kCoin, 0.75f);
    const PowerUp* powerUp = findPowerUp(row.power);
    if (Sprite* icon = addPrize(cell, 0.78f, 1, powerUp ? powerUp->icon : nullptr, 0.5f)) icon->setScale(0.8f);
}

void LevelChallenge::addState(Node* cell, int row) {
    const int level = rows[row].level;
    switch (stateOf(row)) {
        case kRewarded: cell->add(Sprite::create(res::kTick), kCell.center()); break;
        case kExpired:
            addCover(cell);
            addRowButton(cell, row, "Restart", &LevelChallenge::RestartButtonCallBack);
            break;
        case kRunning:
            // Reaching the level is enough: for level 30, a highest level of 29 shows the
            // countdown and 30 the reward. The store is read anew, so a reload sees progress made
            // since `init`.
            if (store::getInt(keys::kHighestLevel, 1) < level) return addCountdown(cell, row);
            addCover(cell);
            isChallengeAchieved = true;
            // Reported only when the hand was really added, so later rebuilds send nothing.
            if (addRewardButton(cell, row)) kHint.report();
            break;
        case kNotStarted:
            addCover(cell);
            // Strictly below: with a current level of 21, a row for level 20 can be claimed and
            // one for 21 shows the text.
            if (level < currentLevelFromPreference) {
                addRewardButton(cell, row);  // A level already passed need not wait for its day.
            } else {
                cell->add(look::outlinedLabel(CCLocalizedString("NotYetStarted"), 26), kCell.center())
                    ->shrinkToFit(kPlateRoom);
            }
            break;
    }
}

void LevelChallenge::addCountdown(Node* cell, int row) {
    Label* countdown = cell->add(look::label("", 18, look::kBrown), {kCell.width / 2, 98});
    // The callback gets the row back from the tag: 103 stands for row 3.
    countdown->setTag(kCountdownTag + row);
    // The cell runs the action and owns the label, so the captured pointers are used only while
    // the cell runs its actions.
    cell->runAction(actions::every(1, [this, cell, countdown] { GetTimeDifferenceForCell(cell, countdown); }));
}

CCButton* LevelChallenge::addRowButton(Node* cell, int row, const char* textKey, void (LevelChallenge::*action)(Ref*)) {
    CCButton* button =
        cell->add(CCButton::createScalable(res::kBtnPrice, this, std::bind_front(action, this)), kCell.center());
    // Callers must allow for null, when the button could not be made.
    if (!button) return nullptr;
    button->setText(CCLocalizedString(textKey), res::kFont, 26);
    // The reward and restart callbacks read the row from this tag, so a button without it would
    // act on the wrong row.
    button->setTag(row);
    return button;
}

bool LevelChallenge::addRewardButton(Node* cell, int row) {
    addRowButton(cell, row, "REWARD", &LevelChallenge::RewardButtonCallBack);
    // `showOnce` marks the hint as shown, so it is called only when the tutorial is asked for.
    // Otherwise the player's single showing would be used up.
    CCTutorialLayer* hint = showRewardTutorial ? kHint.showOnce(cell, {}) : nullptr;
    if (!hint) return false;
    // It points from the right, since the table would cut off what stands above its first row.
    hint->setAnchorPoint({});
    hint->setRotation(90);
    hint->setPosition(kCell.center() + Vec2{36, 0});
    // Kept so that `RewardButtonCallBack` can hide the hand at the tap.
    tutorialLayer = hint;
    return true;
}
