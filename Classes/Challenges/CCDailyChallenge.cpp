/*
 * Runs the daily reward from the saved streak to the payment. `init` works out today's day with
 * `lastClaim`, `ShowDailyChallengePopup` then builds the panel with a tile for each day, and
 * `RewardButtonCallback` stores the claim, pays the prize and ticks the tile. `init` must come
 * first, because the tiles are lit by the day it finds and are added to the layer it creates. The
 * store is the authority on whether today was claimed, and the members are a copy taken when the
 * day was last worked out.
 */
#include "Challenges/CCDailyChallenge.h"

#include "Challenges/RewardHint.h"
#include "Engine/Engine.h"
#include "Gameplay/CCTutorialLayer.h"
#include "UI/Look.h"
#include "UI/Motion.h"
#include "Utilities/Balances.h"
#include "Utilities/CCLocalizedString.h"
#include "Utilities/PowerUps.h"
#include "Utilities/TimeString.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr char kFirstDateKey[] = "firstDate";
constexpr char kLastClaimedDayKey[] = "KeyOfDailyChallengePreviousDay";
constexpr char kLastClaimDateKey[] = "KeyOfDailyChallengeClaimDate";

/// A day pays one of its power-up once the player has that unlocked, and else its coins.
struct DailyPrize {
    EPowerItemType power;
    int coins;
    const char* coinsIcon;
    const char* analyticsId;

    // Looked up in the store on each call, so an unlock changes both the icon and the payment
    // without any change to the table.
    const PowerUp* powerUp() const {
        const PowerUp* found = findPowerUp(power);
        return found && store::getBool(found->unlockedKey) ? found : nullptr;
    }
    const char* icon() const { return powerUp() ? powerUp()->icon : coinsIcon; }
};

// Indexed by day - 1. Day 2 pays one candy swap if that is unlocked, and 2000 coins if not.
constexpr std::array kPrizes{
    DailyPrize{EPowerItemNone, 200, res::kCoin, "day1Bonus"},
    DailyPrize{EPowerItemCandySwap, 2000, res::kCoin, "day7MoreBonus"},
    DailyPrize{EPowerItemCandyCrush, 3000, res::kCoin, "day7MoreBonus"},
    DailyPrize{EPowerItemHorizontalLineCrush, 4000, res::kCoin, "day7MoreBonus"},
    DailyPrize{EPowerItemVerticalLineCrush, 5000, res::kCoin, "day7MoreBonus"},
    DailyPrize{EPowerItemHorizontalLineCrush, 6000, res::kCoin, "day7MoreBonus"},
    DailyPrize{EPowerItemNone, 5000, res::kIcoGift, "day7Bonus"},
};
// The streak is as long as the table, but `tilePlace` has room for six days and the last. With an
// eighth entry, day 7 would fall on the place of day 4.
constexpr int kLastDay = kPrizes.size();

constexpr RewardHint kHint{"KeyOFTutorialDailyChallengeReward", "tut_daily_challenge_tap",
                           R"({"tut":"daily challenge tap"})", "Tutorial:DailyChallenge:Complete"};

enum ZOrder { kPanelZ = 10, kTileZ = 50, kIconZ = 60, kDayTextZ = 70, kButtonZ = 100 };

constexpr int tileTag(int day) {
    return day - 1;
}

// Icons get 10 to 16 and tiles 0 to 6, so that the two never share a tag on the same layer.
constexpr int iconTag(int day) {
    return day + 9;
}

/// Two rows of three, and the last day wide below them.
Vec2 tilePlace(int day, float panelWidth) {
    const Size window = windowSize();
    if (day == kLastDay) return window.at(0.5f, 0.35f);
    // Day 5 gives column 1, the middle, and stands in the lower row. Days 4 and 6 stand to its
    // left and right by 0.7 of a third of the panel's width.
    const int column = (day - 1) % 3;
    return {window.width / 2 + (column - 1) * 0.7f * panelWidth / 3, window.height * (day <= 3 ? 0.6f : 0.48f)};
}

// Ends at scale 1, so a node must have that as its normal size. Null is allowed, as a tile may be
// missing.
void bounce(Node* node, float swell, float sink) {
    if (node) node->runAction(sequence({scaleTo(0.2f, swell), scaleTo(0.2f, sink), scaleTo(0.1f, 1)}));
}

struct LastClaim {
    int day = 0;      ///< Of the streak; 0 before the first claim.
    int daysAgo = 0;  ///< Calendar days from its date to today, less than 0 once the clock has been set back before it.

    /// However the clock was moved, a day at or before the last claim has had its reward.
    bool coversToday() const { return day > 0 && daysAgo <= 0; }
    /// The day after a claim goes on with the streak, and the day after the last one or a gap starts it anew.
    int dayOfToday() const { return coversToday() ? day : daysAgo == 1 ? day % kLastDay + 1 : 1; }
};

LastClaim lastClaim() {
    const int day = store::getInt(kLastClaimedDayKey);
    // A stored day outside the table counts as no claim, so the streak begins at day 1.
    if (day < 1 || day > kLastDay) return {};
    const std::string date = store::getString(kLastClaimDateKey);
    if (timeString::isSet(date)) return {day, timeString::daysSince(date)};
    // Older saves kept no date: their streak then ran one day a day from its first date.
    const std::string firstDate = store::getString(kFirstDateKey);
    if (!timeString::isSet(firstDate)) return {};
    // Day 5 was claimed 4 days after the first date. If that date is 5 days ago, the claim was 5 -
    // 4 = 1 day ago and today is day 6. With day 3 stored it would be 3 days ago, a gap, and today
    // is day 1.
    return {day, timeString::daysSince(firstDate) - (day - 1)};
}

void pay(const DailyPrize& prize) {
    // Only coins are reported to analytics. A power-up just raises its count in the store.
    if (const PowerUp* powerUp = prize.powerUp()) {
        balances::add(powerUp->countKey, 1);
    } else {
        balances::add(keys::kCoins, prize.coins);
        analytics::resourceEvent(analytics::Flow::Source, keys::kCoins, prize.coins, "Bonus", prize.analyticsId);
    }
}

}  // namespace

bool CCDailyChallenge::init() {
    if (!ModalLayer::init()) return false;
    setFill({0, 0, 0, 165});
    popupLayer_ = add(Layer::create(), {});
    UpdateDailyChallengePreferences();
    return true;
}

void CCDailyChallenge::UpdateDailyChallengePreferences() {
    // Written once and then left alone, because `lastClaim` counts from it when a save has a day
    // but no claim date.
    if (store::getString(kFirstDateKey).empty()) store::set(kFirstDateKey, timeString::today());
    const LastClaim last = lastClaim();
    log("Days since the last claim: {}", last.daysAgo);
    currentDailyChallengeDay = last.dayOfToday();
    isRewardedToday = last.coversToday();
    log("Current Day in pref {}", currentDailyChallengeDay);
}

void CCDailyChallenge::ShowDailyChallengePopup() {
    const Vec2 centre = windowSize().center();
    backGroundPopup = popupLayer_->add(Sprite::createWithPicture(res::kDailyReward), centre, kPanelZ);
    // The panel's size places everything that follows, so without its picture the whole popup
    // goes.
    if (!backGroundPopup) return RemovePopup();
    const Size panel = backGroundPopup->getContentSize();

    popupLayer_->add(
        CCButton::createScalable(res::kCloseButton, this, [this](Ref* sender) { closeButtonCallback(sender); }),
        centre + panel.at(0.44f, 0.44f), kButtonZ);
    const Vec2 rewardPlace = centre + panel.at(0, -0.5f);
    rewardButton_ = popupLayer_->add(
        CCButton::createScalable(res::kBtnOk, this, [this](Ref* sender) { RewardButtonCallback(sender); }), rewardPlace,
        kButtonZ);
    if (rewardButton_) rewardButton_->setText(CCLocalizedString("REWARD"), res::kFont, 30);
    for (int day = 1; day <= kLastDay; ++day) addTile(day);

    setVisible(true);
    // Kept because the reward button dismisses it later. The report is sent only if the hint did
    // appear.
    if ((tutorialLayer = kHint.showOnce(this, rewardPlace))) kHint.report();
}

void CCDailyChallenge::addTile(int day) {
    // Days up to today are lit and show their prize, claimed or not. Later ones are dim and hide
    // it behind a mystery icon.
    const bool hasCome = day <= currentDailyChallengeDay;
    const bool isLast = day == kLastDay;
    const char* litTile = isLast ? res::kDailychallengeReward7 : res::kDailychallengeFrame;
    const char* dimTile = isLast ? res::kDailychallengeReward7Inactive : res::kDailychallengeFrameOff;
    const char* mystery = isLast ? res::kIcoBiggiftUnactive : res::kIcoQuestionmark;

    const Vec2 place = tilePlace(day, backGroundPopup->getWidth());
    Sprite* tile = popupLayer_->add(Sprite::createWithPicture(hasCome ? litTile : dimTile), place, kTileZ);
    Sprite* icon =
        popupLayer_->add(Sprite::createWithPicture(hasCome ? kPrizes[day - 1].icon() : mystery), place, kIconZ);
    // Without tags `tickTodaysTile` finds nothing to move, and the day's text needs the tile's
    // size.
    if (!tile || !icon) return;
    tile->setTag(tileTag(day));
    icon->setTag(iconTag(day));
    if (isLast) return;

    Label* text = look::label(formatLocalized("DayFormat", day), 22, hasCome ? look::kInkBlue : kWhite);
    text->shrinkToFit({tile->getWidth() * 0.85f, 0});
    popupLayer_->add(text, place + tile->getContentSize().at(0, -0.3f), kDayTextZ);
}

void CCDailyChallenge::setVisible(bool visible) {
    if (visible) {
        SetGradientVisible();
        popupLayer_->setScale(0.1f);
        popupLayer_->runAction(motion::popIn());
    } else {
        // Taps are blocked during the 0.3 seconds of shrinking, since the buttons are still there
        // until `RemovePopup` runs.
        blockInput();
        popupLayer_->runAction(sequence({scaleTo(0.1f, 1.2f), scaleTo(0.2f, 0), call([this] { RemovePopup(); })}));
    }
}

void CCDailyChallenge::RewardButtonCallback(Ref* /*sender*/) {
    // Asks the store and not `isRewardedToday`, which a claim does not update, so a second tap
    // pays nothing.
    if (lastClaim().coversToday()) return;
    // Day and date belong together: the next visit adds one to this day only if this date was
    // yesterday. Both are stored before the payment.
    store::set(kLastClaimedDayKey, currentDailyChallengeDay);
    store::set(kLastClaimDateKey, timeString::today());
    pay(kPrizes.at(currentDailyChallengeDay - 1));

    audio::playEffect(res::kSoundPositiveGameSound2);
    if (rewardButton_) rewardButton_->setVisible(false);
    tickTodaysTile();
    // When a hint was dismissed the popup closes by itself after a second. Otherwise it stays
    // until the player closes it.
    if (RewardHint::dismiss(tutorialLayer)) runAfter(1, [this] { RemovePopup(); });
}

void CCDailyChallenge::tickTodaysTile() {
    Node* tile = popupLayer_->getChildByTag(tileTag(currentDailyChallengeDay));
    bounce(tile, 1.3f, 0.8f);
    bounce(popupLayer_->getChildByTag(iconTag(currentDailyChallengeDay)), 1.2f, 0.9f);
    if (tile) popupLayer_->add(Sprite::createWithPicture(res::kTick), tile->getPosition(), kButtonZ);
}

void CCDailyChallenge::SetTitle(const char* text) {
    for (Label* label : {title.get(), titleShadow.get()}) {
        if (label) label->setString(text);
    }
}
